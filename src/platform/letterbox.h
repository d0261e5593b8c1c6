#pragma once

#include <algorithm>

#include "engine/geometry.h"

namespace hooplane {

/// Where the scene lies in a window: as large as fits, centred, on whole pixels.
class letterbox {
public:
  explicit letterbox(vec2 window) {
    const vec2 fitted = scene_size * std::min(window.x / scene_size.x, window.y / scene_size.y);
    const vec2 size{std::max(1.0, std::round(fitted.x)), std::max(1.0, std::round(fitted.y))};
    area_ = rect::sized({std::floor((window.x - size.x) / 2), std::floor((window.y - size.y) / 2)}, size);
  }

  const rect& area() const { return area_; }

  vec2 to_scene(vec2 pixel) const {
    const vec2 inside = pixel - area_.top_left();
    return {inside.x * scene_size.x / area_.width(), inside.y * scene_size.y / area_.height()};
  }

private:
  rect area_;
};

}  // namespace hooplane
