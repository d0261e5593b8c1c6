/*
 * Empty bodies for arena calls, which then do nothing; a program can link these or the full
 * definitions, not both.
 */
#include "arena/arena.h"

namespace hooplane {

void place_scenery(game_ref) {}
void place_play_scenery(game_ref) {}
void show_hell_at_once(game_ref) {}
void open_door(game_ref) {}
void remove_drifting_figures(game_ref) {}
void flash_night(game_ref) {}
void restart_night_veil(game_ref) {}
void light_fever_fires(game_ref) {}
void restart_bench_coaches(game_ref) {}

}  // namespace hooplane
