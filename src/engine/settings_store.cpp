/*
 * Serves settings out of files that are parsed on first use, and passes the changed ones on to be
 * saved. Reads and writes go through open, which caches each file in files_; a write only marks it
 * as changed there. At end_step or flush, take_changes turns the marked files into whole new texts
 * for writer_.
 */
#include "engine/settings_store.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/calendar.h"

namespace hooplane {
namespace {

/// Finishes a save that a stop cut short before anything reads the folder.
save_folder recovered(const std::string& folder, const std::vector<std::string>& files,
                      std::vector<file_draft>& held) {
  save_folder recovering(folder, files);
  held = recovering.recover();
  return recovering;
}

settings_file parsed(std::string_view text) {
  std::istringstream lines{std::string(text)};
  return settings_file::parse(lines);
}

}  // namespace

// names_ and unlanded_ must be declared before writer_: members are made in that order, and
// recovered reads the one and fills the other while writer_ is being made.
settings_store::settings_store(const std::string& folder, std::vector<std::string> files)
    : names_(std::move(files)), folder_(folder, names_), writer_(recovered(folder, names_, unlanded_)) {
  // A save made before a stop that could not land then is held as changed, to land with the next.
  for (const file_draft& file : std::exchange(unlanded_, {}))
    files_[file.name] = {parsed(file.contents), true};
}

std::optional<std::int64_t> settings_store::find(const setting_key& where, std::int64_t low,
                                                 std::int64_t high) {
  const std::optional<double> value = open(where.file).contents.number(where.section, where.key);
  // A fraction or a number out of range is dropped, not rounded or clamped: with 0 to 1, a stored
  // 0.5 or 2 gives nothing.
  if (!value || *value != std::floor(*value)) return std::nullopt;
  if (*value < static_cast<double>(low) || *value > static_cast<double>(high)) return std::nullopt;
  return static_cast<std::int64_t>(*value);
}

std::optional<std::string> settings_store::text(const setting_key& where) {
  return open(where.file).contents.text(where.section, where.key);
}

void settings_store::write(const setting_key& where, std::int64_t value) {
  open_file& file = open(where.file);
  // Or-ing keeps the mark of an earlier write when this one stores the same value again.
  file.changed |= file.contents.set_number(where.section, where.key, static_cast<double>(value));
}

void settings_store::write_text(const setting_key& where, std::string_view value) {
  open_file& file = open(where.file);
  file.changed |= file.contents.set_text(where.section, where.key, value);
}

void settings_store::end_step() {
  steps_since_retry_ = (steps_since_retry_ + 1) % steps_per_second;
  std::vector<file_draft> changed = take_changes();
  if (writer_.failing()) {
    // take_changes has cleared the marks, so the changes must be handed over even between retries,
    // or they would be lost.
    writer_.hand(std::move(changed), steps_since_retry_ == 0);
  } else if (!changed.empty()) {
    writer_.hand(std::move(changed), true);
  }
}

void settings_store::flush() {
  writer_.hand(take_changes(), true);
  writer_.settle();
}

settings_store::open_file& settings_store::open(std::string_view name) {
  if (const auto known = files_.find(name); known != files_.end()) return known->second;
  if (std::ranges::find(names_, name) == names_.end())
    throw std::logic_error("no settings file is named " + std::string(name));
  // Made only after the name check, and unmarked, so that reading alone causes no save; when read
  // gives nothing, the file starts out empty.
  open_file& file = files_[std::string(name)];
  file.contents = parsed(folder_.read(name).value_or(""));
  return file;
}

std::vector<file_draft> settings_store::take_changes() {
  std::vector<file_draft> changed;
  for (auto& [name, file] : files_) {
    if (file.changed) changed.push_back({name, file.contents.serialise()});
    file.changed = false;
  }
  return changed;
}

}  // namespace hooplane
