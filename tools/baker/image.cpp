/*
 * Turns cairo's premultiplied pixels into straight-alpha texels, and measures, cuts, pads and
 * saves them. Scans for ink begin with an inverted region that grows around what they find, so a
 * result without ink reports itself empty.
 */
#include "image.h"

#include <png.h>

#include <algorithm>

namespace hooplane::baker {
namespace {

// Divides the alpha back out, rounding to nearest: a channel of 64 at alpha 128 gives (64 * 255 +
// 64) / 128 = 128. The cap at 255 holds a channel that exceeds its alpha.
texel unmultiplied(std::uint32_t argb) {
  const std::uint32_t alpha = argb >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    return static_cast<std::uint8_t>(std::min(255U, ((argb >> shift & 0xff) * 255 + alpha / 2) / alpha));
  };
  return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

region region::within(const region& outer) const {
  return {std::max(left, outer.left), std::max(top, outer.top), std::min(right, outer.right),
          std::min(bottom, outer.bottom)};
}

image::image(cairo_surface_t* premultiplied)
    : image(cairo_image_surface_get_width(premultiplied), cairo_image_surface_get_height(premultiplied)) {
  const auto* argb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(premultiplied));
  // Cairo's 32-bit rows have no padding, so the surface reads as one run of width times height
  // words.
  std::transform(argb, argb + texels_.size(), texels_.begin(), unmultiplied);
}

region image::ink() const {
  region inked{width_, height_, 0, 0};
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (at(x, y).alpha > 0)
        inked = {std::min(inked.left, x), std::min(inked.top, y), std::max(inked.right, x + 1), y + 1};
  return inked;
}

region image::ink_in_row(int y) const {
  region inked{width_, y, 0, y + 1};
  for (int x = 0; x < width_; ++x)
    if (at(x, y).alpha > 0) inked = {std::min(inked.left, x), y, x + 1, y + 1};
  return inked;
}

bool image::opaque() const {
  return std::ranges::all_of(texels_, [](texel t) { return t.alpha == 255; });
}

std::optional<texel> image::only_colour() const {
  if (texels_.empty() || !std::ranges::all_of(texels_, [&](texel t) { return t == texels_.front(); }))
    return std::nullopt;
  return texels_.front();
}

image image::cut(const region& part) const {
  image result(part.width(), part.height());
  // Copies just the overlap; the rest of the result keeps the clear texels it was made with.
  const region shared = part.within(bounds());
  for (int y = shared.top; y < shared.bottom; ++y)
    std::copy_n(&at(shared.left, y), shared.width(), &result.at(shared.left - part.left, y - part.top));
  return result;
}

texel image::colour_around(int x, int y) const {
  const region near = region{x, y, x + 1, y + 1}.grown(1).within(bounds());
  // Starts at alpha 0, so a texel with no ink around it comes out as clear black. Among equally
  // strong neighbours the first one found wins.
  texel strongest;
  for (int row = near.top; row < near.bottom; ++row)
    for (int column = near.left; column < near.right; ++column)
      if (at(column, row).alpha > strongest.alpha) strongest = at(column, row);
  return {strongest.red, strongest.green, strongest.blue, 0};
}

void image::bleed() {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (at(x, y).alpha == 0) at(x, y) = colour_around(x, y);
}

// Clamping repeats the edges: with a source 10 wide and a gutter of 2, columns -2 and -1 read
// column 0, and columns 10 and 11 read column 9. The target needs room for the gutter on all four
// sides, since at() checks no bounds.
void image::paste(const image& source, int x, int y, int gutter) {
  const region padded = source.bounds().grown(gutter);
  for (int row = padded.top; row < padded.bottom; ++row)
    for (int column = padded.left; column < padded.right; ++column)
      at(x + column, y + row) =
          source.at(std::clamp(column, 0, source.width_ - 1), std::clamp(row, 0, source.height_ - 1));
}

void image::save(const fs::path& png) const {
  png_image header{};
  header.version = PNG_IMAGE_VERSION;
  header.width = width_;
  header.height = height_;
  header.format = PNG_FORMAT_RGBA;
  header.flags = PNG_IMAGE_FLAG_FAST;
  // A row stride of 0 tells libpng that the rows are tightly packed.
  if (!png_image_write_to_file(&header, png.c_str(), 0, texels_.data(), 0, nullptr))
    throw source_error(png, header.message);
}

}  // namespace hooplane::baker
