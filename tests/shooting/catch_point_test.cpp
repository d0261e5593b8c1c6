/*
 * Lays single balls at measured distances from the catch point, sends touches and checks how the
 * release or tap is judged: shot and scored, shot and failed, missed, or left alone. Results are
 * read from the ball's flags, the reactions on the court, the sound of a miss and the health. The
 * press and release helpers each take a step, so touches that must fall into one step go straight
 * to the game's touches. Tests with several cases empty the lane and the reactions in between, as
 * leftovers would count for the next case.
 */
#include "shooting/catch_point.h"
#include "match/match.h"
#include "match/match_test.h"
#include "shooting/launcher.h"

namespace hooplane {
namespace {

/// The first quarter of a run with its input open and the spawner stopped, so that each test lays its own
/// balls on the lane.
class catch_test : public match_test {
protected:
  void SetUp() override {
    start_run();
    wait_for_loading();
    // Despite its name, mouse_button_ok is true while the input is locked, so this waits for it to
    // open.
    step_until([&] { return !spot().mouse_button_ok; });
    quiet_lane();
  }

  /// Also keeps the quarter's clock from running out.
  void quiet_lane() {
    state().quarter_timer = quarter_length;
    // Stopped before the lane is cleared, or it could still add a ball of its own to the one under
    // test.
    controller().spawner.stop();
    clear_lane(game());
    step();
    // Drops the sounds heard so far, so that fails() counts from the last call of this method.
    run().take_sounds();
  }

  // The catch point must exist: the pointer is followed without a check, so call this only once a
  // run has started.
  target& spot() { return *catch_point(game()); }

  /// A ball that stands still on the lane, `dx` from the catch point.
  ball& still_ball(double dx, ball_kind kind = ball_kind::normal) {
    // The speed belongs to the whole lane, so this halts every ball on it. A test that needs
    // rolling balls sets the speed itself.
    state().ball_speed = 0;
    state().ball_minus_speed = 0;
    ball& made = roll_ball(game(), spot().position.x + dx, lane_side::right, kind, false, 1);
    made.success_chr_check = 1;  // The last of its burst: a full shot.
    return made;
  }

  /// Holds the first finger while the catch point comes down, then lets go.
  void hold_and_release() {
    press({640, 360});
    step(2);
    release();
  }

  // Reactions outlive the step that makes them. Without this, a check for a failed shot or a miss
  // could find the one from the case before.
  void clear_reactions() {
    for (const char* kind : {"coach_fail", "coach_p", "basket_ball_fail"}) {
      for (actor* each : run().list(kind)) each->remove();
    }
  }

  int fails() { return played(sound::wv_fail_ball); }
};

TEST_F(catch_test, a_release_scores_in_the_centre_and_misses_with_nothing_under_the_catch_point) {
  struct row {
    double dx;
    bool scores;
    const char* coach;
  };
  // Up to 49 px to either side a ball scores without fail; at 140 px nothing lies under the catch
  // point and the release is a miss.
  const row rows[] = {{0, true, "coach_success_1_2"},
                      {49, true, "coach_success_1_2"},
                      {-49, true, "coach_success_1_2"},
                      {140, false, "coach_fail"}};
  for (const row& each : rows) {
    SCOPED_TRACE(each.dx);
    quiet_lane();
    clear_reactions();
    const double health = state().hurt_gaze;
    const ball& judged = still_ball(each.dx);
    hold_and_release();
    EXPECT_EQ(judged.success, each.scores);
    // A ball that is missed is not taken off the lane, so at 140 px both flags stay false.
    EXPECT_EQ(judged.destroy, each.scores);
    EXPECT_TRUE(exists(each.coach));
    EXPECT_EQ(spot().position.y, target::raised_y);
    if (each.scores) {
      EXPECT_TRUE(launcher(game())->shot.running());
      step();
      EXPECT_EQ(controller().figure.playing(), animation::success_chr);
      EXPECT_EQ(fails(), 0);
    } else {
      step(2);
      EXPECT_TRUE(exists("basket_ball_fail"));
      EXPECT_FALSE(controller().visible);
      EXPECT_EQ(fails(), 1);
      // A miss costs 15. The margin of 0.5 leaves room for what the clock drains in the few steps
      // between.
      EXPECT_NEAR(state().hurt_gaze, health - 15, 0.5);
    }
  }
}

TEST_F(catch_test, an_edge_release_scores_seven_times_in_ten_and_is_late_or_fast_by_its_side) {
  int scored = 0;
  int late = 0;
  int fast = 0;
  constexpr int tries = 200;
  for (int each = 0; each < tries; ++each) {
    quiet_lane();
    // Half of the tries lie on each side. At 90 px chance decides between a score and a failed
    // shot, while the ball is used up either way.
    const double dx = each % 2 == 0 ? 90 : -90;
    const ball& judged = still_ball(dx);
    hold_and_release();
    ASSERT_TRUE(judged.destroy);
    scored += judged.success ? 1 : 0;
    if (judged.success) {
      late += exists("coach_success_3") ? 1 : 0;
      fast += exists("coach_success_4") ? 1 : 0;
      // A ball still to the right of the catch point gets the fast reaction, one that has passed
      // to its left the late one.
      EXPECT_EQ(exists("coach_success_4"), dx > 0);
    } else {
      EXPECT_TRUE(exists("coach_fail"));
      EXPECT_TRUE(launcher(game())->missing_shot.running());
    }
    clear_reactions();
  }
  // The middle is 200 * 71 / 101 = 140 in whole numbers, so 115 to 165 scores pass. The spread of
  // such a count is about 6.5, which puts the limits nearly four spreads away and makes a chance
  // failure rare.
  EXPECT_NEAR(scored, tries * 71 / 101, 25);
  EXPECT_GT(late, 0);
  EXPECT_GT(fast, 0);

  // Right at the outer edge a ball is still shot at; just beyond it, it is under the catch point but out of
  // reach, and rolls on with no miss.
  for (const double dx : {99.0, -99.0}) {
    quiet_lane();
    clear_reactions();
    const ball& edge = still_ball(dx);
    hold_and_release();
    EXPECT_TRUE(edge.destroy) << dx;
  }
  for (const double dx : {100.5, -100.5}) {
    SCOPED_TRACE(dx);
    quiet_lane();
    clear_reactions();
    const ball& beyond = still_ball(dx);
    hold_and_release();
    // Neither flag nor reaction nor sound: the release is simply passed over, unlike the one at
    // 140 px, which is charged as a miss.
    EXPECT_FALSE(beyond.destroy);
    EXPECT_FALSE(exists("coach_fail"));
    step(2);
    EXPECT_FALSE(exists("basket_ball_fail"));
    EXPECT_EQ(fails(), 0);
  }
}

TEST_F(catch_test, a_click_shorter_than_a_step_is_judged_in_the_step_of_its_release) {
  state().ball_speed = 15;
  state().ball_minus_speed = 0;
  // Two steps of rolling bring it under the catch point.
  const ball& judged =
      roll_ball(game(), spot().position.x + 30, lane_side::right, ball_kind::normal, false, 1);
  // Both touches arrive before a single step. The helpers would put a step between them, and the
  // click would no longer be shorter than one.
  run().game.touches().press(0, {640, 360});
  run().game.touches().release(0);
  step();
  // At 15 px a step the ball has come from 30 to 15 px away and is not judged yet; the next step
  // does it.
  EXPECT_FALSE(judged.destroy);
  step();
  EXPECT_TRUE(judged.success);
  EXPECT_TRUE(judged.destroy);
}

TEST_F(catch_test, a_walking_tap_scores_the_ball_near_and_misses_on_an_empty_lane) {
  state()._quarter = 3;
  // Without sway the catch point stands still, so the distance at which a ball is laid still holds
  // when the tap comes.
  spot().set_sway(0, 0, 0, 0);
  step();
  EXPECT_EQ(spot().position.y, target::lowered_y);
  const ball& judged = still_ball(20);
  press({640, 360}, 1);
  // In a walking quarter the catch point is already down, so the press itself is judged and the
  // release adds nothing.
  EXPECT_TRUE(judged.success);
  release(1);
  clear_reactions();
  const double health = state().hurt_gaze;
  press({640, 360}, 1);
  release(1);
  step();
  EXPECT_EQ(fails(), 1);
  EXPECT_NEAR(state().hurt_gaze, health - 15, 0.5);

  // Two fingers down in one step on a ball: it is shot once, and the second finger is not a miss.
  step(15);
  clear_reactions();
  const ball& both = still_ball(-20);
  // This touch waits for the step that the helper takes on the next line, so both fingers go down
  // in the same step.
  game().touches().press(0, {400, 360});
  press({800, 360}, 2);
  EXPECT_TRUE(both.success);
  EXPECT_TRUE(launcher(game())->shot.running());
  EXPECT_FALSE(launcher(game())->second_shot.running());
  EXPECT_EQ(count("coach_fail"), 0);
  release(0);
  release(2);
  step(2);
  // Still the one miss from the empty lane above; the sounds have not been dropped since.
  EXPECT_EQ(fails(), 1);

  // Two on an empty lane: both are misses, and the second reaction takes the place of the first, so that
  // health is charged once.
  clear_lane(game());
  step();
  clear_reactions();
  const double before = state().hurt_gaze;
  game().touches().press(0, {400, 360});
  press({800, 360}, 2);
  EXPECT_EQ(count("coach_fail"), 2);
  EXPECT_EQ(count("basket_ball_fail"), 1);
  release(0);
  release(2);
  step(2);
  // Only one more than before: the two misses share one sound, just as they share one charge of
  // 15.
  EXPECT_EQ(fails(), 2);
  EXPECT_NEAR(state().hurt_gaze, before - 15, 0.5);
}

TEST_F(catch_test, a_long_ball_held_through_scores_its_end_ball_with_a_big_shot) {
  state().ball_speed = 15;
  state().ball_minus_speed = 0;
  // The 7 is the ball's id, which the catch point takes over as ball_id once it holds the head.
  roll_long_ball(game(), spot().position.x + 300, lane_side::right, ball_kind::normal, false, 7, 12);
  press({640, 360});
  step_until([&] { return spot().long_ball_check; }, 60);
  EXPECT_EQ(spot().ball_id, 7);
  const int before = state().scores;
  step_until(
      [&] {
        const long_ball* end_ball = game().first<long_ball>();
        // Within one step's roll of the centre, so the release meets the end ball well inside its
        // reach.
        return end_ball && end_ball->position.x <= spot().position.x + 15;
      },
      200);
  release();
  const long_ball& judged = *game().first<long_ball>();
  EXPECT_TRUE(judged.success);
  EXPECT_EQ(launcher(game())->big_ball, 1);
  step(5);
  EXPECT_GT(state().scores, before);
  EXPECT_EQ(launcher(game())->big_ball, 0);
  EXPECT_EQ(fails(), 0);
}

TEST_F(catch_test, an_end_ball_let_go_up_to_90_px_away_is_judged_and_beyond_is_a_miss) {
  // Each end ball stands short of the catch point, on the side that it comes from.
  for (const double dx : {88.0, 90.0, 91.0, -90.0, -91.0}) {
    SCOPED_TRACE(dx);
    quiet_lane();
    state().ball_speed = 15;
    const lane_side from = dx > 0 ? lane_side::right : lane_side::left;
    roll_long_ball(game(), spot().position.x + (dx > 0 ? 300 : -300), from, ball_kind::normal, false, 7, 12);
    press({640, 360});
    step_until([&] { return exists("long_ball"); }, 200);
    // Stops the lane so that the end ball can be set to the exact distance and stays there through
    // the release.
    state().ball_speed = 0;
    // A miss removes the end ball during the release, which would leave a plain reference
    // dangling. The handle turns empty instead, and the checks below rely on that.
    const handle<long_ball> end_ball(*game().first<long_ball>());
    end_ball->position.x = spot().position.x + dx;
    step();  // Picked, or not, where it now stands.
    release();
    const bool in_reach = std::abs(dx) <= 90;
    EXPECT_EQ(end_ball && end_ball->destroy, in_reach) << "judged: scored or a failed shot";
    EXPECT_EQ(!end_ball, !in_reach) << "a miss takes the end ball at once";
  }
}

TEST_F(catch_test, an_end_ball_that_rolls_into_reach_in_the_step_of_the_release_is_judged) {
  constexpr double speed = 15;
  state().ball_speed = speed;
  state().ball_minus_speed = 0;
  roll_long_ball(game(), spot().position.x + 300, lane_side::right, ball_kind::normal, false, 7, 12);
  press({640, 360});
  step_until([&] { return exists("long_ball"); }, 200);
  const handle<long_ball> end_ball(*game().first<long_ball>());
  // Out of reach as the step picks, in reach once the lane has moved.
  step_until([&] { return end_ball->position.x - spot().position.x <= 90 + speed; }, 200);
  // The end ball now stands more than 90 and at most 105 px away, so the roll of 15 in the step of
  // the release brings it into reach: from 100 to 85, say.
  ASSERT_GT(end_ball->position.x - spot().position.x, 90);
  release();
  ASSERT_TRUE(end_ball);
  EXPECT_TRUE(end_ball->destroy) << "judged: scored or a failed shot";
}

TEST_F(catch_test, holding_past_the_end_ball_is_one_miss_and_the_head_still_scores) {
  state().ball_speed = 15;
  state().ball_minus_speed = 0;
  roll_long_ball(game(), spot().position.x + 300, lane_side::right, ball_kind::normal, false, 7, 12);
  press({640, 360});
  const int before = state().scores;
  step_until([&] { return exists("long_ball"); }, 200);
  // The finger is never lifted: the end ball has to go by itself within 20 steps, and the catch
  // point has to rise again.
  step_until([&] { return !exists("long_ball"); }, 20);
  EXPECT_EQ(spot().position.y, target::raised_y);
  step(3);
  EXPECT_EQ(fails(), 1);
  // The head was held properly and keeps its points, although the end ball is lost.
  EXPECT_GE(state().scores, before + 2);
  EXPECT_FALSE(spot().long_ball_check);
}

TEST_F(catch_test, the_sway_of_a_walking_quarter_overshoots_its_turning_points) {
  state()._quarter = 3;
  spot().rest(0);
  // Both extremes begin at the resting place and can only widen, so the 400 steps have to reach
  // each side for the limits to fit.
  double low = spot().position.x;
  double high = low;
  for (int each = 0; each < 400; ++each) {
    step();
    low = std::min(low, spot().position.x);
    high = std::max(high, spot().position.x);
  }
  EXPECT_NEAR(low, 170, 10);
  EXPECT_NEAR(high, 590, 10);
}

TEST_F(catch_test, a_revive_refills_health_by_the_set_worn) {
  struct row {
    int set;
    int hurt_stat;
    double share;
  };
  // The rows sit on both sides of a change: set 27 still gives the same 0.2 as -1, while 28 gives
  // 0.3.
  for (const row& each :
       {row{-1, 1, 0.2}, row{27, 1, 0.2}, row{28, 2, 0.3}, row{36, 1, 0.35}, row{40, 3, 0.5}}) {
    SCOPED_TRACE(each.set);
    state().set_select_on = each.set;
    state().SET_HURT_STAT = each.hurt_stat;
    state().sum_stats();
    state().fever_tired = true;
    state().RESTART_HURT = 1;
    // A count of 1 runs out in the very next step, so the revive happens there.
    spot().revive.start(1);
    step();
    EXPECT_NEAR(state().hurt_gaze, state().hurt_gaze_max * each.share, 0.1);
    EXPECT_EQ(state().RESTART_HURT, 0);
    EXPECT_TRUE(spot().mouse_button_ok);
    EXPECT_EQ(played(sound::wv_best_score), 1);
    run().take_sounds();
    // The revive locks the input; waiting for it to open lets the next row start from the same
    // state.
    step_until([&] { return !spot().mouse_button_ok; }, 50);
  }
}

TEST_F(catch_test, the_field_clear_pops_what_lies_near_without_points_and_waits_for_a_long_ball) {
  state().ball_speed = 0;
  state().ball_minus_speed = 0;
  roll_long_ball(game(), spot().position.x + 60, lane_side::right, ball_kind::normal, false, 3, 12);
  step(3);
  ASSERT_TRUE(exists("long_ball_center"));
  // An unlock still pending from earlier would open the input at its own time and spoil the count
  // at the end.
  spot().input_unlock.stop();
  spot().lock_input();
  spot().field_clear.start(1);
  step();
  EXPECT_TRUE(exists("long_ball_left"));
  // With a long ball on the lane the clear does nothing but set itself to try again in 5 steps,
  // and the wait below confirms that count.
  EXPECT_EQ(spot().field_clear.steps_left(), 5);

  clear_lane(game());
  const handle<ball> near(still_ball(300));
  const int before = state().scores;
  EXPECT_EQ(step_until([&] { return !near; }, 10), 5);
  // This step already belongs to the 10 after the clear, which is why the last wait comes to 9.
  step();
  EXPECT_EQ(state().scores, before);
  // The clear opens the input 10 steps after itself.
  EXPECT_EQ(step_until([&] { return !spot().mouse_button_ok; }, 20), 9);
}

TEST_F(catch_test, a_miss_costs_health_only_outside_the_tutorials_lessons) {
  // Page 0 stands for play outside the lessons, where the miss costs 15; on page 1 the same miss
  // is free.
  for (const int page : {0, 1}) {
    SCOPED_TRACE(page);
    state().tutorial_page = page;
    clear_reactions();
    still_ball(300);
    const double health = state().hurt_gaze;
    hold_and_release();
    step(2);
    EXPECT_NEAR(health - state().hurt_gaze, page == 0 ? 15 : 0, 0.5);
    quiet_lane();
  }
}

TEST_F(catch_test, a_cleared_dodge_target_draws_the_catch_point_to_it_20_px_a_step) {
  struct cleared_target final : object, dodge_target_p {
    // With no health left the target counts as cleared from the start, so no taps are needed.
    cleared_target() { hp = 0; }
  };
  for (const double place : {500.0, 510.0}) {
    SCOPED_TRACE(place);
    spot().rest(0);
    game().create<cleared_target>({place, 520});
    state().dangerous_on = danger::dodge;
    spot().dangerous_walk_x = place;
    // 13 steps of 20 px make 260 px. For the place at 510 the walk also ends at 500, since the 10
    // px left are less than a step and the catch point does not overshoot.
    EXPECT_EQ(step_until([&] { return spot().position.x >= 500; }, 30), 13);
    step(3);
    EXPECT_EQ(spot().position.x, 500);
    EXPECT_EQ(spot().position.y, target::raised_y);
    game().remove_all<cleared_target>();
  }
  state().dangerous_on = danger::none;
}

}  // namespace
}  // namespace hooplane
