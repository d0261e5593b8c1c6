/*
 * Saves the local year and second of the year as the application ends, and on the next start
 * subtracts them from the present. One timer object holds the last exit, and
 * seconds_since_last_exit gives 0 when there is none.
 */
#include "shell/offline_timer.h"

#include "common/object.h"
#include "engine/calendar.h"

namespace hooplane {
namespace {

constexpr setting_key second_key{"zeltime.ini", "zel", "time"};
constexpr setting_key year_key{"zeltime.ini", "zel", "year"};

class time final : public object {
public:
  int elapsed() const {
    if (steps <= settling_steps) return 0;
    const year_time present = now();
    // With an exit at second 31535000 of a 31536000-second year and the present at second 500 of
    // the next, the result is 500 + 31536000 - 31535000 = 1500.
    const int turn_of_year = present.year == last_exit.year ? 0 : seconds_in_year(last_exit.year);
    return present.second + turn_of_year - last_exit.second;
  }

private:
  static constexpr int settling_steps = 10;
  static constexpr int last_year = 9999;

  year_time now() const { return local_year_time(outside().clock.now()); }

  void on_create() override {
    persistent = true;
    last_exit.year = saves().integer(year_key, now().year, 0, last_year);
    // The year has to be read first, because its length bounds the second.
    last_exit.second = saves().integer(second_key, now().second, 0, seconds_in_year(last_exit.year));
  }

  void on_step() override {
    if (steps <= settling_steps) ++steps;
  }

  void on_application_end() override {
    // One reading supplies both values, so they cannot fall on either side of a new year.
    const year_time exit = now();
    saves().write(second_key, exit.second);
    saves().write(year_key, exit.year);
  }

  year_time last_exit;
  int steps = 0;
};

}  // namespace

void start_offline_timer(game_ref game) { game.create<time>(); }

int seconds_since_last_exit(game_ref game) {
  const time* clock = game.first<time>();
  return clock != nullptr ? clock->elapsed() : 0;
}

}  // namespace hooplane
