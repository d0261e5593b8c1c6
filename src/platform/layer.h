#pragma once

#include <vector>

#include "platform/batch.h"

namespace hooplane {

/// The scene-sized render target, and the subtractive blending that cuts holes in it.
///
/// SDL's software renderer has no custom blend modes. There a subtracted shape is drawn on a second target,
/// and taken out of the layer pixel by pixel.
class layer {
public:
  layer(SDL_Renderer* device, batch& shapes);

  /// Sends what follows to the cleared layer.
  void begin();

  /// Adds a shape that subtracts from the layer. Its colour is taken to be white.
  void subtract(const rect& area, const affine& to_pixels, const rect& texture, paint fill);

  /// Returns to the window. The result lays the layer over the scene.
  paint end(double alpha);

private:
  void start_on(SDL_Texture* target);
  std::vector<Uint32> read(const SDL_Rect& area) const;
  void write(const SDL_Rect& area, const std::vector<Uint32>& pixels);

  SDL_Renderer* device_;
  batch& shapes_;
  sdl::texture picture_;
  sdl::texture hole_;  ///< Only without custom blend modes.
};

}  // namespace hooplane
