#pragma once

#include <algorithm>
#include <chrono>

#include "engine/calendar.h"

namespace hooplane {

/// Keeps the steps at 35 a second of real time. After a stall it catches up a few steps at most, and then
/// counts on from where it stands.
class pacer {
public:
  using clock = std::chrono::steady_clock;
  static constexpr clock::duration step_length =
      std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / steps_per_second));
  static constexpr int most_caught_up = 3;

  explicit pacer(clock::time_point start) : due_(start) {}

  /// The steps that should run now.
  int steps_due(clock::time_point now) {
    if (now < due_) return 0;
    const auto behind = static_cast<int>((now - due_) / step_length) + 1;
    const int taken = std::min(behind, most_caught_up);
    due_ = behind > most_caught_up ? now + step_length : due_ + taken * step_length;
    return taken;
  }

  /// When the next step falls due.
  clock::time_point next() const { return due_; }

  /// After a pause that should not be caught up, such as a minimised window.
  void restart(clock::time_point now) { due_ = now; }

private:
  clock::time_point due_;
};

}  // namespace hooplane
