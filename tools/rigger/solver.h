#pragma once

#include <vector>

#include "rig_file.h"

namespace hooplane::rigger {

struct solved_layer {
  affine placement;
  int frame;
};

/// Where each of the rig's layers is in one step of a motion.
std::vector<solved_layer> solve(const rig_file& rig, const motion& played, int step);

}  // namespace hooplane::rigger
