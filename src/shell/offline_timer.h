#pragma once

#include "common/game_ref.h"

namespace hooplane {

/// Measures the time since the application last ended, and saves the time when it ends again.
void start_offline_timer(game_ref game);

/// 0 during the timer's first ten steps.
int seconds_since_last_exit(game_ref game);

}  // namespace hooplane
