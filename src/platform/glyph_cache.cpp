/*
 * Renders letters on demand and packs them into rows on one texture page. A lookup that misses
 * renders the letter, crops it to its ink, reserves a place and uploads it there. When the page is
 * full a new one replaces it, and the cached places go with it. Shapes still waiting in the batch
 * are flushed first, because they refer to the old page.
 */
#include "platform/glyph_cache.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace hooplane {
namespace {

constexpr int largest_side = 4096;
constexpr Uint32 clear_white = 0x00ffffff;

const Uint32* row_of(const SDL_Surface& pixels, int y) {
  return static_cast<const Uint32*>(pixels.pixels) + y * pixels.pitch / sizeof(Uint32);
}

// Without ink the corners never move from their starting values, so the sides come out zero or
// negative and the caller sees an empty rectangle.
SDL_Rect ink_of(const SDL_Surface& pixels) {
  SDL_Point first{pixels.w, pixels.h};
  SDL_Point last{-1, -1};
  for (int y = 0; y < pixels.h; ++y)
    for (int x = 0; x < pixels.w; ++x) {
      if (row_of(pixels, y)[x] <= clear_white) continue;
      first = {std::min(first.x, x), std::min(first.y, y)};
      last = {std::max(last.x, x), y};
    }
  return {first.x, first.y, last.x - first.x + 1, last.y - first.y + 1};
}

}  // namespace

glyph glyph_cache::find(const glyph_key& key) {
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  if (!page_) start_page();
  ++glyphs_made_;
  const glyph added = add(faces_.render(key.file, key.code, key.em, key.stroke));
  // Stored after add has returned, because add may start a new page and clear the map.
  return glyphs_[key] = added;
}

glyph glyph_cache::add(const letter_image& letter) {
  const SDL_Rect ink = letter.pixels ? ink_of(*letter.pixels) : SDL_Rect{};
  if (SDL_RectEmpty(&ink)) return {};

  // A clear border keeps filtering away from the neighbours.
  const SDL_Rect place = reserve(ink.w + 2, ink.h + 2);
  // White even where clear, so that filtering at a letter's edge fades its alpha without darkening
  // its colour.
  std::vector<Uint32> bordered(place.w * place.h, clear_white);
  for (int y = 0; y < ink.h; ++y)
    std::copy_n(row_of(*letter.pixels, ink.y + y) + ink.x, ink.w, &bordered[(y + 1) * place.w + 1]);
  SDL_UpdateTexture(page_.get(), &place, bordered.data(), place.w * static_cast<int>(sizeof(Uint32)));

  const vec2 size(ink.w, ink.h);
  return {rect::sized(vec2(ink.x - letter.pen.x, ink.y - letter.pen.y), size),
          rect::sized(vec2(place.x + 1, place.y + 1) / side_, size / side_)};
}

SDL_Rect glyph_cache::reserve(int width, int height) {
  // On a side of 512, a place 20 wide at x 500 would end at 520, so it opens a new row below the
  // tallest place so far.
  if (cursor_.x + width > side_) cursor_ = {0, row_bottom_};
  if (cursor_.y + height > side_) start_page();
  const SDL_Rect place{cursor_.x, cursor_.y, width, height};
  cursor_.x += width;
  row_bottom_ = std::max(row_bottom_, place.y + height);
  return place;
}

void glyph_cache::open_scene() {
  if (side_ == first_side) return;
  side_ = first_side;
  // The next glyph starts a page of the first size.
  take_page({});
}

// Sides go 512, 1024, 2048, 4096 and then stay; a page that lasted for more pictures is replaced
// at the same side.
void glyph_cache::start_page() {
  // A page that a single picture fills would be redone for every picture.
  if (page_ && pictures_on_page_ <= 1) side_ = std::min(2 * side_, largest_side);
  take_page(sdl::make_texture(device_, SDL_TEXTUREACCESS_STATIC, side_, side_));
}

void glyph_cache::take_page(sdl::texture next) {
  // What was drawn from the page before goes out before the page does.
  shapes_.flush();
  page_ = std::move(next);
  glyphs_.clear();
  cursor_ = {};
  row_bottom_ = 0;
  pictures_on_page_ = 0;
}

}  // namespace hooplane
