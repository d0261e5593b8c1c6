#pragma once

#include "common/game_ref.h"

namespace hooplane {

/// The title's logo and its start button.
void place_title(game_ref game);
/// Holds what the title shows from its first picture on, so that it can decode while the logo shows.
void hold_title(draw_list& out, game_ref game);

/// Lives from the title to the end.
void create_coin_counter(game_ref game);

/// The eight buttons and the star counter.
void place_menu(game_ref game);

/// Stands every button in its place at once.
void skip_menu_intro(game_ref game);
void lead_to_shop(game_ref game, item_kind tab);

void open_promo(game_ref game);
void open_rating_prompt(game_ref game);
void announce_hell_mode(game_ref game);

void place_pause_button(game_ref game);
/// In a run, opens the pause panel as if its button had been pressed.
void pause_run(game_ref game);
void place_loading_screen(game_ref game);
void open_quit_dialog(game_ref game);

}  // namespace hooplane
