#pragma once

#include "common/game_ref.h"

namespace hooplane {

/// Says, over play and menus alike, that the saves cannot be written, for as long as that lasts. Takes no
/// touches, so that play goes on under it.
void place_save_notice(game_ref game);

}  // namespace hooplane
