#pragma once

#include "common/game_ref.h"

namespace hooplane {

/// The backdrop, the floor, the crowd and the bench, in every scene from the title on.
void place_scenery(game_ref game);
/// Holds the backdrop, floor and crowd that the scenery shows for the state as it is, so that a scene to
/// come finds them ready.
void hold_scenery(draw_list& out, const game_state& state);
/// Holds what a menu shows from its first picture on, for the menu that the state's mode leads to.
void hold_menu_art(draw_list& out, const game_state& state);
/// Holds the art of the player in what they wear, the coaches, the hoop, its net and rim, the ball and the
/// best score, which the title, the menus and the runs all show.
void hold_court_art(draw_list& out, const game_state& state);

/// What only a play scene has: the night's lights, the guide line, petals, fever fires, the drifting figure.
void place_play_scenery(game_ref game);

/// Ends the hell slide at once, for a title that opens in hell.
void show_hell_at_once(game_ref game);

/// Slides open on the new arena. Call it while the game state still names the arena just left.
void open_door(game_ref game);
/// Holds the panels that the door would show if it opened now.
void hold_door(draw_list& out, const game_state& state);

void remove_drifting_figures(game_ref game);

/// The black flash that opens a night quarter.
void flash_night(game_ref game);
void restart_night_veil(game_ref game);

void light_fever_fires(game_ref game);

/// Puts the bench's idle animation back to its first frame.
void restart_bench_coaches(game_ref game);

}  // namespace hooplane
