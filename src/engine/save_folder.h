#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace hooplane {

/// A call by which the saves reach the disk.
enum class disk_call { create, write, sync, rename, remove, sync_folder };

/// One call, with the names in the folder that it takes and, for a write, the bytes.
struct disk_op {
  disk_call call;
  std::string_view name{};
  std::string_view to{};  ///< Where a rename goes.
  std::string_view bytes{};
};

/// Asked before each call to the disk; an error that it gives back stands for that call's own failure. Lets a
/// test fail the disk, stop the process, or record the calls, at any point of a save.
using disk_check = std::function<std::error_code(const disk_op&)>;

/// A file's whole new contents.
struct file_draft {
  std::string name;
  std::string contents;
};

/// A folder whose files change together: the files of one `replace` land all or none, whether the process is
/// killed or the power fails at any moment of it. It touches only the files whose names it is given, and
/// their drafts; the folder may hold other things.
///
/// Each file is first written to a draft of a name of its own and synced. One file then takes its name by a
/// rename; several are named, with the size and digest of each draft, in a list that is renamed into place
/// and synced before the drafts are renamed, and removed after. A list found at the next start is finished
/// then if every draft that it names is as it was written, and thrown away if not; drafts that no list names
/// are thrown away too.
class save_folder {
public:
  /// Names drafts of several files. Hidden, and never the name of a settings file.
  static constexpr std::string_view list_name = ".landing";

  /// With an empty `path` there is no folder, and nothing is written. `files` are the only names it writes.
  save_folder(std::filesystem::path path, std::vector<std::string> files);

  /// Finishes a save that a stop cut short, and clears away drafts that never landed. Gives back the files of
  /// a save that it found made but could not finish, for the caller to hold and save again: a folder in the
  /// way of one of them, or a folder that takes no writes.
  std::vector<file_draft> recover();

  /// A file's contents; nothing if it is missing or is no plain file.
  std::optional<std::string> read(std::string_view name) const;

  /// Replaces the files, all or none. An error leaves every file as it was, or a save that lands at the next
  /// call or the next start.
  std::error_code replace(std::span<const file_draft> files);

  /// Whether a folder stands where the file or the list should be, which no rename can replace.
  bool in_the_way(std::string_view name) const;

  /// The first file, or the list, in whose place a folder stands; empty if none.
  std::string first_in_the_way() const;

  const std::filesystem::path& path() const { return path_; }

  void check_with(disk_check check) { check_ = std::move(check); }

private:
  struct listed_draft {
    std::string draft;
    std::uintmax_t size = 0;
    std::uint64_t digest = 0;
  };

  bool known(std::string_view name) const;
  /// Whether anything stands under the name, of whatever kind.
  bool there(std::string_view name) const;
  /// Whether a file stands under the name itself, not a link nor a folder.
  bool plain_file(std::string_view name) const;
  bool is_own_draft(std::string_view name) const;
  std::optional<std::vector<listed_draft>> read_list() const;
  bool as_written(const listed_draft& entry, std::string_view name) const;
  void clear_drafts() const;
  std::error_code finish();
  std::error_code void_list();
  std::error_code ask(const disk_op& what) const;
  std::error_code write_draft(const std::string& draft, std::string_view contents) const;
  std::error_code rename(const std::string& from, const std::string& to) const;
  std::error_code remove(const std::string& name) const;
  std::error_code sync_folder() const;
  void discard(std::span<const std::string> drafts) const;
  std::string new_draft_name(std::string_view name);

  std::filesystem::path path_;
  std::vector<std::string> files_;
  std::vector<listed_draft> listed_;  ///< The drafts of a list that has yet to be finished.
  bool list_pending_ = false;
  int drafts_made_ = 0;
  disk_check check_;
};

}  // namespace hooplane
