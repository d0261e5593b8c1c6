#pragma once

#include "common/game_ref.h"

namespace hooplane {

/// The fever clock with its bar and banner. One stands in every play scene and in the tutorial; its
/// creation ends any fever and rest pause that a scene change left behind.
void place_fever_clock(game_ref game);

/// The two areas that throw a fever shot at each tap, at the start of fever.
void open_fever_tap_areas(game_ref game);

/// Ends fever where it stands, with no cleaner and no rest pause: for a health out and for leaving the court.
void stop_fever(game_ref game);

}  // namespace hooplane
