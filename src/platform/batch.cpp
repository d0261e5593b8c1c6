#include "platform/batch.h"

#include <algorithm>

namespace hooplane {
namespace {

SDL_FPoint to_point(vec2 v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

}  // namespace

void batch::add_convex(std::span<const corner> corners, const paint& fill) {
  const auto alpha = static_cast<Uint8>(std::lround(255 * std::clamp(fill.alpha, 0.0, 1.0)));
  // Blended at no opacity, a shape leaves every pixel as it was: a faded-out veil would cost a full screen of
  // shading for nothing.
  if (alpha == 0 && fill.mode != SDL_BLENDMODE_NONE) return;
  if (fill.texture != texture_ || fill.mode != mode_) flush();
  texture_ = fill.texture;
  mode_ = fill.mode;

  const SDL_Color tint{fill.tint.red, fill.tint.green, fill.tint.blue, alpha};
  const int first = static_cast<int>(vertices_.size());
  for (const corner& next : corners)
    vertices_.push_back({to_point(next.pixel), tint, to_point(next.texture)});
  for (int last = first + 2; last < std::ssize(vertices_); ++last)
    indices_.insert(indices_.end(), {first, last - 1, last});
}

std::array<corner, 4> quad_corners(const rect& area, const affine& to_pixels, const rect& texture) {
  return {{
      {to_pixels({area.left, area.top}), {texture.left, texture.top}},
      {to_pixels({area.right, area.top}), {texture.right, texture.top}},
      {to_pixels({area.right, area.bottom}), {texture.right, texture.bottom}},
      {to_pixels({area.left, area.bottom}), {texture.left, texture.bottom}},
  }};
}

void batch::add_quad(const rect& area, const affine& to_pixels, const rect& texture, const paint& fill) {
  add_convex(quad_corners(area, to_pixels, texture), fill);
}

void batch::flush() {
  if (!indices_.empty()) {
    // Shapes without a texture blend as the device's own drawing does.
    if (texture_ != nullptr) {
      SDL_SetTextureBlendMode(texture_, mode_);
    } else {
      SDL_SetRenderDrawBlendMode(device_, mode_);
    }
    SDL_RenderGeometry(device_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace hooplane
