/*
 * Gives the coach, launcher, hoop and court calls empty bodies, so that each returns at once and
 * changes nothing.
 */
#include "shooting/shooting.h"

namespace hooplane {

void coach_reaction(game_ref, coach_call, int) {}
void restart_coach_successes(game_ref) {}
void place_launcher(game_ref) {}
void throw_fever_shot(game_ref) {}
void place_hoop(game_ref, hoop_side) {}
void remove_hoops(game_ref) {}
void place_court_bodies(game_ref) {}
void remove_player_solids(game_ref) {}
void remove_thrown_balls(game_ref) {}

}  // namespace hooplane
