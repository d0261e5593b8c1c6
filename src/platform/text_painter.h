#pragma once

#include "engine/draw_list.h"
#include "platform/glyph_cache.h"
#include "platform/sheet_store.h"

namespace hooplane {

/// Turns texts into one quad a letter.
class text_painter {
public:
  text_painter(SDL_Renderer* device, batch& shapes, sheet_store& sheets)
      : shapes_(shapes), sheets_(sheets), glyphs_(device, shapes, faces_) {}

  void write(const font& face, const text_command& text, const affine& to_pixels);
  void write(const sprite_font& face, const text_command& text, const affine& to_pixels);

  void next_picture() { glyphs_.next_picture(); }

private:
  batch& shapes_;
  sheet_store& sheets_;
  typefaces faces_;
  glyph_cache glyphs_;
};

}  // namespace hooplane
