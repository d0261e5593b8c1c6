#pragma once

#include "common/game_ref.h"

namespace hooplane {

/// Settles the run that has just ended, and shows how it went.
void open_results(game_ref game);
void offer_continue(game_ref game);

/// Builds the panel hidden, unless there is one, so that its rows count the claimable tiers.
void place_achievements(game_ref game);

/// Slides the panel in and raises the modal flag.
void open_achievements(game_ref game);
void recount_achievements(game_ref game);

void place_free_gold_button(game_ref game);

/// The loader lives to the end of the application.
void start_loading_interstitials(game_ref game);

/// Shows one over the next scene, unless one is on its way already.
void show_interstitial(game_ref game);

}  // namespace hooplane
