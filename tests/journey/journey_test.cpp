#include "support/game_test.h"

namespace hooplane {
namespace {

/// A returning player's evening, by touches alone: every screen of the game once, and what it leaves on disk.
class journey : public game_test {
protected:
  /// Taps the kind's oldest instance once it is there and nothing moves it any more.
  void tap_when_ready(std::string_view kind, int settle = 30) {
    step_until([&] { return exists(kind); });
    step(settle);
    tap(kind);
  }

  bool in_menu() { return game().room() == scene::room_main && state().nothing_open(); }
};

TEST_F(journey, from_the_title_through_the_shop_achievements_a_run_and_its_results_back_to_the_menu) {
  store_returning_player();
  store(saved::moneys.key, 100'000);
  launch_to_title();
  tap_when_ready("start_button");
  step_until(scene::room_main);
  step_until([&] { return in_menu(); });
  step(60);

  tap_when_ready("shop_button");
  step_until([&] { return state().ui_shop_can; });
  step(30);
  EXPECT_TRUE(state().panel_open());
  tap_when_ready("inv_exit_button");
  step_until([&] { return in_menu(); });

  tap_when_ready("rank_button");
  step_until([&] { return exists("ach_exit_button"); });
  step(40);
  tap("ach_exit_button");
  step_until([&] { return in_menu(); });

  tap_when_ready("option_button");
  tap_when_ready("sound_button");
  step(10);
  EXPECT_EQ(state().sound_gain, audio_switch::off);
  tap_when_ready("sound_button");
  step(10);
  EXPECT_EQ(state().sound_gain, audio_switch::on);
  tap_when_ready("exit_button");
  step_until([&] { return in_menu(); });

  tap_when_ready("play_button");
  tap_when_ready("infinite_button");
  step_until(scene::room_ground_play);
  step_until([&] { return state().in_run() && state().nothing_open() && state()._quarter >= 1; }, 800);
  run().set_auto(true);
  const int first_quarter = state()._quarter;
  step_until([&] { return state()._quarter > first_quarter; }, 2500);
  run().set_auto(false);
  EXPECT_GT(state().scores, 0);

  // With no touches the run ends in a health out, the continue offer is declined, and the results pay.
  const coins before = state().moneys;
  step_until([&] { return exists("ad_exit_ui") || exists("reward_ui"); }, 20'000);
  if (exists("ad_exit_ui")) {
    step(20);
    tap("ad_exit_ui");
  }
  tap_when_ready("reward_home_button", 120);
  step_until([&] { return in_menu(); }, 2000);
  EXPECT_GT(state().moneys, before);
  EXPECT_EQ(stored(saved::moneys.key), state().moneys);
  EXPECT_EQ(stored(saved::best_score.key), state().best_scores);
  EXPECT_GT(state().best_scores, 0);
}

}  // namespace
}  // namespace hooplane
