/*
 * Gives the entry points of the results empty bodies, so a call to one returns at once and changes
 * nothing.
 */
#include "results/results.h"

namespace hooplane {

void open_results(game_ref) {}
void offer_continue(game_ref) {}
void place_achievements(game_ref) {}
void open_achievements(game_ref) {}
void recount_achievements(game_ref) {}
void place_free_gold_button(game_ref) {}
void start_loading_interstitials(game_ref) {}
void show_interstitial(game_ref) {}

}  // namespace hooplane
