#pragma once

#include "common/game_ref.h"

namespace hooplane {

/// Each sets the gains of its sounds as its switch in the game state stands.
void apply_effect_gains(game_ref game);
void apply_music_gains(game_ref game);

}  // namespace hooplane
