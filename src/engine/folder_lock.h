#pragma once

#include <string>

namespace hooplane {

/// Keeps one game on a folder of saves: a second that asks for it is refused while this lives.
class folder_lock {
public:
  /// Throws, saying so, when another game holds the folder. An empty `folder` holds nothing.
  explicit folder_lock(const std::string& folder);
  folder_lock(const folder_lock&) = delete;
  folder_lock& operator=(const folder_lock&) = delete;
  ~folder_lock();

private:
  int descriptor_ = -1;
};

}  // namespace hooplane
