/*
 * Holds an opaque colour as three bytes and names the common ones. Opacity is kept apart, as the
 * `alpha` of the drawing styles.
 */
#pragma once

#include <cstdint>

namespace hooplane {

// White by default, so a style with an empty `tint` is white.
struct colour {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;

  /// From 0xRRGGBB, as the art writes it.
  static constexpr colour hex(std::uint32_t rgb) {
    // Each cast keeps the low eight bits: 0xffa040 gives 0xff, 0xa0 and 0x40, and bits above the
    // 24th are dropped.
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
  }

  friend constexpr bool operator==(colour, colour) = default;
};

namespace colours {
inline constexpr colour white = colour::hex(0xffffff);
inline constexpr colour black = colour::hex(0x000000);
inline constexpr colour dark_grey = colour::hex(0x404040);
inline constexpr colour red = colour::hex(0xff0000);
inline constexpr colour dark_red = colour::hex(0x800000);
inline constexpr colour orange = colour::hex(0xffa040);
inline constexpr colour yellow = colour::hex(0xffff00);
inline constexpr colour green = colour::hex(0x00ff00);
inline constexpr colour cyan = colour::hex(0x00ffff);
inline constexpr colour ink = colour::hex(0x2b1f3a);  ///< The outline of all the art.
}  // namespace colours

}  // namespace hooplane
