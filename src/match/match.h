#pragma once

#include "common/game_ref.h"

namespace hooplane {

/// The controller, the score display and the catch point, which live from the title to the end.
void create_match_fixtures(game_ref game);

/// What stands on the court of a menu: the pet and the hoop.
void place_menu_court(game_ref game);

/// What stands in every play scene: the lane, the launcher, the court's bodies, the fever clock, the pet.
void place_court(game_ref game);

/// Raises the banner, whose creation advances the quarter and sets its difficulty.
void start_quarter(game_ref game);

/// Takes the menu's avatar off the court until it next places itself beside the catch point.
void move_avatar_off_court(game_ref game);

/// Puts the catch point at its post with the default sway, as a menu wants it.
void rest_catch_point(game_ref game);

/// Puts the catch point at its post, and has the next danger measured from there.
void reset_danger_places(game_ref game);

/// Lets the avatar return to idle or walk at its next step without a touch.
void release_avatar_pose(game_ref game);

/// Makes the avatar visible again, as the way on to the next stage wants it.
void show_avatar(game_ref game);

/// Returns the avatar from the charge pose after `steps`, when nothing else is pending.
void return_avatar_to_idle(game_ref game, int steps);

/// Settles the modal flag after `steps`, unless the scene ends first.
void close_modal_after(game_ref game, int steps);

/// Removes every ball and every part of a long ball.
void clear_lane(game_ref game);

/// Gives a lost run full health and a rest pause.
void continue_run(game_ref game);

/// Both stop all sounds, drop the pet, end fever and danger, clear the court and change the scene.
void leave_run_for_menu(game_ref game);
void restart_run(game_ref game);

}  // namespace hooplane
