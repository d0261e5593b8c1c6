#pragma once

#include "common/game_ref.h"
#include "common/stages.h"

namespace hooplane {

/// Announces a stage present over the results, after the panel has grown.
void announce_present(game_ref game, const stage_present& present);

/// Announces the coins of a free-gold video.
void announce_free_gold(game_ref game, coins amount);

}  // namespace hooplane
