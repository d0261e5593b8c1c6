#pragma once

#include <vector>

#include "common/game_ref.h"

namespace hooplane {

/// The first scene: the sound switches, the first saved values, the offline timer and the maker's logo.
void set_up_logo(game_ref game);

/// What the first scene's pictures draw, which may decode before the window has opened.
std::vector<sprite> logo_art();

/// The second: the objects that live to the end, and the rest of the saved values.
void set_up_title(game_ref game);

}  // namespace hooplane
