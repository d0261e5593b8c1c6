#pragma once

#include "common/game_ref.h"

namespace hooplane {

/// The pet that comes along for a run, on the scenes that show it.
void place_pet(game_ref game, vec2 at);

}  // namespace hooplane
