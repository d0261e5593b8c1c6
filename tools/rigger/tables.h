#pragma once

#include <set>
#include <string>
#include <vector>

#include "rig_file.h"

namespace hooplane::rigger {

/// generated/rigs.h: the enumerators of all rigs, skins, slots and animations.
std::string enumerations(const std::vector<rig_file>& rigs);

/// The definition of rig_table(). Looks take their parts from among `sprites`, by name.
std::string tables(const std::vector<rig_file>& rigs, const std::set<std::string>& sprites);

}  // namespace hooplane::rigger
