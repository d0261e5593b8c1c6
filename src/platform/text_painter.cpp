/*
 * Lays texts out, fits them to the window and adds a textured quad for each letter to the shared
 * batch. For font files, `prepare` and `write` both size the text through `fit`, so they ask the
 * glyph cache for the same code, em, stroke and file. Sprite fonts take their letters from sheet
 * frames and need no glyphs.
 */
#include "platform/text_painter.h"

#include <algorithm>

#include "platform/text_layout.h"

namespace hooplane {
namespace {

// In ems. Every font shares them, so that one layout serves all the languages.
constexpr double line_height = 1.2;
constexpr double baseline = 0.96;
constexpr double outline_thickness = 0.085;

/// A text that shrinks to its `max_width` keeps the middle of its first line in place.
affine placement_of(const text_command& text, const text_metrics& metrics, double shrink) {
  // Shrinking pulls the first line's middle towards the text's point, and the offset puts it back.
  // At a line height of 24 and a shrink of 0.5 the middle moves from 12 to 6, and the offset adds
  // 6.
  return affine::placing(text.at, text.style.scale) *
         affine::placing({0, (1 - shrink) * metrics.line_height / 2}, shrink);
}

vec2 on_pixel_grid(vec2 point) { return {std::round(point.x), std::round(point.y)}; }

}  // namespace

text_painter::fitted_text text_painter::fit(const font& face, const text_command& text,
                                            const affine& to_pixels) {
  const auto width = [&](char32_t code) {
    return face.size * (code == ' ' && face.space > 0 ? face.space : faces_.advance(face.file, code));
  };
  const text_metrics metrics{width, 0, face.size * line_height};
  fitted_text fitted;
  fitted.layout = lay_out(text.text, metrics, text.style);
  fitted.placed = to_pixels * placement_of(text, metrics, fitted.layout.shrink);

  // Up to the largest em, one texel of a glyph is exactly one pixel along the longer axis.
  fitted.shown = vec2{fitted.placed.x_axis.x, fitted.placed.y_axis.y} * face.size;
  // Absolute values, because a mirrored axis is negative.
  const double longer = std::max(std::abs(fitted.shown.x), std::abs(fitted.shown.y));
  // Written as a negation so that a NaN ends here too. The em stays 0, on which both callers
  // return.
  if (!(longer >= 1)) return fitted;
  // `baked` keeps the fraction that `em` rounds away. Below the largest em, a size of 37.6 asks
  // for glyphs of em 38 but draws them at 37.6 / 37.6 = 1, texel for pixel. Above it the quotient
  // passes 1 and stretches the glyph.
  fitted.baked = std::min<double>(longer, glyph_cache::largest_em);
  fitted.em = static_cast<int>(std::lround(fitted.baked));
  if (text.style.outline)
    fitted.stroke = std::max(1, static_cast<int>(std::lround(fitted.em * outline_thickness)));
  return fitted;
}

void text_painter::prepare(const font& face, const text_command& text, const affine& to_pixels) {
  const fitted_text fitted = fit(face, text, to_pixels);
  if (fitted.em == 0) return;
  for (const int stroke : {fitted.stroke.value_or(0), 0})
    for (const placed_letter& letter : fitted.layout.letters)
      glyphs_.find({letter.code, fitted.em, stroke, face.file});
}

void text_painter::write(const font& face, const text_command& text, const affine& to_pixels) {
  const fitted_text fitted = fit(face, text, to_pixels);
  if (fitted.em == 0) return;
  const auto pass = [&](int stroke, colour tint) {
    for (const placed_letter& letter : fitted.layout.letters) {
      const glyph found = glyphs_.find({letter.code, fitted.em, stroke, face.file});
      // Layout places letters by the top of their line, while glyphs hang from a pen on the
      // baseline.
      const vec2 pen = on_pixel_grid(fitted.placed(letter.at + vec2{0, face.size * baseline}));
      shapes_.add_quad(found.area,
                       affine::placing(pen, {fitted.shown.x / fitted.baked, fitted.shown.y / fitted.baked}),
                       found.texture, {glyphs_.page(), SDL_BLENDMODE_BLEND, tint, text.style.alpha});
    }
  };
  // The outlines of the whole text go first, so that none covers the body of a neighbouring
  // letter.
  if (fitted.stroke) pass(*fitted.stroke, *text.style.outline);
  pass(0, text.style.tint);
}

void text_painter::write(const sprite_font& face, const text_command& text, const affine& to_pixels) {
  const sprite_info& strip = info(face.strip);
  const auto frame_of = [&](char32_t code) {
    // With a `first` of 48, the digit 7 (code 55) is frame 7. A code outside the strip gets a
    // frame without a page, which takes up width but draws nothing.
    const int index = static_cast<int>(code) - face.first;
    return index >= 0 && index < strip.frames ? sheets_.frame(face.strip, index) : baked_frame{};
  };
  const auto width = [&](char32_t code) {
    const baked_frame frame = frame_of(code);
    return frame.page ? frame.ink.width() : strip.box.width() / 3;
  };
  const text_metrics metrics{width, face.separation, strip.box.height()};
  const laid_out_text layout = lay_out(text.text, metrics, text.style);
  const affine placed = to_pixels * placement_of(text, metrics, layout.shrink);

  // Taking off the ink's left edge starts the ink at the pen. Vertically the strip's box is used
  // instead, so letters keep their heights relative to one another.
  for (const placed_letter& letter : layout.letters)
    if (const baked_frame frame = frame_of(letter.code); frame.page)
      shapes_.add_quad(frame.area + (letter.at - vec2{frame.ink.left, strip.box.top}), placed, frame.texture,
                       {frame.page, SDL_BLENDMODE_BLEND, text.style.tint, text.style.alpha});
}

}  // namespace hooplane
