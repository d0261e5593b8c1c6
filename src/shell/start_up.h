#pragma once

#include <array>

#include "common/game_ref.h"
#include "generated/sprites.h"

namespace hooplane {

/// What the first scene draws in its first picture.
inline constexpr std::array launch_art{sprite::spr_tarvel_logo, sprite::spr_effect_bomb};

/// The first scene: the sound switches, the first saved values, the offline timer and the maker's logo.
void set_up_logo(game_ref game);

/// The second: the objects that live to the end, and the rest of the saved values.
void set_up_title(game_ref game);

}  // namespace hooplane
