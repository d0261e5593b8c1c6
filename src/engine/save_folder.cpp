#include "engine/save_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <set>

#include "engine/digest.h"

namespace hooplane {
namespace {

namespace fs = std::filesystem;

/// Comes between a file's name and the two numbers that make its draft's name unique.
constexpr std::string_view draft_mark = ".new-";

/// The one draft name of earlier versions, which may still lie in an old folder.
constexpr std::string_view old_draft_end = ".new";

std::error_code last_error() { return {errno, std::generic_category()}; }

std::string landed_name(std::string_view draft) {
  return std::string(draft.substr(0, draft.rfind(draft_mark)));
}

bool all_digits(std::string_view text) {
  return !text.empty() &&
         std::ranges::all_of(text, [](char letter) { return letter >= '0' && letter <= '9'; });
}

/// What follows the mark in a draft's name: a process and a count.
bool is_draft_end(std::string_view end) {
  const std::size_t dash = end.find('-');
  return dash != end.npos && all_digits(end.substr(0, dash)) && all_digits(end.substr(dash + 1));
}

std::error_code write_all(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return last_error();
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

template <class Number>
std::optional<Number> number_in(std::string_view text, int base) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

save_folder::save_folder(fs::path path, std::vector<std::string> files)
    : path_(std::move(path)), files_(std::move(files)) {}

std::vector<file_draft> save_folder::recover() {
  if (path_.empty()) return {};
  std::vector<file_draft> held;
  if (const std::optional<std::vector<listed_draft>> entries = read_list()) {
    // A draft that is still there must be a plain file as it was written, since it is what lands; only a
    // draft that is gone may have landed already, and then its file must hold what it held.
    const bool whole = std::ranges::all_of(*entries, [&](const listed_draft& entry) {
      if (there(entry.draft)) return plain_file(entry.draft) && as_written(entry, entry.draft);
      return as_written(entry, landed_name(entry.draft));
    });
    if (whole) {
      listed_ = *entries;
      list_pending_ = true;
      for (const listed_draft& entry : listed_) {
        const std::string name = landed_name(entry.draft);
        held.push_back({name, read(entry.draft).value_or(read(name).value_or(""))});
      }
      if (finish()) {
        // A list that is still pending names drafts that must stay.
        if (list_pending_) return held;
        clear_drafts();
        return held;
      }
      held.clear();
    } else {
      // Written by no save of ours, or spoilt since: nothing that it names is touched.
      remove(std::string(list_name));
    }
  } else if (std::error_code missing; fs::is_regular_file(path_ / list_name, missing)) {
    remove(std::string(list_name));
  }
  clear_drafts();
  return held;
}

std::optional<std::string> save_folder::read(std::string_view name) const {
  if (path_.empty()) return std::nullopt;
  // Never waits on a pipe, nor reads a folder or a device that stands in a file's place.
  const int descriptor = ::open((path_ / name).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  struct stat about {};
  std::optional<std::string> contents;
  if (::fstat(descriptor, &about) == 0 && S_ISREG(about.st_mode)) {
    contents.emplace();
    std::array<char, 1 << 16> block{};
    for (ssize_t got = 0; (got = ::read(descriptor, block.data(), block.size())) != 0;) {
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        contents.reset();
        break;
      }
      contents->append(block.data(), static_cast<std::size_t>(got));
    }
  }
  ::close(descriptor);
  return contents;
}

std::error_code save_folder::replace(std::span<const file_draft> files) {
  if (path_.empty() || files.empty()) return {};
  if (const std::error_code unfinished = finish()) return unfinished;
  std::error_code error;
  fs::create_directories(path_, error);
  if (error) return error;
  const auto blocked = [&](const file_draft& file) { return in_the_way(file.name); };
  if (std::ranges::any_of(files, blocked) || (files.size() > 1 && in_the_way(list_name)))
    return std::make_error_code(std::errc::is_a_directory);

  std::vector<std::string> drafts;
  std::vector<listed_draft> entries;
  for (const file_draft& file : files) {
    std::string draft = new_draft_name(file.name);
    if ((error = write_draft(draft, file.contents))) {
      discard(drafts);
      return error;
    }
    entries.push_back({draft, file.contents.size(), digest::of(file.contents)});
    drafts.push_back(std::move(draft));
  }

  if (drafts.size() == 1) {
    if ((error = rename(drafts.front(), files.front().name))) {
      discard(drafts);
      return error;
    }
    return sync_folder();
  }

  std::string list;
  for (const listed_draft& entry : entries)
    list += entry.draft + ' ' + std::to_string(entry.size) + ' ' + hex(entry.digest) + '\n';
  const std::string list_draft = new_draft_name(list_name);
  if ((error = write_draft(list_draft, list))) {
    discard(drafts);
    return error;
  }
  // A power cut may lose the name of a draft while the list that names it lands: the list then finds that
  // draft neither in its place nor landed, and is thrown away whole.
  if ((error = rename(list_draft, std::string(list_name)))) {
    drafts.push_back(list_draft);
    discard(drafts);
    return error;
  }
  // From here on the save is made: it lands now, at the next call, or at the next start.
  listed_ = std::move(entries);
  list_pending_ = true;
  return finish();
}

bool save_folder::in_the_way(std::string_view name) const {
  struct stat about {};
  return ::lstat((path_ / name).c_str(), &about) == 0 && S_ISDIR(about.st_mode);
}

bool save_folder::there(std::string_view name) const {
  struct stat about {};
  return ::lstat((path_ / name).c_str(), &about) == 0;
}

bool save_folder::plain_file(std::string_view name) const {
  struct stat about {};
  return ::lstat((path_ / name).c_str(), &about) == 0 && S_ISREG(about.st_mode);
}

std::string save_folder::first_in_the_way() const {
  if (path_.empty()) return {};
  for (const std::string& file : files_) {
    if (in_the_way(file)) return (path_ / file).string();
  }
  return in_the_way(list_name) ? (path_ / list_name).string() : std::string();
}

bool save_folder::known(std::string_view name) const {
  return std::ranges::find(files_, name) != files_.end();
}

bool save_folder::is_own_draft(std::string_view name) const {
  if (name.ends_with(old_draft_end)) return known(name.substr(0, name.size() - old_draft_end.size()));
  const std::size_t mark = name.rfind(draft_mark);
  if (mark == name.npos || !is_draft_end(name.substr(mark + draft_mark.size()))) return false;
  const std::string_view file = name.substr(0, mark);
  return known(file) || file == list_name;
}

std::optional<std::vector<save_folder::listed_draft>> save_folder::read_list() const {
  const std::optional<std::string> text = read(list_name);
  if (!text || text->empty() || !text->ends_with('\n')) return std::nullopt;
  std::vector<listed_draft> entries;
  std::set<std::string> landing;
  for (std::string_view rest = *text; !rest.empty();) {
    const std::string_view line = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(line.size() + 1);
    const std::size_t first = line.find(' ');
    const std::size_t second = line.find(' ', first == line.npos ? first : first + 1);
    if (second == line.npos) return std::nullopt;
    const std::string_view draft = line.substr(0, first);
    const auto size = number_in<std::uintmax_t>(line.substr(first + 1, second - first - 1), 10);
    const auto sum = number_in<std::uint64_t>(line.substr(second + 1), 16);
    // Only drafts of the folder's own files, in the folder itself: a name read from the disk never leads
    // anywhere else.
    if (!size || !sum || !is_own_draft(draft) || draft.ends_with(old_draft_end)) return std::nullopt;
    const std::string file = landed_name(draft);
    if (!known(file) || !landing.insert(file).second) return std::nullopt;
    entries.push_back({std::string(draft), *size, *sum});
  }
  return entries;
}

bool save_folder::as_written(const listed_draft& entry, std::string_view name) const {
  const std::optional<std::string> contents = read(name);
  return contents && contents->size() == entry.size && digest::of(*contents) == entry.digest;
}

void save_folder::clear_drafts() const {
  std::error_code unreadable;
  for (const auto& found : fs::directory_iterator(path_, unreadable)) {
    const std::string name = found.path().filename().string();
    if (is_own_draft(name)) remove(name);
  }
}

std::error_code save_folder::finish() {
  if (!list_pending_) return {};
  bool untouched = true;
  bool blocked = false;
  for (const listed_draft& entry : listed_) {
    if (!there(entry.draft)) untouched = false;
    blocked |= in_the_way(landed_name(entry.draft));
  }
  if (blocked) {
    // Nothing has landed yet, so the files stay as they were before the save, which its maker still holds.
    if (untouched) void_list();
    return std::make_error_code(std::errc::is_a_directory);
  }
  // The list is on the disk before any file is replaced, and the renames are before it goes.
  if (const std::error_code error = sync_folder()) return error;
  for (const listed_draft& entry : listed_) {
    std::error_code missing;
    if (!fs::exists(path_ / entry.draft, missing)) continue;
    if (const std::error_code error = rename(entry.draft, landed_name(entry.draft))) return error;
  }
  if (const std::error_code error = sync_folder()) return error;
  // The files have landed for good, whether the list goes now or is found finished at the next start. A list
  // that is gone was removed by someone else, and that is said.
  list_pending_ = false;
  listed_.clear();
  return remove(std::string(list_name));
}

std::error_code save_folder::void_list() {
  if (const std::error_code error = remove(std::string(list_name))) return error;
  for (const listed_draft& entry : listed_) remove(entry.draft);
  list_pending_ = false;
  listed_.clear();
  return {};
}

std::error_code save_folder::ask(const disk_op& what) const {
  return check_ ? check_(what) : std::error_code{};
}

std::error_code save_folder::write_draft(const std::string& draft, std::string_view contents) const {
  if (const std::error_code refused = ask({.call = disk_call::create, .name = draft})) return refused;
  const int descriptor = ::open((path_ / draft).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (descriptor < 0) return last_error();
  std::error_code error = ask({.call = disk_call::write, .name = draft, .bytes = contents});
  if (!error) error = write_all(descriptor, contents);
  if (!error) error = ask({.call = disk_call::sync, .name = draft});
  if (!error && ::fsync(descriptor) != 0) error = last_error();
  if (::close(descriptor) != 0 && !error) error = last_error();
  if (error) ::unlink((path_ / draft).c_str());
  return error;
}

std::error_code save_folder::rename(const std::string& from, const std::string& to) const {
  if (const std::error_code refused = ask({.call = disk_call::rename, .name = from, .to = to}))
    return refused;
  return ::rename((path_ / from).c_str(), (path_ / to).c_str()) == 0 ? std::error_code{} : last_error();
}

std::error_code save_folder::remove(const std::string& name) const {
  if (const std::error_code refused = ask({.call = disk_call::remove, .name = name})) return refused;
  return ::unlink((path_ / name).c_str()) == 0 ? std::error_code{} : last_error();
}

std::error_code save_folder::sync_folder() const {
  if (const std::error_code refused = ask({.call = disk_call::sync_folder})) return refused;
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
