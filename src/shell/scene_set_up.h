#pragma once

#include "common/game_ref.h"

namespace hooplane {

/// Places the scene's objects, then runs its set-up.
void set_up_scene(game_ref game, scene room);

}  // namespace hooplane
