#pragma once

#include "common/game_ref.h"

namespace hooplane {

/// Builds the shop, parked out of sight, with its avatar. Every menu has exactly one, and no other scene any.
void place_shop(game_ref game);

enum class shop_entrance { shop_button, pet_button };

/// Slides the shop in, on the tab last shown or on the pets, and raises the modal flag.
void open_shop(game_ref game, shop_entrance entrance);

/// Writes the stats of the worn outfit with its upgrades into the game state, and sums them.
void apply_worn_stats(game_ref game);

/// Makes an item owned, for nothing.
void grant_item(game_ref game, item_kind kind, int index);
void unlock_tutorial_hair(game_ref game);

}  // namespace hooplane
