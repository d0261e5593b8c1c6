#pragma once

#include "engine/assets.h"
#include "engine/numbers.h"

namespace hooplane {

/// Runs through a sprite's frames, round and round.
struct flipbook {
  sprite picture;
  double speed = 1;  ///< Frames a step.
  double progress = 0;

  int frame() const { return static_cast<int>(progress + tolerance); }

  /// True in the step that passes the last frame.
  bool advance() {
    const int frames = info(picture).frames;
    progress += speed;
    if (below(progress, frames)) return false;
    progress -= frames;
    return true;
  }
};

}  // namespace hooplane
