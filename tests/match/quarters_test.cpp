/*
 * Checks how a run moves from quarter to quarter and arena to arena, and which settings each
 * quarter takes. The tests share one pattern: end_clock finishes a quarter early, then
 * step_alive_until steps through the end count with the health held up until the next quarter or
 * arena has begun. The settings are then read from the shared state. Later tests also look at the
 * game's pictures, to check that the sprites a new arena needs were held before it opens.
 */
#include "arena/themes.h"
#include "match/match.h"
#include "match/match_test.h"
#include "platform/screenshot.h"
#include "shooting/catch_point.h"

namespace hooplane {
namespace {

using quarters = match_test;

TEST_F(quarters, an_infinite_run_counts_its_quarters_and_moves_arena_through_the_twin_scenes) {
  start_run();
  EXPECT_EQ(state()._quarter, 1);
  EXPECT_EQ(state()._quarter_level, 1);
  EXPECT_EQ(state().quarter_timer, quarter_length);
  wait_for_loading();

  // The scene entered after each arena: the run goes to the first on leaving arena 1 and to the
  // second on leaving arena 2.
  const scene twins[] = {scene::room_ground_play_2, scene::room_ground_play_2_new};
  for (int arena = 1; arena <= 2; ++arena) {
    for (int quarter = 2; quarter <= 5; ++quarter) {
      end_clock();
      // The change of quarter takes 40 steps from the end of the clock, the change of arena below
      // 60.
      EXPECT_EQ(step_alive_until([&] { return state()._quarter == quarter; }), 40);
    }
    end_clock();
    EXPECT_EQ(step_alive_until([&] { return game().room() == twins[arena - 1]; }), 60);
    EXPECT_EQ(state().play_ground, arena + 1);
    EXPECT_EQ(state()._quarter, 1);
    EXPECT_EQ(state().game_over, 0);
  }
  // Unlike _quarter, which goes back to 1 in each arena, this counts on: two arenas of five
  // quarters make 10, and the eleventh has begun.
  EXPECT_EQ(state()._quarter_level, 11);
  EXPECT_TRUE(state()._quarter_success_10);
  EXPECT_EQ(stored(saved::quarter_milestones[9].key), 1);
  EXPECT_EQ(stored(saved::quarter_milestones[0].key), 1);
}

TEST_F(quarters, a_quarter_start_heals_and_more_so_before_a_new_arena) {
  start_run();
  wait_for_loading();
  // There is no sixth quarter here: the last pass is the change to the next arena, which heals 28
  // (40 to 68) instead of 22 (40 to 62).
  for (int quarter = 2; quarter <= 6; ++quarter) {
    end_clock();
    step_alive_until([&] { return state().game_over == 1; });
    state().hurt_gaze = 40;
    // Plain step_until, since step_alive_until would refill the health and hide the amount healed.
    step_until([&] { return state().game_over == 0; }, 70);
    EXPECT_NEAR(state().hurt_gaze, quarter == 6 ? 68 : 62, 1e-9) << quarter;
  }
}

struct table_case {
  bool hell;
  int arena;
  int quarter;
  int speed, pattern_speed, pattern_max, long_ball_meter;
  double night;  ///< 0 for a quarter of daylight.
  bool dangerous;
  int length;  ///< Of a quarter that the controller starts.
};

class infinite_table : public match_test, public testing::WithParamInterface<table_case> {};

TEST_P(infinite_table, each_quarter_takes_its_arenas_row) {
  const table_case& expected = GetParam();
  start_run({.hell = expected.hell, .arena = expected.arena});
  // Quarters are reached by playing through the earlier ones, so each row is checked on settings
  // that the controller itself has put in place.
  while (state()._quarter < expected.quarter) {
    const int next = state()._quarter + 1;
    end_clock();
    step_alive_until([&] { return state()._quarter == next; });
  }
  const game_state& now = state();
  EXPECT_EQ(now.ball_speed, expected.speed);
  EXPECT_EQ(now.ball_patern_speed, expected.pattern_speed);
  EXPECT_EQ(now.ball_patern_max, expected.pattern_max);
  EXPECT_EQ(now.long_ball_meter, expected.long_ball_meter);
  EXPECT_EQ(now.night_mode, expected.night > 0);
  if (expected.night > 0) {
    EXPECT_DOUBLE_EQ(now.night_mode_level, expected.night);
  }
  EXPECT_EQ(now.dangerous_stage, expected.dangerous);
  // The first quarter of a run is compared with quarter_length and not with the row, so the 980 in
  // the row for arena 9 is not used.
  EXPECT_EQ(now.quarter_timer, expected.quarter == 1 ? quarter_length : expected.length);
}

// The rows mix both modes, day and night, and dangerous quarters. Length follows the arena: 700 in
// the early rows, 840 for arenas 5 and 6, 980 for 8 and 9, and 700 again at 15.
INSTANTIATE_TEST_SUITE_P(rows, infinite_table,
                         testing::Values(table_case{false, 1, 1, 12, -10, 2, 6, 0, false, 700},
                                         table_case{true, 1, 2, 20, 0, 5, 10, 0, true, 700},
                                         table_case{true, 2, 2, 22, 2, 5, 12, 0.6, false, 700},
                                         table_case{false, 2, 1, 13, -6, 2, 10, 0, false, 700},
                                         table_case{false, 3, 3, 15, -3, 3, 12, 0, false, 700},
                                         table_case{false, 5, 2, 20, 1, 1, 14, 0.6, false, 840},
                                         table_case{true, 6, 2, 26, 3, 10, 16, 0.4, false, 840},
                                         table_case{false, 8, 2, 22, 2, 4, 18, 0, true, 980},
                                         table_case{true, 9, 1, 28, 3, 10, 18, 0, true, 980},
                                         table_case{false, 15, 2, 28, 3, 12, 20, 0, false, 700}));

TEST_F(quarters, the_first_quarter_of_an_arena_sets_the_sway_and_the_walk_home) {
  start_run({.arena = 4});
  const target& spot = *catch_point(game());
  EXPECT_EQ(spot.xspeed_max, 13);
  EXPECT_EQ(spot.max_minus_x, 40);
  EXPECT_EQ(spot.max_plus_x, 250);
  EXPECT_EQ(state().fever_gaze_control, 0);
}

TEST_F(quarters, arenas_from_the_sixteenth_draw_their_look_and_difficulty) {
  start_run({.hell = true, .arena = 16});
  EXPECT_EQ(state().fever_gaze_control, 1);
  EXPECT_THAT(state().play_ground_random, testing::AllOf(testing::Ge(1), testing::Le(10)));
  EXPECT_THAT(state().long_ball_meter, testing::AllOf(testing::Ge(10), testing::Le(20)));
  const int meter = state().long_ball_meter;
  int nights = 0;
  int dangers = 0;
  // The bound of 40 only stops a run that fails to advance; the loop leaves at the fifth quarter.
  for (int quarters_played = 0; quarters_played < 40; ++quarters_played) {
    const game_state& now = state();
    EXPECT_FALSE(now.night_mode && now.dangerous_stage);
    // A night quarter draws its speed from 26 to 28, any other from 28 to 30.
    const int low = now.night_mode ? 26 : 28;
    EXPECT_THAT(now.ball_speed, testing::AllOf(testing::Ge(low), testing::Le(low + 2)));
    EXPECT_THAT(now.ball_patern_speed, testing::AllOf(testing::Ge(2), testing::Le(3)));
    EXPECT_THAT(now.ball_patern_max, testing::AllOf(testing::Ge(10), testing::Le(12)));
    // The long ball setting is drawn once for the arena, so later quarters must still show the
    // value read at the start.
    if (now._quarter > 1) {
      EXPECT_EQ(now.long_ball_meter, meter);
    }
    nights += now.night_mode;
    dangers += now.dangerous_stage;
    if (now._quarter == 5) break;
    const int next = now._quarter + 1;
    end_clock();
    step_alive_until([&] { return state()._quarter == next; });
  }
  // The five quarters of one arena, then the next: each quarter drew on its own.
  end_clock();
  step_alive_until([&] { return state().play_ground == 17; });
  EXPECT_EQ(state().fever_gaze_control, 2);
  // Follows from the check in the loop: no quarter is both night and dangerous, so five quarters
  // give at most five in total.
  EXPECT_LE(nights + dangers, 5);
}

TEST_F(quarters, an_arena_opens_on_the_door_and_the_scenery_that_its_last_quarter_held) {
  // An arena whose place sets its dress, the first whose look is drawn, and one in hell mode.
  for (const run_choice choice :
       {run_choice{.arena = 1}, run_choice{.arena = 15}, run_choice{.hell = true, .arena = 19}}) {
    SCOPED_TRACE(choice.arena);
    start_run(choice);
    wait_for_loading();
    while (state()._quarter < 5) {
      const int next = state()._quarter + 1;
      end_clock();
      step_alive_until([&] { return state()._quarter == next; });
    }
    // Only the last quarter's pictures: what the new arena draws must have been held in them.
    screenshot_camera camera(screenshot_camera::backend::software);
    // Waits until the count into the fifth quarter is over, so that the wait below sees the end
    // count of this quarter alone.
    step_alive_until([&] { return state().game_over == 0; });
    end_clock();
    const scene last = game().room();
    step_alive_until([&] {
      // Returns before the camera takes the new scene's picture; one taken there could hold the
      // sprites itself and hide that the last quarter had not.
      if (game().room() != last) return true;
      camera.take(game().picture());
      return false;
    });
    EXPECT_EQ(state().play_ground, choice.arena + 1);
    // Makes sure that the new arena's backdrop was drawn at all, as an empty list below would
    // prove little without it.
    EXPECT_GT(drawn(backdrop_of(dress_of(state()).backdrop).left), 0);
    EXPECT_THAT(drawn_but_not_held(camera), testing::IsEmpty());
  }
}

TEST_F(quarters, the_count_to_a_drawn_arena_holds_from_its_first_picture_the_look_that_its_dice_then_throw) {
  // Holding it must leave the dice as they were, and nothing may throw them between the count and the arena.
  for (const std::uint64_t seed : {1, 2, 3, 4}) {
    // Set before start_run, which launches the game, so that each launch runs with its own seed.
    options.seed = seed;
    start_run({.arena = 15});
    wait_for_loading();
    for (int arena = 15; arena <= 17; ++arena) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", arena " << arena);
      while (state()._quarter < 5) {
        const int next = state()._quarter + 1;
        end_clock();
        step_alive_until([&] { return state()._quarter == next; });
      }
      step_alive_until([&] { return state().game_over == 0; });
      end_clock();
      // Stops as the end count begins, so the held sprites are those of its first picture.
      step_alive_until([&] { return state().game_over > 0 && state().quarter_timer <= 0; });
      // The sprites are copied out now, since the game steps on to the next arena before they are
      // compared with the look it has drawn.
      std::vector<sprite> held;
      for (const held_sprite& each : game().picture().held_sprites()) held.push_back(each.picture);
      step_alive_until([&] { return state().play_ground == arena + 1 && state()._quarter == 1; });
      EXPECT_THAT(held, testing::Contains(backdrop_of(dress_of(state()).backdrop).left));
    }
  }
}

TEST_F(quarters, a_stage_plays_its_range_of_quarters_and_ends_in_the_results) {
  start_run({.stage_mode = true, .arena = 1, .stage = 2});
  EXPECT_EQ(state()._quarter, 3);
  EXPECT_EQ(state()._quarter_rewards, 4);
  EXPECT_EQ(state()._stage_present_option, present_kind::item);
  EXPECT_EQ(state().ball_minus_speed, -1);
  end_clock();
  step_alive_until([&] { return state()._quarter == 4; });
  end_clock();
  // At the last quarter of the stage the count runs on to 81 and opens the results, where an
  // infinite run would start its next quarter after 40 steps. Quarter, arena and scene stay as
  // they were.
  EXPECT_EQ(step_alive_until([&] { return state().game_over == 81; }), 80);
  EXPECT_TRUE(exists("reward_ui"));
  EXPECT_EQ(state()._quarter, 4);
  EXPECT_EQ(state().play_ground, 1);
  EXPECT_EQ(game().room(), scene::room_ground_play);
}

TEST_F(quarters, a_stage_that_opens_in_the_night_runs_its_first_quarter_short) {
  start_run({.stage_mode = true, .arena = 4, .stage = 2});
  // In stage mode the quarter number can pass 5: the second stage of arena 4 opens on quarter 6.
  EXPECT_EQ(state()._quarter, 6);
  EXPECT_TRUE(state().night_mode);
  EXPECT_DOUBLE_EQ(state().night_mode_level, 0.35);
  EXPECT_EQ(state().quarter_timer, quarter_length);
  EXPECT_FALSE(state().dangerous_stage);
  end_clock();
  step_alive_until([&] { return state()._quarter == 7; });
  // Only the quarter that opens the run has the standard length; the next one takes the 840 of its
  // arena.
  EXPECT_EQ(state().quarter_timer, 840);
}

TEST_F(quarters, the_banner_lands_with_a_cheer_and_leaves_after_its_show) {
  start_run();
  run().take_sounds();
  step(17);
  EXPECT_EQ(played(sound::wv_next_stage), 0);
  step();
  EXPECT_EQ(played(sound::wv_next_stage), 1);
  EXPECT_EQ(played(sound::wv_people), 1);
  EXPECT_TRUE(exists("quarter_ui"));
  // Steps are counted from the end of start_run: 18 are behind, so 70 more reach the 88th, by
  // which the banner and its bar are gone.
  step(88 - 18);
  EXPECT_FALSE(exists("quarter_ui"));
  EXPECT_FALSE(exists("quarter_bar"));
}

}  // namespace
}  // namespace hooplane
