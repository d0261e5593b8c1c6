#pragma once

#include <span>
#include <vector>

namespace hooplane::baker {

/// A side that every renderer takes. A page passes through a decoded copy of itself on its way to the
/// renderer, so a smaller page also keeps that moment's extra memory small.
inline constexpr int page_limit = 2048;

struct extent {
  int width = 0;
  int height = 0;
};

struct placement {
  int page = 0;
  int x = 0;
  int y = 0;
};

struct packing {
  std::vector<extent> pages;
  std::vector<placement> placements;  ///< In the order of the sizes.
};

/// Fits rectangles, none larger than a page, into as little texture memory as it can find.
packing pack(std::span<const extent> sizes);

}  // namespace hooplane::baker
