#pragma once

#include "common/families.h"
#include "common/game_ref.h"

namespace hooplane {

/// Whether `area` reaches the lower floor, on which the giant ball and the falling blocks break. A scene
/// without one ends at the foot of the screen, so that nothing falls for ever.
inline bool meets_lower_floor(game_ref game, const rect& area) {
  constexpr double screen_foot = 720;
  if (!game.any<lower_floor_p>()) return area.bottom >= screen_foot;
  return game.first_in<lower_floor_p>(area) != nullptr;
}

}  // namespace hooplane
