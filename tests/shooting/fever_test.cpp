/*
 * Fills the fever gauge by hand and follows fever through its counted steps, the presses that
 * score in it, and the tired rest that comes after. Gauge, mode and the tired flag live in the
 * shared state, and fever takes hold on the step after they are set. The rest ends in order: the
 * tired pause, then the opening of the input, with the cleaner and the touch buttons gone before
 * fever is started again.
 */
#include "shooting/fever.h"

#include "events_fixture.h"
#include "match/balls.h"

namespace hooplane {
namespace {

class fever_test : public court_test {
protected:
  void SetUp() override { court_test::SetUp(); }

  /// The controller's hand-over opens the tap areas on fever's first step.
  void start_fever() {
    state().fever_mode = 3;
    state().fever_gaze = state().fever_gaze_max;
  }

  // Both areas lie 490 from the middle of the scene at 640, one on either side.
  static constexpr vec2 left_area{150, 580};
  static constexpr vec2 right_area{1130, 580};
};

TEST_F(fever_test, lasts_244_counted_steps_then_drops_the_cleaner_and_rests) {
  start_fever();
  // A ball in the lane shows that fever's first step clears it.
  roll_ball(game(), 900, lane_side::right, ball_kind::normal, false, 0);
  step();
  EXPECT_FALSE(exists("ball_parent"));
  EXPECT_TRUE(spot->mouse_button_ok);
  // An open panel stops the count, so these ten steps take nothing off the gauge.
  state().ui_create_can = modal::panel;
  step(10);
  EXPECT_EQ(state().fever_gaze, fever_length - 1);
  state().ui_create_can = modal::none;
  // One step before the panel and 243 after it make the 244.
  EXPECT_EQ(step_until([&] { return !state().in_fever(); }), 243);
  EXPECT_TRUE(exists("ball_cleaner"));
  EXPECT_TRUE(state().fever_tired);
  EXPECT_EQ(state().fever_mode, 0);

  step_until([&] { return exists("effect"); }, 60);
  EXPECT_EQ(count("effect"), 30);
  EXPECT_EQ(played(sound::wv_break_1), 1);
  step_until([&] { return !exists("ball_cleaner"); }, 100);
  step_until([&] { return !exists("fever_touch_button"); }, 30);
}

TEST_F(fever_test, each_new_press_in_an_area_scores_and_throws) {
  state().hell_start = true;
  state().HAIR_FEVER_STAT = 3;
  state().sum_stats();
  start_fever();
  step();
  const int before = state().scores;
  press(left_area);
  step(3);  // Held: it fired once.
  // With a FEVER_STAT of 3 a press is worth 7, and the three presses of this test 21.
  EXPECT_EQ(state().scores, before + 2 + state().FEVER_STAT + 2);
  release();
  press(left_area);
  // The first finger is still down on the left, so this shows that a second finger scores by
  // itself.
  press(right_area, 1);
  EXPECT_EQ(state().scores, before + 3 * (4 + state().FEVER_STAT));
  EXPECT_EQ(played(sound::wv_ball_click), 3);

  press({640, 300}, 2);  // Between the areas, a touch does nothing.
  EXPECT_EQ(state().scores, before + 3 * (4 + state().FEVER_STAT));
}

TEST_F(fever_test, a_rest_pause_lasts_the_tired_avatars_48_steps_whatever_became_of_it) {
  for (const bool taken_away : {false, true}) {
    SCOPED_TRACE(taken_away);
    start_fever();
    // A nearly empty gauge ends fever within a few steps instead of the full length.
    state().fever_gaze = 3;
    step_until([&] { return state().fever_tired; }, 10);
    step();  // The tired avatar takes its request.
    if (taken_away) {
      // The second round removes the avatar early; the same 48 steps must still pass, or a lost
      // actor would leave the rest without an end.
      for (actor* each : run().list("basket_ball_fail")) each->remove();
    }
    EXPECT_EQ(step_until([&] { return !state().fever_tired; }, 200), 48);
    EXPECT_EQ(step_until([&] { return !spot->mouse_button_ok; }, 40), 30);
    // The next round uses the same court, so what this one left on it has to go first.
    step_until([&] { return !exists("ball_cleaner") && !exists("fever_touch_button"); }, 100);
  }
}

TEST_F(fever_test, leaving_the_scene_ends_fever_and_danger) {
  start_fever();
  // Both events are set going together, so one change of room has to end the two of them.
  state().dangerous_on = danger::warning;
  step();
  game().go_to(scene::room_main);
  step();
  EXPECT_EQ(state().fever_gaze, 0);
  EXPECT_EQ(state().fever_mode, 0);
  EXPECT_EQ(state().dangerous_on, danger::none);
}

}  // namespace
}  // namespace hooplane
