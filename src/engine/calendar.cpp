/*
 * Converts a moment to local clock time.
 */
#include "engine/calendar.h"

#include <ctime>

namespace hooplane {

year_time local_year_time(std::chrono::system_clock::time_point moment) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
  std::tm local{};
  localtime_r(&seconds, &local);
  // `tm_yday` counts from 0: 01:00 on 2 January gives 25 * 3600 = 90000.
  return {local.tm_year + 1900,
          ((local.tm_yday * 24 + local.tm_hour) * 60 + local.tm_min) * 60 + local.tm_sec};
}

}  // namespace hooplane
