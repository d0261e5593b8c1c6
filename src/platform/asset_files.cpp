/*
 * Finds the installed assets and checks them in two stages. The first reads the manifest, compares
 * each listed file's size and returns the list; the second takes that list and compares digests on
 * a thread of its own. Damage found by the thread surfaces only when wait() is called, as an
 * exception that names the file.
 */
#include "platform/asset_files.h"

#include <sys/resource.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/digest.h"
#include "platform/sdl.h"

namespace hooplane {
namespace {

namespace fs = std::filesystem;

fs::path find_asset_folder() {
  const sdl::handle<char, SDL_free> base(sdl::require(SDL_GetBasePath(), "find the game's folder"));
  const fs::path installed = (fs::path(base.get()) / HOOPLANE_INSTALLED_ASSETS).lexically_normal();
  return fs::is_directory(installed) ? installed : fs::path(base.get()) / "assets";
}

// The first call looks the folder up and later calls reuse it; a lookup that throws is tried again
// on the next call.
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

std::vector<installed_file> check_install() { return check_install(asset_folder()); }

std::vector<installed_file> check_install(const fs::path& folder) {
  const fs::path manifest = folder / "manifest";
  if (!fs::exists(manifest)) throw missing(manifest);
  // After the heading "files" and a count, a line holds a size, 16 hexadecimal digits, one space
  // and a name that may itself contain spaces: "5 00000000000000ff a b" is a file "a b" of 5 bytes
  // with digest 255.
  std::ifstream lines(manifest);
  std::string heading;
  std::size_t count = 0;
  if (!(lines >> heading >> count) || heading != "files") throw damaged_asset(manifest);
  std::vector<installed_file> files;
  for (std::uintmax_t built = 0; lines >> built;) {
    installed_file file{.path = {}, .size = built};
    std::string sum;
    std::string name;
    if (!(lines >> sum) || sum.size() != 16 || lines.get() != ' ' || !std::getline(lines, name) ||
        name.empty())
      throw damaged_asset(manifest);
    const auto [end, error] = std::from_chars(sum.data(), sum.data() + sum.size(), file.digest, 16);
    if (error != std::errc{} || end != sum.data() + sum.size()) throw damaged_asset(manifest);
    file.path = folder / name;
    std::error_code unreadable;
    const std::uintmax_t size = fs::file_size(file.path, unreadable);
    if (unreadable) throw missing(file.path);
    if (size != file.size) throw damaged_asset(file.path);
    files.push_back(std::move(file));
  }
  // The loop also ends on text that is not a number, so only the end of the file counts as a
  // proper finish; the count catches a manifest cut off between lines.
  if (!lines.eof() || files.size() != count) throw damaged_asset(manifest);
  return files;
}

namespace {

std::optional<fs::path> first_damaged(const std::vector<installed_file>& files) {
  std::vector<char> block(1 << 20);
  for (const installed_file& file : files) {
    std::ifstream bytes(file.path, std::ios::binary);
    digest sum;
    // A short last block fails the read but still leaves bytes to add, hence the test of gcount().
    while (bytes.read(block.data(), static_cast<std::streamsize>(block.size())) || bytes.gcount() > 0)
      sum.add({block.data(), static_cast<std::size_t>(bytes.gcount())});
    // Without eof the file could not be opened or read to its end, which counts as damaged too.
    if (!bytes.eof() || sum.value() != file.digest) return file.path;
  }
  return std::nullopt;
}

}  // namespace

contents_check::contents_check(std::vector<installed_file> files)
    : damaged_(std::async(std::launch::async, [files = std::move(files)] {
        // The logo shows for nearly three seconds and the check takes a few hundredths: it waits until the
        // first pictures are up, and yields to them, so that the launch takes no longer for it.
        constexpr std::chrono::milliseconds first_pictures{500};
        constexpr int patient = 10;
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), patient);
        std::this_thread::sleep_for(first_pictures);
        return first_damaged(files);
      })) {}

// Waits for the thread to finish but drops what it found.
contents_check::~contents_check() {
  if (damaged_.valid()) damaged_.wait();
}

// get() empties the future, so only the first call can report damage and later ones return at
// once.
void contents_check::wait() {
  if (!damaged_.valid()) return;
  if (const std::optional<fs::path> file = damaged_.get()) throw damaged_asset(*file);
}

}  // namespace hooplane
