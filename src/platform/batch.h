#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/colour.h"
#include "engine/geometry.h"
#include "platform/sdl.h"

namespace hooplane {

/// How a shape is filled.
struct paint {
  SDL_Texture* texture = nullptr;  ///< None for a shape of its tint alone.
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  colour tint{};
  double alpha = 1;
};

struct corner {
  vec2 pixel;
  vec2 texture;  ///< 0 to 1 spans the texture.
};

/// The corners of `area` placed by `to_pixels`, clockwise from the top left, with `texture` spread over them.
std::array<corner, 4> quad_corners(const rect& area, const affine& to_pixels, const rect& texture);

/// Gathers neighbouring shapes of one texture and blend mode into one call of the renderer.
class batch {
public:
  explicit batch(SDL_Renderer* device) : device_(device) {}

  void add_convex(std::span<const corner> corners, const paint& fill);
  void add_quad(const rect& area, const affine& to_pixels, const rect& texture, const paint& fill);

  /// Needed before the renderer's target or clip changes, and before a gathered texture does.
  void flush();

private:
  SDL_Renderer* device_;
  SDL_Texture* texture_ = nullptr;
  SDL_BlendMode mode_ = SDL_BLENDMODE_BLEND;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace hooplane
