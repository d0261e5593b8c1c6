#pragma once

#include "common/game_ref.h"

namespace hooplane {

/// Shows the first instruction, as the tutorial's first quarter banner goes up.
void begin_tutorial(game_ref game);

/// A shot scored in the tutorial: it counts toward the lesson and lifts the freeze of the fever lesson.
void tutorial_scored(game_ref game);

/// A failed shot, a miss or a ball that rolled off in the tutorial. The second on a page replays it.
void tutorial_missed(game_ref game);

/// Fever has started: the fever lesson is passed.
void fever_lesson_passed(game_ref game);

/// The catch point's fever lesson timer has run out: the lesson is replayed unless fever has started.
void fever_lesson_timed_out(game_ref game);

/// The banner of a passed page, which also leads on from the fever's end to the completion.
void show_tutorial_success(game_ref game);

/// Whether the banner of a passed page is up. Fever taps wait for it to go.
bool tutorial_banner_shows(game_ref game);

}  // namespace hooplane
