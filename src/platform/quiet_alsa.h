#pragma once

namespace hooplane {

/// Keeps ALSA's own error lines off stderr while it stands. Without a sound card ALSA prints a block of them
/// as SDL tries to open the device; SDL reports the failure too, and the game says it in one line of its own.
/// Outside it ALSA's errors reach stderr as usual.
class quiet_alsa {
public:
  quiet_alsa();
  quiet_alsa(const quiet_alsa&) = delete;
  quiet_alsa& operator=(const quiet_alsa&) = delete;
  ~quiet_alsa();

private:
  using error_handler = void (*)(const char* file, int line, const char* function, int error,
                                 const char* format, ...);
  using handler_setter = int (*)(error_handler);

  void* library_;  ///< ALSA, which SDL loads on its own, or null where there is none.
  handler_setter set_handler_ = nullptr;
};

}  // namespace hooplane
