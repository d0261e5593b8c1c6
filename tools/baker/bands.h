#pragma once

#include <vector>

#include "image.h"

namespace hooplane::baker {

/// Rows of a piece cut into a few bands, each with the columns that its ink and what filtering draws of it
/// can reach. Band `i` spans rows `rows[i]` to `rows[i + 1]` and columns `spans[i]`, whose right edge lies
/// just outside; a band without ink spans no columns. Drawn band by band, a sprite whose ink leaves much of
/// its rectangle clear shades only what can change.
struct ink_bands {
  struct span {
    int left = 0;
    int right = 0;
  };

  std::vector<int> rows;
  std::vector<span> spans;

  bool empty() const { return spans.empty(); }
};

/// Texels beyond the ink that a band still covers: filtering reads one beside the ink, and two more are to
/// spare. A band's edge, rounded to the nearest edge between pixels, gives each row of pixels to the band
/// that its centre lies in, so the rounding itself needs none.
inline constexpr int band_reach = 3;

/// At most this many bands to a piece.
inline constexpr int most_bands = 4;

/// The bands that shade the fewest texels, or none where they would spare too few: each band costs a call
/// of the renderer.
ink_bands cut_into_bands(const image& piece);

}  // namespace hooplane::baker
