#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/save_folder.h"

namespace hooplane {

/// Lands a folder's saves in the order they were made, on a thread of its own, so that no step waits on the
/// disk. The files handed over together land together; a save that cannot land yet is held, with all that is
/// handed over later of the same files, until a later try lands it.
class save_writer {
public:
  explicit save_writer(save_folder folder);
  save_writer(const save_writer&) = delete;
  save_writer& operator=(const save_writer&) = delete;

  /// Lands what it holds, as far as the disk lets it, before it goes.
  ~save_writer();

  /// With `now`, tries at once; else the files wait for the next try.
  void hand(std::vector<file_draft> files, bool now);
  void try_again();

  /// Waits until every try that was asked for is over: what was handed over is then on the disk for good, or
  /// held because the disk refused it.
  void settle();

  /// Whether the last try left anything held, or a folder stands in the place of a file.
  bool failing() const;

  /// The path of a folder that stands in the place of a file or of the list; empty if none does.
  std::string in_the_way() const;

  void check_with(disk_check check);

private:
  struct shared;
  std::shared_ptr<shared> shared_;
};

}  // namespace hooplane
