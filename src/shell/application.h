#pragma once

#include "common/game.h"
#include "common/navigator.h"

namespace hooplane {

/// The whole game, standing in the logo scene before its first step. Feed `touches()`, call `step()` 35 times
/// a second, render `picture()`, and call `end()` before leaving.
class application final : private navigator, public game {
public:
  application(const services& outside, const game_options& options);

  /// For a player who has looked away: a run waits behind its pause panel, as if its button had been pressed.
  void pause_run();

private:
  void build(scene room) override;
  void open_results() override;
  void offer_continue() override;
  void open_quit_dialog() override;
  void recount_achievements() override;
  void lead_to_shop(item_kind tab) override;
};

}  // namespace hooplane
