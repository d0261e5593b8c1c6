#pragma once

#include "common/game_ref.h"

namespace hooplane {

/// The guide line, the petal fall and the fever fires.
void place_decoration(game_ref game);

/// The darkness and its two spotlights.
void place_night(game_ref game);

}  // namespace hooplane
