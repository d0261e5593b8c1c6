#pragma once

#include <filesystem>

#include "engine/assets.h"

namespace hooplane {

/// Finds a baked asset: beside the executable in a build tree, or in the share folder of an installed one.
/// Throws std::runtime_error if it is missing.
std::filesystem::path asset_file(const std::filesystem::path& name);

std::filesystem::path sheet_file(const sheet_info& sheet, const std::filesystem::path& name);

}  // namespace hooplane
