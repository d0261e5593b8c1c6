/*
 * Bakes a sheet into a folder, or copies an earlier result from a cache keyed by what the frames
 * are drawn from. The depfile is written before the cache is consulted, so a cache hit still
 * records which files the sheet depends on. A miss renders into the folder first and then offers
 * that folder to the cache.
 */
#include <unistd.h>

#include "atlas.h"
#include "commands.h"

namespace hooplane::baker {
namespace {

// The running program's own bytes go into the digest, so a baker rebuilt with other code misses
// the old entries even for unchanged art.
std::string cache_key(const painter& sheet) {
  const std::string recipe = read_file("/proc/self/exe") + sheet.text();
  const std::unique_ptr<gchar, releaser<g_free>> digest(g_compute_checksum_for_data(
      G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(recipe.data()), recipe.size()));
  return digest.get();
}

/// Other builds may be reading the cache, so an entry appears whole. Failing to add one only costs time.
void remember(const fs::path& folder, const fs::path& entry) {
  const fs::path draft = entry.string() + '.' + std::to_string(getpid());
  std::error_code failed;
  fs::create_directories(draft, failed);
  if (!failed) fs::copy(folder, draft, failed);
  if (!failed) fs::rename(draft, entry, failed);
  // After a successful rename the draft's name is gone and this does nothing; after a failure it
  // clears the half-made copy.
  fs::remove_all(draft, failed);
}

std::string make_escaped(const fs::path& file) {
  std::string escaped;
  for (const char c : file.string()) escaped += c == ' ' ? "\\ " : std::string(1, c);
  return escaped;
}

}  // namespace

void bake_sheet(const fs::path& file, const fs::path& folder, const fs::path& depfile,
                const fs::path& cache) {
  painter sheet(file);
  std::string rule = make_escaped(folder / "atlas.json") + ": " + make_escaped(file);
  for (const fs::path& library : sheet.libraries()) rule += ' ' + make_escaped(library);
  write_file(depfile, rule + '\n');

  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path entry = cache / cache_key(sheet);
  if (std::error_code unreadable; fs::exists(entry / "atlas.json", unreadable))
    return fs::copy(entry, folder);
  write_atlas(sheet, folder);
  remember(folder, entry);
}

}  // namespace hooplane::baker
