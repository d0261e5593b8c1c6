#pragma once

#include "support/game_test.h"

namespace hooplane {

/// A returning player with coins in the menu, who claims the first tier or buys the third hairstyle: the
/// steps whose saves change several files at once.
class saves_player : public game_test {
protected:
  static constexpr coins wallet = 100'000;
  static constexpr coins claim_pays = 1000;
  static constexpr coins hair_cost = 4500;
  static constexpr setting_key hair_price{"image", "buyhair", "2"};

  /// Before the launch.
  void store_player(bool tier_reached) const {
    store_returning_player();
    store(saved::moneys.key, wallet);
    if (tier_reached) store(saved::score_milestones[0].reached.key, 1);
  }

  void to_menu() {
    launch_to_title();
    tap({640, 600});
    step_until(scene::room_main);
    step(150);
  }

  void open_tiers() {
    tap("rank_button");
    step_until([&] { return state()._scroll_ach_xx == 0 && !state().achivement_y; });
    step(21);
  }

  /// The step of the claim and those in which it settles.
  void claim_first_tier() {
    tap({scene_size.x / 3 - 50 + 775, 250});
    step(10);
  }

  /// Up to the shop's question whether to buy it.
  void choose_hairstyle() {
    tap({458, 641});
    step_until([&] { return state().ui_shop_can && state()._scroll_x == 0; });
    tap({477.67 + 193 * 2 + 92, 290});
    tap({200, 672});
    step(12);
  }

  /// The step of the purchase and those in which it settles.
  void buy_it() {
    tap({540, 460});
    step(10);
  }
};

}  // namespace hooplane
