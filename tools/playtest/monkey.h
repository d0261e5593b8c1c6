#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "playtest/playtest.h"

namespace hooplane {

struct monkey_options {
  std::uint64_t seed = 1;
  std::string saves;  ///< A folder that this monkey alone uses.
  bool online = true;
  bool late_save = false;  ///< Starts from the saves of a player far into the game.
};

/// Plays like a restless child: random fingers and back keys, spells of the built-in player, videos finished
/// or skipped, and a relaunch whenever the game quits. It checks the rules that no touch may break.
class monkey {
public:
  explicit monkey(const monkey_options& options);

  /// Plays on for this many steps, and then finds the way back to a menu. Faults found so far stay listed.
  void play(long steps);

  const std::vector<std::string>& faults() const { return faults_; }
  long steps_taken() const { return steps_; }
  int launches() const { return launches_; }
  const playtest& run() const { return *run_; }

private:
  void launch();
  void act();
  void take_step();
  void check();
  void check_health_out();
  void tap_card();
  void check_card();
  void touch(touch_event::kind what, int finger, vec2 at = {}) { run_->router.take({what, finger, at}); }
  bool find_the_menu();
  void fault(const std::string& what);

  int roll(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
  vec2 anywhere() { return {double(roll(0, 1279)), double(roll(0, 719))}; }
  /// Anywhere, or on something that takes touches, as a player aims at buttons.
  vec2 somewhere();
  void follow_up();

  monkey_options options_;
  std::mt19937_64 random_;
  std::optional<playtest> run_;
  std::vector<std::string> faults_;
  std::vector<int> held_;  ///< Steps left to hold, by finger.
  long steps_ = 0;
  int launches_ = 0;
  int auto_left_ = 0;
  int follow_up_ = 0;    ///< Steps until a second finger taps, or 0.
  int still_steps_ = 0;  ///< Steps of a run with nothing open in which nothing advanced.
  double last_clock_ = 0;
  int stuck_steps_ = 0;    ///< Steps with the modal flag up and nothing open.
  std::string last_open_;  ///< What was open when last something was.

  int health_out_steps_ = 0;  ///< Steps of a health out, free to go on, that came to nothing yet.
  int card_hold_ = 0;         ///< Steps left to hold the finger on a card.
  bool card_press_on_close_ = false;
  int card_age_ = 0;          ///< Of the card that showed in the last step.
  int card_close_taps_ = 0;   ///< Taps on the close button of the card that shows.
  int card_stuck_steps_ = 0;  ///< Steps of that card since the first of those taps.
};

}  // namespace hooplane
