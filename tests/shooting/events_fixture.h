#pragma once

#include "match/match.h"
#include "match/match_test.h"
#include "shooting/catch_point.h"

namespace hooplane {

/// The first quarter of a run with its input open, the spawner stopped and the lane empty: the court with its
/// floors, hoop and fever clock, and nothing on it but what a test puts there.
class court_test : public match_test {
protected:
  void SetUp() override {
    start_run();
    wait_for_loading();
    step_until([&] { return !catch_point(game())->mouse_button_ok; });
    controller().spawner.stop();
    clear_lane(game());
    state().quarter_timer = quarter_length;  // The clock does not run out under a test.
    spot = catch_point(game());
    step();
    run().take_sounds();
  }

  target* spot = nullptr;
};

}  // namespace hooplane
