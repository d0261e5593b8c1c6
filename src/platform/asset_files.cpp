#include "platform/asset_files.h"

#include <stdexcept>

#include "platform/sdl.h"

namespace hooplane {
namespace {

namespace fs = std::filesystem;

fs::path find_asset_folder() {
  const sdl::handle<char, SDL_free> base(sdl::require(SDL_GetBasePath(), "find the game's folder"));
  const fs::path installed = (fs::path(base.get()) / HOOPLANE_INSTALLED_ASSETS).lexically_normal();
  return fs::is_directory(installed) ? installed : fs::path(base.get()) / "assets";
}

}  // namespace

fs::path asset_file(const fs::path& name) {
  static const fs::path folder = find_asset_folder();
  fs::path file = folder / name;
  if (!fs::exists(file)) throw std::runtime_error("missing asset: " + file.string());
  return file;
}

fs::path sheet_file(const sheet_info& sheet, const fs::path& name) {
  return asset_file(fs::path("art") / sheet.folder / name);
}

}  // namespace hooplane
