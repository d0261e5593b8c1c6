#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw_list.h"

namespace hooplane {

/// A font's measures, in scene pixels at scale 1.
struct text_metrics {
  std::function<double(char32_t)> width;
  double separation = 0;
  double line_height = 0;
};

struct placed_letter {
  char32_t code;
  vec2 at;  ///< The left of the letter at the top of its line, relative to the text's point.
};

struct laid_out_text {
  std::vector<placed_letter> letters;  ///< Without the blanks.
  double shrink = 1;                   ///< The scale at which the text fits its `max_width`.
};

/// Breaks and aligns UTF-8 text. The result does not depend on the scale or the window, so lines never
/// reflow while a text pops in.
laid_out_text lay_out(std::string_view text, const text_metrics& metrics, const text_style& style);

}  // namespace hooplane
