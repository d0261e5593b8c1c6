#pragma once

#include "shooting/catch_point.h"
#include "support/game_test.h"

namespace hooplane {

/// A court in the middle of a run, with nothing on it but the catch point.
class court_test : public game_test {
protected:
  void SetUp() override {
    launch_to_title();
    state().start_ok = false;
    state()._quarter = 1;
    state().quarter_timer = quarter_length;  // A quarter under way: the controller counts none to its end.
    spot = &create_catch_point(game());
    run().take_sounds();
  }

  target* spot = nullptr;
};

}  // namespace hooplane
