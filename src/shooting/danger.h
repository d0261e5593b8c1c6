#pragma once

#include "common/game_ref.h"

namespace hooplane {

/// Flashes a warning over the court until the lane is empty, then puts up a dodge target at `at`.
void warn_of_danger(game_ref game, vec2 at);

/// Ends a dangerous event at once: its warning, its dodge targets and its falling blocks go. For a health out
/// and for leaving the court.
void end_danger(game_ref game);

}  // namespace hooplane
