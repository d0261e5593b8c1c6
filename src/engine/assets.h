#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/geometry.h"

namespace hooplane {

// The baker writes the enumerators (generated/sprites.h, generated/sounds.h) and the tables.
// The engine never names an asset, so new art does not rebuild it.
enum class sprite : std::uint16_t;
enum class art_group : std::uint8_t;  ///< A folder directly under assets/art.
enum class sound : std::uint8_t;

struct sprite_info {
  std::string_view name;
  int frames = 1;
  rect box;               ///< The picture's extent, relative to its origin.
  rect hit_box;           ///< Relative to the origin.
  std::size_t sheet = 0;  ///< Its place in the table of sheets.
};

/// One SVG file's sprites, which are loaded and dropped together.
struct sheet_info {
  std::string_view folder;  ///< In the baked art folder.
  art_group group{};
};

struct sound_info {
  std::string_view name;
  bool music = false;
};

/// Indexed by the enumerators' values.
std::span<const sprite_info> sprite_table();
std::span<const sound_info> sound_table();

std::span<const sheet_info> sheet_table();

inline const sprite_info& info(sprite picture) { return sprite_table()[static_cast<std::size_t>(picture)]; }
inline const sound_info& info(sound clip) { return sound_table()[static_cast<std::size_t>(clip)]; }

}  // namespace hooplane
