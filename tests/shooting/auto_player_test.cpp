#include <set>
#include <string>

#include "match/match_test.h"

namespace hooplane {
namespace {

class auto_play : public match_test {};

// Every quarter kind of an arena, from the slow first one to hell's at 30 px a step: the built-in player
// catches every ball, from both sides, and every long ball through to its end ball.
TEST_F(auto_play, clears_an_arena_without_a_miss_or_a_lost_ball) {
  for (const run_choice choice : {run_choice{.arena = 1}, run_choice{.hell = true, .arena = 20},
                                  run_choice{.hell = true, .arena = 12}}) {
    SCOPED_TRACE(choice.arena);
    start_run(choice);
    wait_for_loading();
    run().set_auto(true);
    const int arena = state().play_ground;
    double health = state().hurt_gaze;
    int lost = 0;
    int scored_end_balls = 0;
    bool walked = false;
    bool faced_left = false;
    step_until(
        [&] {
          for (const long_ball& end_ball : game().all<long_ball>())
            scored_end_balls += end_ball.success ? 1 : 0;
          // A ball that rolls off costs 30 at once; the clock only drains.
          if (health - state().hurt_gaze > 20) ++lost;
          health = state().hurt_gaze;
          walked = walked || state().walking_quarter();
          faced_left = faced_left || state().images_xcale == -1;
          return state().play_ground != arena || !state().alive();
        },
        6000);
    EXPECT_NE(state().play_ground, arena);
    EXPECT_EQ(played(sound::wv_fail_ball), 0);
    EXPECT_EQ(lost, 0);
    EXPECT_TRUE(walked);
    EXPECT_TRUE(faced_left);
    EXPECT_GT(scored_end_balls, 0);
  }
}

// Every stage of every arena, with its night, danger and rolling balls just ahead of long balls, is cleared.
TEST_F(auto_play, clears_all_twenty_stages) {
  for (int arena = 1; arena <= stage_arenas; ++arena) {
    for (int stage = 1; stage <= stages_per_arena; ++stage) {
      SCOPED_TRACE(testing::Message() << arena << " - " << stage);
      start_run({.stage_mode = true, .arena = arena, .stage = stage});
      wait_for_loading();
      run().set_auto(true);
      step_until([&] { return state().game_over >= 80 || !state().alive(); }, 8000);
      EXPECT_TRUE(state().alive());
      EXPECT_EQ(state().game_over, 81);
      EXPECT_EQ(played(sound::wv_fail_ball), 0);
      // The results rate the stage by its score: the built-in player earns a star at least.
      EXPECT_LT(step_until([&] { return exists("reward_ui"); }, 60), 60);
      step(2);
      const auto stars = stored({"stage_clear", "star " + std::to_string(arena), std::to_string(stage)});
      EXPECT_GE(stars.value_or(0), 1);
    }
  }
}

// In a two-hoop quarter at each lane speed up to 30, in both columns, every ball is caught from either side,
// rolling balls and long balls through to their end balls alike.
TEST_F(auto_play, catches_from_both_sides_at_every_speed) {
  for (int speed = 12; speed <= 30; ++speed) {
    for (const bool hell : {false, true}) {
      if (hell ? speed < 20 : speed > 28) continue;  // Each column's own range of speeds.
      SCOPED_TRACE(testing::Message() << speed << (hell ? " hell" : ""));
      start_run({.hell = hell, .arena = hell ? 1 : 2});
      wait_for_loading();
      for (int quarter = 2; quarter <= 5; ++quarter) {
        end_clock();
        step_alive_until([&] { return state()._quarter == quarter; });
      }
      run().set_auto(true);
      std::set<std::pair<std::string_view, bool>> caught;  // Kind and whether it came from the right.
      double health = state().hurt_gaze;
      int lost = 0;
      // Long balls come by chance: play the two-hoop quarter again until each kind has come from each side.
      for (int tries = 0; tries < 4 && caught.size() < 4; ++tries) {
        state().ball_speed = speed;
        step_until(
            [&] {
              for (const ball& each : game().all<ball>())
                if (each.success) caught.insert({"ball", each.right_cr});
              for (const long_ball& each : game().all<long_ball>())
                if (each.success) caught.insert({"long_ball", each.right_cr});
              if (health - state().hurt_gaze > 20) ++lost;
              health = state().hurt_gaze;
              return state().game_over > 0 || !state().alive();
            },
            1500);
        EXPECT_EQ(state().ball_speed, speed);
        EXPECT_GT(state().game_over, 0);
        state()._quarter = 4;
        step_until([&] { return state()._quarter == 5 && state().game_over == 0; });
      }
      EXPECT_EQ(lost, 0);
      EXPECT_EQ(played(sound::wv_fail_ball), 0);
      EXPECT_EQ(caught.size(), 4u);
    }
  }
}

}  // namespace
}  // namespace hooplane
