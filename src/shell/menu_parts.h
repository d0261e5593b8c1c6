#pragma once

#include "common/game_ref.h"

namespace hooplane {

// How the screens of the menu reach each other.

/// The infinite and stage cards over the menu.
void open_mode_select(game_ref game);
bool mode_select_open(game_ref game);

/// The play button leaves for the chosen run a step from now.
void arm_run_start(game_ref game);

/// Leaves the menu for the run that the game state names.
void start_run(game_ref game);

void open_option_panel(game_ref game);

/// The dim and the panel that the option and pause panels and the quit dialog stand on.
void open_panel_backdrop(game_ref game);

/// Removes every panel and dialog button with their backdrop.
void close_panels(game_ref game);
bool quit_dialog_open(game_ref game);
void open_hell_lock(game_ref game);

/// Says that no video or leaderboard can be had, until a tap.
void report_network_error(game_ref game);

}  // namespace hooplane
