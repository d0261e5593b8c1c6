#pragma once

#include "common/game_ref.h"
#include "engine/draw_list.h"

namespace hooplane {

/// Says, over play and menus alike, that the saves cannot be written, for as long as that lasts. Takes no
/// touches, so that play goes on under it.
void place_save_notice(game_ref game);

/// The notice at `at`, for what the window lays over the game's picture, such as a service card: it shows
/// over those too, where their art leaves room.
void draw_save_notice(game_ref game, draw_list& out, vec2 at);

}  // namespace hooplane
