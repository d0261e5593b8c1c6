#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/assets.h"

namespace hooplane {

/// Finds a baked asset: beside the executable in a build tree, or in the share folder of an installed one.
/// Throws std::runtime_error if it is missing.
std::filesystem::path asset_file(const std::filesystem::path& name);

std::filesystem::path sheet_file(const sheet_info& sheet, const std::filesystem::path& name);

/// The error that names a file that is there but not as it was built.
std::runtime_error damaged_asset(const std::filesystem::path& file);

/// A file that the build listed, as it was built.
struct installed_file {
  std::filesystem::path path;
  std::uintmax_t size = 0;
  std::uint64_t digest = 0;
};

/// Checks every file that the build listed in the manifest for being there with the size it was built with,
/// which costs no reading. Throws std::runtime_error that names the first file that is missing or damaged.
/// Gives back the files, for a `contents_check`.
std::vector<installed_file> check_install();
std::vector<installed_file> check_install(const std::filesystem::path& folder);

/// Reads every listed file on a thread of its own and compares its digest with the build's, so that the
/// launch does not wait on it.
class contents_check {
public:
  explicit contents_check(std::vector<installed_file> files);
  contents_check(const contents_check&) = delete;
  contents_check& operator=(const contents_check&) = delete;
  ~contents_check();

  /// Waits for the check the first time. Throws std::runtime_error that names the first file whose contents
  /// are not as they were built.
  void wait();

private:
  std::future<std::optional<std::filesystem::path>> damaged_;
};

}  // namespace hooplane
