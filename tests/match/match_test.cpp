/*
 * Brings a test into a run by launching to the title, writing the choices into the state and
 * entering the play scene.
 */
#include "match/match_test.h"

#include "match/match.h"

namespace hooplane {

void match_test::start_run(const run_choice& choice) {
  store_returning_player();
  launch_to_title();
  game_state& now = state();
  now._quarter_stage_on = choice.stage_mode;
  now.hell_start = choice.hell;
  now.play_ground = choice.arena;
  now._quarter_stage = choice.stage;
  now.hurt_gaze = now.hurt_gaze_max;
  now.start_ok = false;
  now._quarter = choice.stage_mode ? start_quarters[{choice.arena, choice.stage}] : 0;
  game().go_to(scene::room_ground_play);
  step();
}

void match_test::wait_for_loading() {
  step_until([&] { return state().nothing_open(); });
}

int match_test::step_alive_until(const std::function<bool()>& arrived, int limit) {
  return step_until(
      [&] {
        // Refilled before the condition is asked, so the condition sees full health; a test that
        // measures health must use step_until instead.
        state().hurt_gaze = state().hurt_gaze_max;
        return arrived();
      },
      limit);
}

void match_test::end_clock() {
  state().quarter_timer = 0;
  clear_lane(game());
}

}  // namespace hooplane
