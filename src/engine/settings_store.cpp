#include "engine/settings_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/calendar.h"

namespace hooplane {
namespace {

namespace fs = std::filesystem;

std::error_code last_error() { return {errno, std::generic_category()}; }

std::error_code write_all(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return last_error();
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return ::fsync(descriptor) == 0 ? std::error_code{} : last_error();
}

/// The new contents are on the disk before they take the old file's name.
std::error_code replace_file(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  if (error) return error;

  const fs::path draft = fs::path(path) += ".new";
  const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (descriptor < 0) return last_error();
  error = write_all(descriptor, bytes);
  if (::close(descriptor) != 0 && !error) error = last_error();
  if (!error) fs::rename(draft, path, error);
  if (error) ::unlink(draft.c_str());
  return error;
}

}  // namespace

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
  for (auto& [name, file] : files_) {
    if (!file.failing || steps_since_retry_ == 0) save(name, file);
  }
}

void settings_store::flush() {
  for (auto& [name, file] : files_) save(name, file);
}

settings_store::open_file& settings_store::open(std::string_view name) {
  if (const auto known = files_.find(name); known != files_.end()) return known->second;
  open_file& file = files_[std::string(name)];
  if (!folder_.empty()) {
    std::ifstream lines(fs::path(folder_) / name, std::ios::binary);
    file.contents = settings_file::parse(lines);
  }
  return file;
}

void settings_store::save(const std::string& name, open_file& file) {
  if (!file.changed || folder_.empty()) return;
  const fs::path path = fs::path(folder_) / name;
  const std::error_code error = replace_file(path, file.contents.serialise());
  if (error && !file.failing)
    std::cerr << "hooplane: cannot save " << path.string() << ": " << error.message() << '\n';
  file.changed = file.failing = static_cast<bool>(error);
}

}  // namespace hooplane
