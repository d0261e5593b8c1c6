/*
 * Writes a message line by line, each with its own alignment and size.
 */
#include "common/texts.h"

#include "common/fonts.h"

namespace hooplane {

void write_message(draw_list& out, const message& lines, language tongue, vec2 origin,
                   const text_style& style) {
  for (const text_line& line : lines[tongue]) {
    text_style own = style;
    own.alignment = line.alignment;
    // A style scale of 2 and a size of 0.5 give 1; the offset stays unscaled.
    own.scale = {style.scale.x * line.size, style.scale.y * line.size};
    out.write(text_font(tongue), line.text, origin + line.offset, own);
  }
}

}  // namespace hooplane
