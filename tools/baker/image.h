#pragma once

#include <cairo.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "files.h"

namespace hooplane::baker {

struct texel {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;

  friend bool operator==(texel, texel) = default;
};

/// The right and bottom edges lie just outside.
struct region {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  region grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
  region within(const region& outer) const;
};

/// Texels whose colour is not multiplied by their alpha, which is what SDL blends.
class image {
public:
  image(int width, int height) : width_(width), height_(height), texels_(width * height) {}
  explicit image(cairo_surface_t* premultiplied);

  region bounds() const { return {0, 0, width_, height_}; }
  region ink() const;
  /// The columns of a row that hold ink, or none.
  region ink_in_row(int y) const;
  bool opaque() const;
  /// The one colour of every texel, or none where they differ.
  std::optional<texel> only_colour() const;
  texel texel_at(int x, int y) const { return at(x, y); }

  /// What lies outside this image comes out clear.
  image cut(const region& part) const;

  /// Gives the clear texels beside ink its colour, so that filtering pulls no black into an edge.
  void bleed();

  /// Copies `source` to (x, y), and repeats its outermost texels `gutter` times around it.
  void paste(const image& source, int x, int y, int gutter);

  void save(const fs::path& png) const;

  friend bool operator==(const image&, const image&) = default;

private:
  texel& at(int x, int y) { return texels_[y * width_ + x]; }
  const texel& at(int x, int y) const { return texels_[y * width_ + x]; }
  texel colour_around(int x, int y) const;

  int width_;
  int height_;
  std::vector<texel> texels_;
};

}  // namespace hooplane::baker
