#pragma once

#include <compare>
#include <map>
#include <string_view>

#include "platform/batch.h"
#include "platform/typefaces.h"

namespace hooplane {

struct glyph_key {
  char32_t code;
  int em;      ///< In pixels of the window.
  int stroke;  ///< The outline's thickness, or 0 for the letter itself.
  std::string_view file;

  friend auto operator<=>(const glyph_key&, const glyph_key&) = default;
};

struct glyph {
  rect area;  ///< In pixels, from the pen on the baseline.
  rect texture;
};

/// Letters at the very sizes at which they are shown, in rows on one texture that starts afresh when full.
class glyph_cache {
public:
  static constexpr int largest_em = 300;

  glyph_cache(SDL_Renderer* device, batch& shapes, typefaces& faces)
      : device_(device), shapes_(shapes), faces_(faces) {}

  /// The glyph lies on `page()` until the next call.
  glyph find(const glyph_key& key);
  SDL_Texture* page() const { return page_.get(); }

  void next_picture() { ++pictures_on_page_; }

  /// A scene opens: if a scene before grew the page, as a zoom does with its letters at every size that it
  /// passes through, the letters start afresh on a page of the first size.
  void open_scene();

  /// Glyphs rendered since the launch.
  int glyphs_made() const { return glyphs_made_; }
  /// The side of the page that the next glyph goes on, in texels.
  int page_side() const { return side_; }

private:
  glyph add(const letter_image& letter);
  SDL_Rect reserve(int width, int height);
  void start_page();
  /// Puts the letters on `next`, empty, or on none until the next glyph starts a page.
  void take_page(sdl::texture next);

  static constexpr int first_side = 512;

  SDL_Renderer* device_;
  batch& shapes_;
  typefaces& faces_;
  sdl::texture page_;
  int side_ = first_side;
  int pictures_on_page_ = 0;
  SDL_Point cursor_{};
  int row_bottom_ = 0;
  std::map<glyph_key, glyph> glyphs_;
  int glyphs_made_ = 0;
};

}  // namespace hooplane
