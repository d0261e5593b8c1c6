#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace hooplane {

/// A call by which the saves reach the disk.
enum class disk_call { create, write, sync, rename, remove, sync_folder };

/// Asked before each call to the disk; an error that it gives back stands for that call's own failure. Lets a
/// test fail the disk, or stop the process, at any point of a save.
using disk_check = std::function<std::error_code(disk_call)>;

/// A file's whole new contents.
struct file_draft {
  std::string name;
  std::string contents;
};

/// A folder whose files change together: the files of one `replace` land all or none, whether the process is
/// killed or the power fails at any moment of it.
///
/// Each file is first written to a draft of a name of its own and synced. One file then takes its name by a
/// rename; several are named in a list that is synced and renamed into place before the drafts are renamed,
/// and removed after. A list found at the next start is finished then, and drafts that no list names are
/// thrown away.
class save_folder {
public:
  /// With an empty `path` there is no folder, and nothing is written.
  explicit save_folder(std::filesystem::path path) : path_(std::move(path)) {}

  /// Finishes a save that a stop cut short, and clears away drafts that never landed. Call it only while no
  /// other store writes to the folder.
  void recover();

  /// Where a file's contents are: in the draft of a save that `recover` could not finish, or in the file.
  std::filesystem::path source(std::string_view name) const;

  /// Replaces the files, all or none. An error leaves every file as it was, or a save that lands at the next
  /// call or the next start.
  std::error_code replace(std::span<const file_draft> files);

  void check_with(disk_check check) { check_ = std::move(check); }

private:
  std::error_code finish();
  std::error_code ask(disk_call what) const;
  std::error_code write_draft(const std::string& draft, std::string_view contents) const;
  std::error_code rename(const std::string& from, const std::string& to) const;
  std::error_code remove(const std::string& name) const;
  std::error_code sync_folder() const;
  void discard(std::span<const std::string> drafts) const;
  std::string new_draft_name(std::string_view name);

  std::filesystem::path path_;
  std::vector<std::string> listed_;  ///< The drafts of a list that has yet to be finished.
  bool list_pending_ = false;
  int drafts_made_ = 0;
  disk_check check_;
};

}  // namespace hooplane
