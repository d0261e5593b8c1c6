/*
 * Gives the tutorial hooks empty bodies, so calling them changes nothing and the banner never
 * counts as showing.
 */
#include "shooting/tutorial.h"

namespace hooplane {

void begin_tutorial(game_ref) {}
void tutorial_scored(game_ref) {}
void tutorial_missed(game_ref) {}
void fever_lesson_passed(game_ref) {}
void fever_lesson_timed_out(game_ref) {}
bool tutorial_banner_shows(game_ref) { return false; }
void show_tutorial_success(game_ref) {}

}  // namespace hooplane
