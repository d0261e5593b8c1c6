#pragma once

#include "common/stages.h"
#include "playtest/playtest.h"

namespace hooplane {

/// Puts a returning player into a run of infinite mode at an arena, as the mode select would.
inline void start_infinite_run(playtest& run, int arena) {
  run.game.saves().write(saved::tutorial_pending.key, 0);
  run.game.saves().write(saved::promo_state.key, static_cast<int>(promo::closed));
  while (run.game.room() != scene::room_starton) run.step();
  game_state& state = run.game.state();
  state.play_ground = arena;
  state.hurt_gaze = state.hurt_gaze_max;
  state.start_ok = false;
  state._quarter = 0;
  run.game.go_to(scene::room_ground_play);
  run.step();
}

}  // namespace hooplane
