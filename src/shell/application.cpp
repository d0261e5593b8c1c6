/*
 * Connects the game's hooks to the free functions that do the work, passing itself as the game.
 */
#include "shell/application.h"

#include "results/results.h"
#include "shell/scene_set_up.h"
#include "shell/screens.h"

namespace hooplane {

application::application(const services& outside, const game_options& options)
    : game(outside, *this, options) {
  // Called here, once the base is built, so virtual calls reach the overrides below.
  start();
}

// Without `hooplane::` the name would find the member itself, which takes no argument.
void application::pause_run() { hooplane::pause_run(*this); }
void application::build(scene room) { set_up_scene(*this, room); }
void application::open_results() { hooplane::open_results(*this); }
void application::offer_continue() { hooplane::offer_continue(*this); }
void application::open_quit_dialog() { hooplane::open_quit_dialog(*this); }
void application::recount_achievements() { hooplane::recount_achievements(*this); }
void application::lead_to_shop(item_kind tab) { hooplane::lead_to_shop(*this, tab); }

}  // namespace hooplane
