#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/save_folder.h"
#include "engine/settings_file.h"

namespace hooplane {

struct setting_key {
  std::string_view file;
  std::string_view section;
  std::string_view key;
};

/// A folder of settings files. Each is read once and changed in memory; the files that change in one step are
/// replaced together, whole or not at all.
class settings_store {
public:
  /// With an empty `folder` nothing outlives the store. Finishes a save that a stop cut short, so open a
  /// store only on a folder that no other store is writing.
  explicit settings_store(const std::string& folder);

  /// Nothing unless the key holds a whole number from `low` to `high`.
  std::optional<std::int64_t> find(const setting_key& where, std::int64_t low, std::int64_t high);

  int integer(const setting_key& where, int fallback, int low, int high) {
    return static_cast<int>(find(where, low, high).value_or(fallback));
  }

  bool flag(const setting_key& where, bool fallback) { return integer(where, fallback, 0, 1) == 1; }
  std::optional<std::string> text(const setting_key& where);

  void write(const setting_key& where, std::int64_t value);
  void write_text(const setting_key& where, std::string_view value);

  /// Writes what has changed. A save that failed is reported once, and tried again about once a second with
  /// all that has changed since.
  void end_step();

  /// Writes what has changed, without any such rest.
  void flush();

  /// Whether the last save failed, so that what changed since the last good one is only in memory.
  bool failing() const { return failing_; }

  void check_disk_with(disk_check check) { folder_.check_with(std::move(check)); }

private:
  struct open_file {
    settings_file contents;
    bool changed = false;
  };

  open_file& open(std::string_view name);
  void save();

  std::string path_;
  save_folder folder_;
  std::map<std::string, open_file, std::less<>> files_;
  int steps_since_retry_ = 0;
  bool failing_ = false;
};

}  // namespace hooplane
