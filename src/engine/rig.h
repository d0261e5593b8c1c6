#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/assets.h"

namespace hooplane {

// The rigger writes the enumerators (generated/rigs.h) and the tables from assets/rigs. It solves every
// animation step by step, so a rig has no bones left by the time the game draws it.
enum class rig : std::uint8_t;
enum class skin : std::uint8_t;
enum class slot : std::uint8_t;
enum class animation : std::uint8_t;

inline constexpr std::size_t max_slots = 8;

/// One picture of a rig, in drawing order.
struct layer_info {
  std::optional<slot> owner;  ///< The slot whose attachment goes before the skin here.
  bool shaded = false;        ///< On the figure's far side.
  bool prop = false;          ///< Shows whatever the skeleton was handed.
};

/// Where a layer is in one frame of an animation.
struct layer_pose {
  static constexpr int hidden = -1;

  std::array<float, 6> placement;  ///< The x axis, the y axis and the origin.
  int frame;
};

/// A skin or an attachment: the sprite that it gives to each layer, if any.
struct look_info {
  std::string_view name;
  std::span<const std::optional<sprite>> parts;
  int own_parts = 0;  ///< Those drawn for this look rather than shared with others.
};

struct skin_info {
  skin id;
  look_info look;
};

struct slot_info {
  slot id;
  std::span<const look_info> attachments;
};

struct animation_info {
  animation id;
  std::string_view name;
  int steps = 1;
  bool loops = false;
  std::span<const layer_pose> poses;  ///< Every layer of frame 0, then of frame 1, and so on.
};

struct rig_info {
  std::string_view name;
  std::span<const layer_info> layers;
  std::span<const skin_info> skins;
  std::span<const slot_info> slots;
  std::span<const animation_info> animations;
};

/// Indexed by the enumerators' values.
std::span<const rig_info> rig_table();

inline const rig_info& info(rig figure) { return rig_table()[static_cast<std::size_t>(figure)]; }

}  // namespace hooplane
