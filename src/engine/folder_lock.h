#pragma once

#include <string>

namespace hooplane {

/// Keeps one game on a folder of saves: a second that asks for it is refused while this lives.
class folder_lock {
public:
  /// Makes the folder if it is missing. Throws, saying why, when another game holds it or it cannot be opened
  /// and locked. An empty `folder` holds nothing.
  explicit folder_lock(const std::string& folder);
  folder_lock(const folder_lock&) = delete;
  folder_lock& operator=(const folder_lock&) = delete;
  ~folder_lock();

private:
  int descriptor_ = -1;
};

}  // namespace hooplane
