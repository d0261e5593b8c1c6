#pragma once

#include <vector>

#include "common/game_ref.h"

namespace hooplane {

/// Sees the field as a player does, and acts by touches alone: it holds and lets go of the first finger in
/// standing quarters, taps with another in walking ones, and holds long balls through to their end ball. In
/// fever it taps the two halves of the screen in turn, and it taps every dodge target clear.
class auto_player {
public:
  /// Gives the touches that the next step is to see.
  void play(game_ref game);

  /// Lifts its fingers.
  void let_go(game_ref game);

private:
  /// Where a ball was seen last, to tell its speed.
  struct sighting {
    handle<actor> ball;
    double x = 0;
  };

  /// A ball on the lane as the player sees it: where it will be after the next step, and its speed.
  struct approach {
    const actor* ball = nullptr;
    double dx = 0;     ///< From the catch point after the next step; positive to the right.
    double speed = 0;  ///< Pixels a step, toward the right when positive.
  };

  void play_rolling_balls(game_ref game, const std::vector<approach>& balls, bool walking);
  void play_long_ball(game_ref game, const std::vector<approach>& heads, const std::vector<approach>& ends);
  /// Whether a rolling ball reaches the catch point before the nearest head.
  static bool arrives_first(const std::vector<approach>& rolling, const std::vector<approach>& heads);
  std::vector<approach> watch(const std::vector<actor*>& balls, double catch_x, double catch_speed);

  /// Fever and dodge targets, with a finger of their own. False when neither calls for a tap.
  bool play_events(game_ref game);
  void tap_in_turn(game_ref game, vec2 at);

  void hold(game_ref game);
  void lift(game_ref game);

  std::vector<sighting> seen_;
  std::vector<sighting> seen_next_;
  double catch_x_ = 0;
  bool holding_ = false;       ///< The first finger is down.
  bool tapping_ = false;       ///< A second finger went down for a tap and goes up next.
  bool on_long_ball_ = false;  ///< The first finger holds a long ball.
  bool event_finger_down_ = false;
  bool right_half_next_ = false;  ///< Which fever area the next tap goes to.
};

}  // namespace hooplane
