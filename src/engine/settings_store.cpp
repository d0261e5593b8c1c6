#include "engine/settings_store.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <vector>

#include "engine/calendar.h"

namespace hooplane {

settings_store::settings_store(const std::string& folder) : path_(folder), folder_(folder) {
  folder_.recover();
}

std::optional<std::int64_t> settings_store::find(const setting_key& where, std::int64_t low,
                                                 std::int64_t high) {
  const std::optional<double> value = open(where.file).contents.number(where.section, where.key);
  if (!value || *value != std::floor(*value)) return std::nullopt;
  if (*value < static_cast<double>(low) || *value > static_cast<double>(high)) return std::nullopt;
  return static_cast<std::int64_t>(*value);
}

std::optional<std::string> settings_store::text(const setting_key& where) {
  return open(where.file).contents.text(where.section, where.key);
}

void settings_store::write(const setting_key& where, std::int64_t value) {
  open_file& file = open(where.file);
  file.changed |= file.contents.set_number(where.section, where.key, static_cast<double>(value));
}

void settings_store::write_text(const setting_key& where, std::string_view value) {
  open_file& file = open(where.file);
  file.changed |= file.contents.set_text(where.section, where.key, value);
}

void settings_store::end_step() {
  steps_since_retry_ = (steps_since_retry_ + 1) % steps_per_second;
  if (!failing_ || steps_since_retry_ == 0) save();
}

void settings_store::flush() { save(); }

settings_store::open_file& settings_store::open(std::string_view name) {
  if (const auto known = files_.find(name); known != files_.end()) return known->second;
  open_file& file = files_[std::string(name)];
  if (!path_.empty()) {
    std::ifstream lines(folder_.source(name), std::ios::binary);
    file.contents = settings_file::parse(lines);
  }
  return file;
}

void settings_store::save() {
  if (path_.empty()) return;
  std::vector<file_draft> changed;
  for (const auto& [name, file] : files_) {
    if (file.changed) changed.push_back({name, file.contents.serialise()});
  }
  const std::error_code error = folder_.replace(changed);
  if (error && !failing_)
    std::cerr << "hooplane: cannot save in " << path_ << ": " << error.message() << '\n';
  failing_ = static_cast<bool>(error);
  if (error) return;
  for (auto& [name, file] : files_) file.changed = false;
}

}  // namespace hooplane
