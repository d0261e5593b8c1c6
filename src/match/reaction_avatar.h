#pragma once

#include "common/game_ref.h"

namespace hooplane {

/// What the second figure of the avatar plays while the player avatar is hidden.
enum class reaction {
  game_over,        ///< Health ran out: confused until removed, through the revive wait as well.
  miss,             ///< Costs health outside the tutorial.
  failed_release,   ///< A shot thrown off a release that lost its chance.
  failed_end_ball,  ///< Taken up at the avatar's current frame.
  failed_tap,
  fever,   ///< Until fever ends.
  tired,   ///< The rest pause, which it ends 48 steps on.
  revive,  ///< Health refilled: the revive's own reaction, until the revive ends.
};

/// Removes the reaction that shows, if any, and starts `what` at the player avatar. A falling block's miss
/// also sets the avatar idle when the reaction goes.
void show_reaction(game_ref game, reaction what, bool by_falling_block = false);

/// The fever start adds its reaction to any that shows.
void add_fever_reaction(game_ref game);

void remove_reactions(game_ref game);
bool reaction_showing(game_ref game);

}  // namespace hooplane
