/*
 * Gives empty bodies to functions that place screens and open pop-ups, so that a call to one
 * returns at once without effect.
 */
#include "shell/screens.h"

namespace hooplane {

void place_title(game_ref) {}
void create_coin_counter(game_ref) {}
void place_menu(game_ref) {}
void skip_menu_intro(game_ref) {}
void lead_to_shop(game_ref, item_kind) {}
void open_promo(game_ref) {}
void open_rating_prompt(game_ref) {}
void announce_hell_mode(game_ref) {}
void place_pause_button(game_ref) {}
void place_loading_screen(game_ref) {}
void open_quit_dialog(game_ref) {}

}  // namespace hooplane
