#include "engine/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace hooplane {

folder_lock::folder_lock(const std::string& folder) {
  if (folder.empty()) return;
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  // The lock is on the folder itself, so that it adds no file, holds however the folder is reached, and is
  // lifted by the system when the process ends however it ends. A folder that cannot be opened cannot be
  // held: a game that played on it could not keep a second one off it once it can be written.
  descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) {
    throw std::runtime_error("cannot open the folder of the saves " + folder + ": " +
                             std::generic_category().message(errno));
  }
  if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
  const int why = errno;
  ::close(std::exchange(descriptor_, -1));
  if (why != EWOULDBLOCK) {
    throw std::runtime_error("cannot lock the folder of the saves " + folder + ": " +
                             std::generic_category().message(why));
  }
  throw std::runtime_error("another copy of the game is already running on the saves in " + folder);
}

folder_lock::~folder_lock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace hooplane
