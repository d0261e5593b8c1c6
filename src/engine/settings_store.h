#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/save_folder.h"
#include "engine/save_writer.h"
#include "engine/settings_file.h"

namespace hooplane {

struct setting_key {
  std::string_view file;
  std::string_view section;
  std::string_view key;
};

/// A folder of settings files. Each is read once and changed in memory; the files that change in one step are
/// replaced together, whole or not at all, by a writer of their own, so that the step never waits on the
/// disk.
class settings_store {
public:
  /// With an empty `folder` nothing outlives the store. `files` are the names of every file that it may read
  /// and write; it touches nothing else in the folder. Finishes a save that a stop cut short, so open one
  /// store only on a folder, while no other runs on it.
  settings_store(const std::string& folder, std::vector<std::string> files);

  /// Nothing unless the key holds a whole number from `low` to `high`.
  std::optional<std::int64_t> find(const setting_key& where, std::int64_t low, std::int64_t high);

  int integer(const setting_key& where, int fallback, int low, int high) {
    return static_cast<int>(find(where, low, high).value_or(fallback));
  }

  bool flag(const setting_key& where, bool fallback) { return integer(where, fallback, 0, 1) == 1; }
  std::optional<std::string> text(const setting_key& where);

  void write(const setting_key& where, std::int64_t value);
  void write_text(const setting_key& where, std::string_view value);

  /// Hands what has changed to the writer. A save that failed is reported once, and tried again about once a
  /// second with all that has changed since.
  void end_step();

  /// Writes what has changed, and waits until it is on the disk for good or the disk has refused it.
  void flush();

  /// Waits until the saves handed to the writer so far are on the disk, or refused.
  void settle() { writer_.settle(); }

  /// Whether the last save failed, so that what changed since the last good one is only in memory.
  bool failing() const { return writer_.failing(); }

  /// The path of a folder that stands in the place of a save; empty if none does.
  std::string in_the_way() const { return writer_.in_the_way(); }

  void check_disk_with(disk_check check) { writer_.check_with(std::move(check)); }

private:
  struct open_file {
    settings_file contents;
    bool changed = false;
  };

  open_file& open(std::string_view name);
  std::vector<file_draft> take_changes();

  std::map<std::string, open_file, std::less<>> files_;
  std::vector<std::string> names_;
  save_folder folder_;                ///< Reads only; the writer owns a copy that writes.
  std::vector<file_draft> unlanded_;  ///< Only while the store is made.
  save_writer writer_;
  int steps_since_retry_ = 0;
};

}  // namespace hooplane
