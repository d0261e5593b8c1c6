#pragma once

#include "common/game_ref.h"

namespace hooplane {

/// The small balls that fly out from under a bomb flash.
void ball_shower(game_ref game, vec2 at);

}  // namespace hooplane
