#include "platform/asset_files.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/sdl.h"

namespace hooplane {
namespace {

namespace fs = std::filesystem;

fs::path find_asset_folder() {
  const sdl::handle<char, SDL_free> base(sdl::require(SDL_GetBasePath(), "find the game's folder"));
  const fs::path installed = (fs::path(base.get()) / HOOPLANE_INSTALLED_ASSETS).lexically_normal();
  return fs::is_directory(installed) ? installed : fs::path(base.get()) / "assets";
}

const fs::path& asset_folder() {
  static const fs::path folder = find_asset_folder();
  return folder;
}

std::runtime_error missing(const fs::path& file) {
  return std::runtime_error("missing asset: " + file.string());
}

}  // namespace

std::runtime_error damaged_asset(const fs::path& file) {
  return std::runtime_error("damaged asset: " + file.string());
}

fs::path asset_file(const fs::path& name) {
  fs::path file = asset_folder() / name;
  if (!fs::exists(file)) throw missing(file);
  return file;
}

fs::path sheet_file(const sheet_info& sheet, const fs::path& name) {
  return asset_file(fs::path("art") / sheet.folder / name);
}

void check_install() {
  const fs::path manifest = asset_file("manifest");
  std::ifstream lines(manifest);
  std::string heading;
  std::size_t count = 0;
  if (!(lines >> heading >> count) || heading != "files") throw damaged_asset(manifest);
  std::size_t listed = 0;
  for (std::uintmax_t built = 0; lines >> built;) {
    std::string name;
    if (lines.get() != ' ' || !std::getline(lines, name) || name.empty()) throw damaged_asset(manifest);
    const fs::path file = asset_folder() / name;
    std::error_code unreadable;
    const std::uintmax_t size = fs::file_size(file, unreadable);
    if (unreadable) throw missing(file);
    if (size != built) throw damaged_asset(file);
    ++listed;
  }
  if (!lines.eof() || listed != count) throw damaged_asset(manifest);
}

}  // namespace hooplane
