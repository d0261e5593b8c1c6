#include "shooting/danger.h"
#include "shooting/fever.h"
#include "shooting/tutorial.h"

namespace hooplane {

void place_fever_clock(game_ref) {}
void open_fever_tap_areas(game_ref) {}
void stop_fever(game_ref) {}
void warn_of_danger(game_ref, vec2) {}
void end_danger(game_ref) {}
void begin_tutorial(game_ref) {}
void tutorial_scored(game_ref) {}
void tutorial_missed(game_ref) {}
void fever_lesson_passed(game_ref) {}
void fever_lesson_timed_out(game_ref) {}
bool tutorial_banner_shows(game_ref) { return false; }

}  // namespace hooplane
