#pragma once

#include <chrono>

namespace hooplane {

inline constexpr int steps_per_second = 35;

/// A moment of local time, in the form in which the settings files keep one.
struct year_time {
  int year = 0;
  int second = 0;  ///< Since the first midnight of the year.
};

year_time local_year_time(std::chrono::system_clock::time_point moment);

constexpr int seconds_in_year(int year) {
  const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  return (leap ? 366 : 365) * 24 * 60 * 60;
}

}  // namespace hooplane
