/*
 * Lets the built-in player work through a fever and then a dodge target, each set off by hand and
 * judged by the score.
 */
#include "events_fixture.h"
#include "shooting/danger.h"
#include "shooting/fever.h"

namespace hooplane {
namespace {

using auto_events = court_test;

TEST_F(auto_events, the_built_in_player_taps_through_fever_and_clears_dodge_targets) {
  run().set_auto(true);
  state().fever_mode = 3;
  state().fever_gaze = state().fever_gaze_max;
  open_fever_tap_areas(game());
  step(40);
  EXPECT_GE(state().scores, 2 * 18);

  // Leaves the fever almost spent, so that its tap areas are gone before the danger starts and
  // cannot add to the exact 10 points awaited below.
  state().fever_gaze = 2;
  step_until([&] { return !exists("fever_touch_button"); }, 40);
  state().fever_tired = false;
  const int before = state().scores;
  warn_of_danger(game(), target::rest_place);
  step_until([&] { return exists("dangerous_target"); }, 200);
  step_until([&] { return state().scores == before + 10; }, 20);
}

}  // namespace
}  // namespace hooplane
