#pragma once

#include <filesystem>
#include <stdexcept>

#include "engine/assets.h"

namespace hooplane {

/// Finds a baked asset: beside the executable in a build tree, or in the share folder of an installed one.
/// Throws std::runtime_error if it is missing.
std::filesystem::path asset_file(const std::filesystem::path& name);

std::filesystem::path sheet_file(const sheet_info& sheet, const std::filesystem::path& name);

/// The error that names a file that is there but not as it was built.
std::runtime_error damaged_asset(const std::filesystem::path& file);

/// Checks every file that the build listed in the manifest for being there with the size it was built with,
/// which costs no reading. Throws std::runtime_error that names the first file that is missing or damaged.
void check_install();

}  // namespace hooplane
