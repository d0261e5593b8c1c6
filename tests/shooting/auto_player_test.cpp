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

// The last arena's stages bring night, danger and rolling balls just ahead of long balls.
TEST_F(auto_play, clears_the_stages_of_the_last_arena) {
  for (const int stage : {3, 4, 5}) {
    SCOPED_TRACE(stage);
    start_run({.stage_mode = true, .arena = 4, .stage = stage});
    wait_for_loading();
    run().set_auto(true);
    step_until([&] { return state().game_over >= 80 || !state().alive(); }, 8000);
    EXPECT_TRUE(state().alive());
    EXPECT_EQ(played(sound::wv_fail_ball), 0);
  }
}

}  // namespace
}  // namespace hooplane
