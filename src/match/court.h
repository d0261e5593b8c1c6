#pragma once

#include "common/game_ref.h"

namespace hooplane {

/// The heads-up display of the whole game, from the title on.
void create_score_display(game_ref game);

/// The dark band under the lane, which shows while a run or the tutorial is on.
void place_lane(game_ref game);
/// What holds the art that a run shows next: the results, the door and the next arena.
void place_what_comes_next(game_ref game);

}  // namespace hooplane
