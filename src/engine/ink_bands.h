#pragma once

#include <vector>

namespace hooplane {

/// A frame's rows cut into bands, each with the columns that its ink, and what filtering draws of it, can
/// reach: band `i` spans rows `rows[i]` to `rows[i + 1]`, and columns `spans[i]`, whose right edge lies just
/// outside. A band without ink spans no columns. Drawn band by band, a frame whose ink leaves much of it
/// clear shades only what can change. The baker counts them in texels of a piece, the game in scene pixels
/// from the sprite's origin.
template <class Unit>
struct ink_bands_in {
  struct span {
    Unit left = 0;
    Unit right = 0;
  };

  std::vector<Unit> rows;
  std::vector<span> spans;
};

}  // namespace hooplane
