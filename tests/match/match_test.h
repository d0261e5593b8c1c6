#pragma once

#include "common/stages.h"
#include "match/balls.h"
#include "match/controller.h"
#include "support/game_test.h"

namespace hooplane {

struct run_choice {
  bool stage_mode = false;
  bool hell = false;
  int arena = 1;
  int stage = 1;
};

/// Starts runs as the mode select does, and plays them on.
class match_test : public game_test {
protected:
  /// From a fresh launch into the first play scene, with the first quarter's banner up.
  void start_run(const run_choice& choice = {});
  /// The loading screen holds the first quarter of a run still until it lifts.
  void wait_for_loading();

  /// Steps on with the health held up, so that a quarter runs to its end however the balls go.
  int step_alive_until(const std::function<bool()>& arrived, int limit = 3000);

  /// Runs out the quarter's clock and empties the lane, as if the balls had all been played.
  void end_clock();

  basket_ball_sys& controller() { return *match_controller(game()); }
};

}  // namespace hooplane
