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
    last_ = behind > most_caught_up ? now : due_ + (taken - 1) * step_length;
    due_ = last_ + step_length;
    return taken;
  }

  /// When the next step falls due.
  clock::time_point next() const { return due_; }

  /// How far `moment` lies past the time of the last step, in steps: from 0 up to 1, where the next is due.
  double ahead(clock::time_point moment) const {
    return std::clamp(std::chrono::duration<double>(moment - last_) / step_length, 0.0, 1.0);
  }

  /// After a pause that should not be caught up, such as a minimised window.
  void restart(clock::time_point now) { due_ = last_ = now; }

private:
  clock::time_point due_;
  clock::time_point last_ = due_;  ///< When the last step that ran fell due.
};

/// Keeps the pictures at the display's rate where presenting does not wait for the display itself.
class picture_pacer {
public:
  using clock = pacer::clock;
  static constexpr int usual_rate = 60;  ///< Hz, for a display that reports none.

  picture_pacer(clock::time_point start, int refresh_rate)
      : period_(std::chrono::duration_cast<clock::duration>(
            std::chrono::duration<double>(1.0 / (refresh_rate > 0 ? refresh_rate : usual_rate)))),
        due_(start) {}

  /// When the next picture falls due. One that is late is due at once, and the count goes on from it.
  clock::time_point next(clock::time_point now) {
    due_ = std::max(due_ + period_, now);
    return due_;
  }

  clock::duration period() const { return period_; }

private:
  clock::duration period_;
  clock::time_point due_;
};

}  // namespace hooplane
