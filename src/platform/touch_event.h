#pragma once

#include "engine/geometry.h"

namespace hooplane {

/// What a player did, in the scene's coordinates. A release carries no position: the finger leaves where it
/// last was.
struct touch_event {
  enum class kind { press, move, release, back } what;
  int slot = 0;
  vec2 at{};
};

}  // namespace hooplane
