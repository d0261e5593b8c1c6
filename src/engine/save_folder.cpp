#include "engine/save_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace hooplane {
namespace {

namespace fs = std::filesystem;

/// Names the drafts of a save of several files. Hidden, and never the name of a settings file.
constexpr std::string_view list_name = ".landing";

/// Comes between a file's name and what makes its draft's name unique.
constexpr std::string_view draft_mark = ".new-";

/// The one draft name of earlier versions, which may still lie in an old folder.
constexpr std::string_view old_draft_end = ".new";

std::error_code last_error() { return {errno, std::generic_category()}; }

std::string landed_name(std::string_view draft) {
  return std::string(draft.substr(0, draft.rfind(draft_mark)));
}

bool is_draft(std::string_view name) {
  return name.find(draft_mark) != std::string_view::npos || name.ends_with(old_draft_end);
}

std::error_code write_all(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return last_error();
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

std::string joined(std::span<const std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

std::vector<std::string> read_lines(const fs::path& path) {
  std::vector<std::string> lines;
  std::ifstream file(path, std::ios::binary);
  for (std::string line; std::getline(file, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

}  // namespace

void save_folder::recover() {
  if (path_.empty()) return;
  std::error_code missing;
  list_pending_ = fs::exists(path_ / list_name, missing);
  if (list_pending_) listed_ = read_lines(path_ / list_name);
  if (finish()) return;

  std::error_code unreadable;
  for (const auto& entry : fs::directory_iterator(path_, unreadable)) {
    const std::string name = entry.path().filename().string();
    if (is_draft(name)) remove(name);
  }
}

fs::path save_folder::source(std::string_view name) const {
  if (list_pending_) {
    for (const std::string& draft : listed_) {
      std::error_code missing;
      if (landed_name(draft) == name && fs::exists(path_ / draft, missing)) return path_ / draft;
    }
  }
  return path_ / name;
}

std::error_code save_folder::replace(std::span<const file_draft> files) {
  if (path_.empty() || files.empty()) return {};
  if (const std::error_code unfinished = finish()) return unfinished;
  std::error_code error;
  fs::create_directories(path_, error);
  if (error) return error;

  std::vector<std::string> drafts;
  for (const file_draft& file : files) {
    std::string draft = new_draft_name(file.name);
    if ((error = write_draft(draft, file.contents))) {
      discard(drafts);
      return error;
    }
    drafts.push_back(std::move(draft));
  }

  if (drafts.size() == 1) {
    if ((error = rename(drafts.front(), files.front().name))) {
      discard(drafts);
      return error;
    }
    return sync_folder();
  }

  const std::string list_draft = new_draft_name(list_name);
  if ((error = write_draft(list_draft, joined(drafts)))) {
    discard(drafts);
    return error;
  }
  // The drafts' names are on the disk before the list that names them: a list whose draft a power cut lost
  // would take that file for one already landed.
  if ((error = sync_folder()) || (error = rename(list_draft, std::string(list_name)))) {
    drafts.push_back(list_draft);
    discard(drafts);
    return error;
  }
  // From here on the save is made: it lands now, at the next call, or at the next start.
  listed_ = std::move(drafts);
  list_pending_ = true;
  return finish();
}

std::error_code save_folder::finish() {
  if (!list_pending_) return {};
  // The list is on the disk before any file is replaced, and the renames are before it goes.
  if (const std::error_code error = sync_folder()) return error;
  for (const std::string& draft : listed_) {
    std::error_code missing;
    if (!fs::exists(path_ / draft, missing)) continue;
    if (const std::error_code error = rename(draft, landed_name(draft))) return error;
  }
  if (const std::error_code error = sync_folder()) return error;
  // A list that is gone was finished by another store on the folder, one that found the same cut-short save
  // at its start.
  if (const std::error_code error = remove(std::string(list_name));
      error && error != std::errc::no_such_file_or_directory)
    return error;
  list_pending_ = false;
  listed_.clear();
  return {};
}

std::error_code save_folder::ask(disk_call what) const { return check_ ? check_(what) : std::error_code{}; }

std::error_code save_folder::write_draft(const std::string& draft, std::string_view contents) const {
  if (const std::error_code refused = ask(disk_call::create)) return refused;
  const int descriptor = ::open((path_ / draft).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (descriptor < 0) return last_error();
  std::error_code error = ask(disk_call::write);
  if (!error) error = write_all(descriptor, contents);
  if (!error) error = ask(disk_call::sync);
  if (!error && ::fsync(descriptor) != 0) error = last_error();
  if (::close(descriptor) != 0 && !error) error = last_error();
  if (error) ::unlink((path_ / draft).c_str());
  return error;
}

std::error_code save_folder::rename(const std::string& from, const std::string& to) const {
  if (const std::error_code refused = ask(disk_call::rename)) return refused;
  return ::rename((path_ / from).c_str(), (path_ / to).c_str()) == 0 ? std::error_code{} : last_error();
}

std::error_code save_folder::remove(const std::string& name) const {
  if (const std::error_code refused = ask(disk_call::remove)) return refused;
  return ::unlink((path_ / name).c_str()) == 0 ? std::error_code{} : last_error();
}

std::error_code save_folder::sync_folder() const {
  if (const std::error_code refused = ask(disk_call::sync_folder)) return refused;
  const int descriptor = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return last_error();
  std::error_code error = ::fsync(descriptor) == 0 ? std::error_code{} : last_error();
  if (::close(descriptor) != 0 && !error) error = last_error();
  return error;
}

void save_folder::discard(std::span<const std::string> drafts) const {
  for (const std::string& draft : drafts) ::unlink((path_ / draft).c_str());
}

std::string save_folder::new_draft_name(std::string_view name) {
  // Drafts are created anew, never truncated, so a name that is somehow taken fails the save instead of
  // spoiling another's draft.
  return std::string(name) + std::string(draft_mark) + std::to_string(::getpid()) + "-" +
         std::to_string(drafts_made_++);
}

}  // namespace hooplane
