/*
 * Draws a scene-sized picture off screen, cuts holes in it and hands it back as a paint. The calls
 * go begin, then shapes and subtract, then end, with the batch flushed before the target changes.
 * The constructor tries a custom blend mode, and if the renderer refuses it, hole_ is made; from
 * then on its presence selects the slower path that works on pixels in memory.
 */
#include "platform/layer.h"

#include <algorithm>

namespace hooplane {
namespace {

constexpr int width = static_cast<int>(scene_size.x);
constexpr int height = static_cast<int>(scene_size.y);
constexpr SDL_Rect whole{0, 0, width, height};

/// Weighs the source by `factor`, and the target by one minus the source's alpha.
SDL_BlendMode over(SDL_BlendFactor factor) {
  // With a factor of zero the source adds nothing and its alpha scales down the target, which cuts
  // a hole; with one, it lays colours already multiplied by alpha over the target.
  return SDL_ComposeCustomBlendMode(factor, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    factor, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

sdl::texture make_target(SDL_Renderer* device) {
  return sdl::make_texture(device, SDL_TEXTUREACCESS_TARGET, width, height);
}

// All four channels shrink alike, as the blend mode would do it: white 0xffffffff under a hole of
// alpha 128 becomes 0x7f7f7f7f.
Uint32 with_hole(Uint32 pixel, Uint32 hole) {
  const Uint32 kept = 255 - (hole >> 24);
  Uint32 result = 0;
  for (const int shift : {24, 16, 8, 0}) result |= (pixel >> shift & 0xff) * kept / 255 << shift;
  return result;
}

/// Blending onto a clear target leaves colours multiplied by their alpha, which plain blending must not see.
Uint32 unmultiplied(Uint32 pixel) {
  const Uint32 alpha = pixel >> 24;
  if (alpha == 0 || alpha == 255) return pixel;
  Uint32 result = alpha << 24;
  // A channel of 64 at alpha 128 becomes 127. Rounding can leave a channel above its alpha, hence
  // the limit of 255.
  for (const int shift : {16, 8, 0}) result |= std::min(255U, (pixel >> shift & 0xff) * 255 / alpha) << shift;
  return result;
}

SDL_Rect pixels_under(const rect& area, const affine& to_pixels) {
  SDL_Rect covered{};
  for (const double x : {area.left, area.right})
    for (const double y : {area.top, area.bottom}) {
      const vec2 at = to_pixels({x, y});
      const SDL_Rect pixel{static_cast<int>(std::clamp(at.x, 0.0, width - 1.0)),
                           static_cast<int>(std::clamp(at.y, 0.0, height - 1.0)), 1, 1};
      // Corners at (10.5, 20.2) and (30.9, 40) give {10, 20, 21, 21}, with the pixels of both
      // corners included.
      SDL_UnionRect(&covered, &pixel, &covered);
    }
  return covered;
}

int pitch_of(const SDL_Rect& area) { return area.w * static_cast<int>(sizeof(Uint32)); }

}  // namespace

layer::layer(SDL_Renderer* device, batch& shapes)
    : device_(device), shapes_(shapes), picture_(make_target(device)) {
  if (SDL_SetTextureBlendMode(picture_.get(), over(SDL_BLENDFACTOR_ZERO)) != 0) hole_ = make_target(device);
}

void layer::begin() { start_on(picture_.get()); }

void layer::subtract(const rect& area, const affine& to_pixels, const rect& texture, paint fill) {
  fill.mode = hole_ ? SDL_BLENDMODE_BLEND : over(SDL_BLENDFACTOR_ZERO);
  if (!hole_) return shapes_.add_quad(area, to_pixels, texture, fill);

  SDL_Rect clip;
  SDL_RenderGetClipRect(device_, &clip);
  SDL_Rect covered = pixels_under(area, to_pixels);
  if (!SDL_IntersectRect(&covered, &clip, &covered)) return;

  // Read before the target changes, since reading takes from whichever target is current.
  std::vector<Uint32> pixels = read(covered);
  start_on(hole_.get());
  shapes_.add_quad(area, to_pixels, texture, fill);
  std::ranges::transform(pixels, read(covered), pixels.begin(), with_hole);
  write(covered, pixels);
  // Set directly, because start_on would clear the layer. The clip does not come along with the
  // target, so it is put back.
  SDL_SetRenderTarget(device_, picture_.get());
  SDL_RenderSetClipRect(device_, &clip);
}

paint layer::end(double alpha) {
  if (hole_) {
    std::vector<Uint32> pixels = read(whole);
    std::ranges::transform(pixels, pixels.begin(), unmultiplied);
    write(whole, pixels);
  }
  shapes_.flush();
  SDL_SetRenderTarget(device_, nullptr);
  if (hole_) return {picture_.get(), SDL_BLENDMODE_BLEND, colours::white, alpha};
  // This mode does not weigh the source's colours by alpha, so the tint has to fade them too: an
  // alpha of 0.5 gives a level of 128.
  const auto level = static_cast<std::uint8_t>(std::lround(255 * std::clamp(alpha, 0.0, 1.0)));
  return {picture_.get(), over(SDL_BLENDFACTOR_ONE), {level, level, level}, alpha};
}

void layer::start_on(SDL_Texture* target) {
  shapes_.flush();
  SDL_SetRenderTarget(device_, target);
  SDL_SetRenderDrawColor(device_, 0, 0, 0, 0);
  SDL_RenderClear(device_);
}

std::vector<Uint32> layer::read(const SDL_Rect& area) const {
  shapes_.flush();
  std::vector<Uint32> pixels(static_cast<std::size_t>(area.w) * area.h);
  // Puts alpha in the top byte, where with_hole and unmultiplied look for it.
  SDL_RenderReadPixels(device_, &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(), pitch_of(area));
  return pixels;
}

void layer::write(const SDL_Rect& area, const std::vector<Uint32>& pixels) {
  SDL_UpdateTexture(picture_.get(), &area, pixels.data(), pitch_of(area));
}

}  // namespace hooplane
