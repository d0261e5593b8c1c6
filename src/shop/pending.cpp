/*
 * Defines the shop's entry points with empty bodies, so calling them changes nothing.
 */
#include "shop/shop.h"

namespace hooplane {

void place_shop(game_ref) {}
void open_shop(game_ref, shop_entrance) {}
void apply_worn_stats(game_ref) {}
void grant_item(game_ref, item_kind, int) {}
void unlock_tutorial_hair(game_ref) {}

}  // namespace hooplane
