#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "track.h"

namespace hooplane::rigger {

struct bone {
  std::string name;
  int parent = -1;  ///< Always an earlier bone.
  vec2 rest;
};

/// A limb of three bones that bends to put its `end` on the bone `target`.
struct reach {
  int end;
  int target;
};

struct layer {
  std::string name;
  int bone = 0;
  std::string part;
  std::string slot;
  bool skinned = true;  ///< False where only the slot's attachment may draw.
  bool shaded = false;
  bool hidden = false;
  bool prop = false;
};

struct slot_list {
  std::string name;
  std::vector<std::string> attachments;
};

enum class channel { x, y, angle, scale_x, scale_y, frame };

/// A bone's channel, or a layer's frame.
using track_id = std::pair<int, channel>;

struct motion {
  std::string name;
  int steps = 1;
  bool loops = false;
  bool exported = true;  ///< False for a cycle that only underlies other animations.
  std::map<track_id, track> tracks;
};

/// A rig as its text file describes it (docs/cast.md).
struct rig_file {
  std::string name;
  std::string fallback;  ///< The look that supplies the parts which a skin leaves out.
  std::vector<std::string> skins;
  std::vector<slot_list> slots;
  std::vector<bone> bones;
  std::vector<reach> reaches;
  std::vector<layer> layers;
  std::vector<motion> motions;
};

/// Throws std::runtime_error, with the file and the line, at the first mistake.
rig_file read_rig(const std::filesystem::path& path);

}  // namespace hooplane::rigger
