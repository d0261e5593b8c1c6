#pragma once

#include <string>

#include "common/stages.h"
#include "results/results.h"
#include "support/game_test.h"

namespace hooplane {

/// Ends runs the way the match controller does, and leaves them by the result buttons.
class results_test : public game_test {
protected:
  static constexpr vec2 restart_place = scene_centre + vec2{-40, 215};
  static constexpr vec2 continue_place = scene_centre + vec2{140, 215};
  static constexpr vec2 home_place = scene_centre + vec2{305, 215};

  /// As the stage tile and the play button leave the state: the stage's play scene, from its start quarter.
  void enter_stage(stage_id stage) {
    state().start_ok = false;
    state()._quarter_stage_on = true;
    state().play_ground = stage.arena;
    state()._quarter_stage = stage.stage;
    state()._quarter = start_quarters[stage];
    game().go_to(scene::room_ground_play);
    step();
  }

  void enter_infinite_run(bool hell = false) {
    state().start_ok = false;
    state()._quarter_stage_on = false;
    state().hell_start = hell;
    state().play_ground = 1;
    state()._quarter = 0;
    game().go_to(scene::room_ground_play);
    step();
  }

  /// Opens the results as the controller does, at a stage clear (health left) or a health out.
  void end_run(int score, bool cleared) {
    state().scores = score;
    state().hurt_gaze = cleared ? state().hurt_gaze_max : 0;
    game().screens().open_results();
    step(2);
  }

  /// Plays every quarter of the stage out through the match controller, each one short and with health to
  /// spare, until the controller opens the results.
  void play_stage_to_its_end(int score) {
    const int opened = step_until(
        [&] {
          if (state().quarter_timer > 1) state().quarter_timer = 1;
          state().hurt_gaze = state().hurt_gaze_max;
          state().scores = score;
          return exists("reward_ui");
        },
        3000);
    ASSERT_LT(opened, 3000) << "the stage never ended";
    step(2);
  }

  stage_id playing() { return current_stage(state()); }

  /// The stage's present has been handed out, as the saves say.
  bool present_stored(stage_id stage) const {
    return stored({"Present", std::to_string(stage.arena), std::to_string(stage.stage)}) == 1;
  }

  std::optional<std::int64_t> stars_stored(stage_id stage) const {
    return stored({"stage_clear", "star " + std::to_string(stage.arena), std::to_string(stage.stage)});
  }

  std::optional<std::int64_t> lock_stored(stage_id stage) const {
    return stored({"stage_clear", std::to_string(stage.arena), std::to_string(stage.stage)});
  }

  /// Writes what changed to disk, as the end of every step does, so that `stored` sees it.
  void flush() { game().saves().flush(); }
};

}  // namespace hooplane
