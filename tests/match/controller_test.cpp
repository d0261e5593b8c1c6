/*
 * Checks the rules that the controller keeps through a run: the quarter clock, the end count, the
 * ways a health out can go, the modal lock, the tap meter and the saved bests. The tests put the
 * game in a chosen situation by writing to the shared state, step it, and read the counters back.
 * Such writes come after start_run, which launches the game and sets up the run's state.
 */
#include "match/match.h"
#include "match/match_test.h"
#include "shooting/catch_point.h"

namespace hooplane {
namespace {

using controller_test = match_test;

TEST_F(controller_test, with_no_touches_a_run_ends_in_a_health_out) {
  start_run();
  bool offered = false;
  const int steps = step_until(
      [&] {
        // Remembered as it happens, because the offer may be gone by the time the count reaches
        // 46.
        offered = offered || exists("advertise_ui");
        return state().game_over == 46;
      },
      5000);
  EXPECT_TRUE(offered);
  EXPECT_TRUE(exists("reward_ui"));
  EXPECT_LE(state().hurt_gaze, 0);
  EXPECT_FALSE(exists("ball_parent"));
  EXPECT_LT(steps, 3000);
  // The comparison adds 0 or 1: a run of more than 800 steps must have got into its second
  // quarter, a shorter one must have ended in the first.
  EXPECT_EQ(state()._quarter_level, 1 + (steps > 800));
}

TEST_F(controller_test, a_pause_holds_the_clock_the_drain_and_the_spawner) {
  start_run();
  wait_for_loading();
  step(20);
  state().ui_create_can = modal::panel;
  const int clock = state().quarter_timer;
  const double health = state().hurt_gaze;
  const int spawn_in = controller().spawner.steps_left();
  step(50);
  EXPECT_EQ(state().quarter_timer, clock);
  EXPECT_DOUBLE_EQ(state().hurt_gaze, health);
  EXPECT_EQ(controller().spawner.steps_left(), spawn_in);
  state().ui_create_can = modal::none;
  step();
  EXPECT_EQ(state().quarter_timer, clock - 1);
}

TEST_F(controller_test, the_end_count_waits_for_the_last_ball) {
  start_run();
  wait_for_loading();
  end_clock();
  // Rolled after end_clock, which would otherwise sweep this ball away with the rest of the lane.
  roll_ball(game(), 1500, lane_side::right, ball_kind::normal, false, 0);
  step(10);
  EXPECT_EQ(state().game_over, 0);
  clear_lane(game());
  step();
  EXPECT_EQ(state().game_over, 1);
}

TEST_F(controller_test, the_back_key_asks_to_quit_only_when_nothing_covers_the_court) {
  store_returning_player();
  launch();
  step_until([&] { return exists("start_button"); });
  press_back();
  EXPECT_FALSE(exists("quit_yes_button"));

  start_run();
  wait_for_loading();
  press_back();
  EXPECT_TRUE(exists("quit_yes_button"));
  EXPECT_EQ(state().ui_create_can, modal::panel);
  // A second press while the question is open must not stack another one on top.
  press_back();
  EXPECT_EQ(count("quit_yes_button"), 1);
}

TEST_F(controller_test, a_health_out_in_the_end_count_still_offers_the_revive) {
  start_run();
  wait_for_loading();
  state().RESTART_HURT = 1;
  end_clock();
  step(20);
  ASSERT_EQ(state().game_over, 20);
  state().hurt_gaze = 0;
  step();
  EXPECT_TRUE(state().RESTART_CHECK);
  EXPECT_TRUE(state().fever_tired);
  // The health out takes over the count, which drops from 20 to 2 instead of going on to 21.
  EXPECT_EQ(state().game_over, 2);
  EXPECT_TRUE(catch_point(game())->revive.running());
}

TEST_F(controller_test, a_health_out_in_a_rest_pause_goes_straight_to_the_results) {
  start_run();
  wait_for_loading();
  // A revive is in hand, yet the rest pause keeps it from being used, as the last check shows.
  state().RESTART_HURT = 1;
  state().fever_tired = true;
  state().hurt_gaze = 0;
  EXPECT_EQ(step_until([&] { return state().game_over == 46; }), 44);
  EXPECT_FALSE(state().RESTART_CHECK);
}

TEST_F(controller_test, a_health_out_in_fever_ends_it_and_clears_the_streak) {
  start_run();
  wait_for_loading();
  state().fever_mode = 3;
  state().fever_gaze = 120;
  state().hurt_gaze = 0;
  step();
  EXPECT_EQ(state().fever_gaze, 0);
  EXPECT_EQ(state().fever_mode, 0);
}

TEST_F(controller_test, the_modal_close_timer_dies_with_its_scene) {
  start_run();
  wait_for_loading();
  close_modal_after(game(), 2);
  game().go_to(scene::room_ground_play_new);
  step();
  state().ui_create_can = modal::panel;  // Opened by the new scene.
  // Five steps run well past the two that the old timer had left, so a timer that outlived its
  // scene would have closed this panel.
  step(5);
  EXPECT_EQ(state().ui_create_can, modal::panel);

  close_modal_after(game(), 2);
  step(2);
  EXPECT_EQ(state().ui_create_can, modal::none);
}

TEST_F(controller_test, danger_warnings_come_at_three_marks_of_a_dangerous_quarter) {
  start_run({.hell = true, .arena = 1});
  wait_for_loading();
  end_clock();
  step_alive_until([&] { return state()._quarter == 2; });
  ASSERT_TRUE(state().dangerous_stage);
  std::vector<int> warned_at;
  step_alive_until(
      [&] {
        // A trailing -1 marks a warning that is still up, so each warning records the clock once,
        // when it appears. When it goes, the mark is popped: the list runs 558, -1, then 558, then
        // 558, 348, -1 and so on.
        if (exists("dangerous_teach") && (warned_at.empty() || warned_at.back() != -1)) {
          warned_at.push_back(state().quarter_timer);
          warned_at.push_back(-1);
        }
        if (!exists("dangerous_teach") && !warned_at.empty() && warned_at.back() == -1) warned_at.pop_back();
        clear_lane(game());
        return state().quarter_timer <= 1;
      },
      3000);
  EXPECT_THAT(warned_at, testing::ElementsAre(558, 348, 68));
}

TEST_F(controller_test, the_tap_meter_rises_while_held_and_falls_after) {
  launch_to_title();
  press(scene_centre);
  step(12);
  EXPECT_NEAR(state().mouse_check, 4, 1e-9);
  release();
  // The meter falls by 1.5 a step: 4, 2.5, 1, -0.5. It may dip below zero, and the step after that
  // sets it to exactly 0.
  EXPECT_NEAR(state().mouse_check, 2.5, 1e-9);
  step(2);
  EXPECT_NEAR(state().mouse_check, -0.5, 1e-9);
  step();
  EXPECT_EQ(state().mouse_check, 0);
}

TEST_F(controller_test, the_score_display_keeps_the_best_and_the_milestones) {
  start_run();
  state().scores = 6000;
  step();
  EXPECT_EQ(state().best_scores, 6000);
  EXPECT_EQ(stored(saved::score_milestones[0].reached.key), 1);
  EXPECT_EQ(stored(saved::score_milestones[1].reached.key), 1);
  // A milestone not yet reached has no entry at all, rather than a stored 0.
  EXPECT_FALSE(stored(saved::score_milestones[2].reached.key).has_value());

  state().hell_start = true;
  state().scores = 7000;
  step();
  EXPECT_EQ(state().best_scores, 6000);
  EXPECT_EQ(state().best_hell_scores, 7000);
}

TEST_F(controller_test, a_new_best_is_kept_when_the_game_is_quit_in_mid_run) {
  start_run();
  state().scores = 480;
  step();
  launch();  // The running game ends as its window closes.
  EXPECT_EQ(stored(saved::best_score.key), 480);
}

}  // namespace
}  // namespace hooplane
