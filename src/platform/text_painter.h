#pragma once

#include <optional>

#include "engine/draw_list.h"
#include "platform/glyph_cache.h"
#include "platform/sheet_store.h"
#include "platform/text_layout.h"

namespace hooplane {

/// Turns texts into one quad a letter.
class text_painter {
public:
  text_painter(SDL_Renderer* device, batch& shapes, sheet_store& sheets)
      : shapes_(shapes), sheets_(sheets), glyphs_(device, shapes, faces_) {}

  /// Makes the glyphs that `write` will want, so that none is made once drawing has begun.
  void prepare(const font& face, const text_command& text, const affine& to_pixels);

  void write(const font& face, const text_command& text, const affine& to_pixels);
  void write(const sprite_font& face, const text_command& text, const affine& to_pixels);

  void next_picture() { glyphs_.next_picture(); }
  void open_scene() { glyphs_.open_scene(); }
  int glyphs_made() const { return glyphs_.glyphs_made(); }
  int glyph_page_side() const { return glyphs_.page_side(); }

private:
  /// A text laid out and sized for the window; an `em` of 0 shows nothing.
  struct fitted_text {
    laid_out_text layout;
    affine placed;
    vec2 shown;  ///< The em along each axis, in pixels.
    double baked = 0;
    int em = 0;
    std::optional<int> stroke;  ///< The outline's, if it has one.
  };

  fitted_text fit(const font& face, const text_command& text, const affine& to_pixels);

  batch& shapes_;
  sheet_store& sheets_;
  typefaces faces_;
  glyph_cache glyphs_;
};

}  // namespace hooplane
