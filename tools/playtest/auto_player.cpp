#include "playtest/auto_player.h"

#include <algorithm>
#include <cmath>

#include "common/families.h"
#include "match/balls.h"
#include "shooting/catch_point.h"

namespace hooplane {
namespace {

constexpr int first_finger_slot = 0;
constexpr int tap_finger_slot = 1;
constexpr int event_finger_slot = 2;
constexpr vec2 touch_place{640, 360};

/// How far from the catch point a ball may be judged, and where a shot is safe.
constexpr double reach = 65;
constexpr double safe = 30;

template <class Kind>
std::vector<actor*> on_lane(game_ref game) {
  std::vector<actor*> found;
  for (Kind& each : game.all<Kind>()) {
    if (!each.destroy) found.push_back(&each);
  }
  return found;
}

}  // namespace

std::vector<auto_player::approach> auto_player::watch(const std::vector<actor*>& balls, double catch_x,
                                                      double catch_speed) {
  std::vector<approach> seen;
  for (actor* ball : balls) {
    double speed = 0;
    for (const sighting& before : seen_) {
      if (before.ball.get() == ball) speed = ball->position.x - before.x;
    }
    seen_next_.push_back({handle<actor>(ball), ball->position.x});
    const double relative = speed - catch_speed;
    seen.push_back({ball, ball->position.x + relative - catch_x, relative});
  }
  return seen;
}

void auto_player::play(game_ref game) {
  const target* spot = catch_point(game);
  const game_state& s = game.state();
  if (tapping_) {
    game.touches().release(tap_finger_slot);
    tapping_ = false;
  }
  if (play_events(game)) {
    if (holding_) lift(game);
    seen_.clear();
    return;
  }
  if (!spot || !s.on_court() || s.in_fever() || s.fever_tired || !s.nothing_open()) {
    seen_.clear();
    if (holding_) lift(game);
    return;
  }
  const double catch_speed = spot->position.x - catch_x_;
  catch_x_ = spot->position.x;
  seen_next_.clear();
  const auto rolling = watch(on_lane<ball>(game), spot->position.x, catch_speed);
  const auto heads = watch(on_lane<long_ball_left>(game), spot->position.x, catch_speed);
  const auto ends = watch(on_lane<long_ball>(game), spot->position.x, catch_speed);
  seen_ = seen_next_;

  // Taps have a finger of their own, and go on while the first holds a long ball.
  if (s.walking_quarter()) {
    play_long_ball(game, heads, ends);
    play_rolling_balls(game, rolling, true);
    return;
  }
  // A rolling ball that comes before the head is let go of first; the head is held again after it.
  if (!spot->long_ball_check && arrives_first(rolling, heads)) {
    play_rolling_balls(game, rolling, false);
    return;
  }
  const bool was_on_long_ball = on_long_ball_;
  play_long_ball(game, heads, ends);
  if (!was_on_long_ball && !on_long_ball_) play_rolling_balls(game, rolling, false);
}

bool auto_player::arrives_first(const std::vector<approach>& rolling, const std::vector<approach>& heads) {
  const auto nearest = [](const std::vector<approach>& balls) {
    double best = 1e9;
    for (const approach& each : balls) {
      const bool coming = each.dx * each.speed <= 0 || std::abs(each.dx) <= safe;
      if (coming) best = std::min(best, std::abs(each.dx));
    }
    return best;
  };
  const double ball = nearest(rolling);
  return ball < 1e9 && ball < nearest(heads);
}

// A release is judged where the ball lies once it has moved in the next step, a tap where it lay before: let
// go, or tap, at the step that brings it closest to the catch point.
void auto_player::play_rolling_balls(game_ref game, const std::vector<approach>& balls, bool walking) {
  const auto judged = [walking](const approach& ball) { return walking ? ball.dx - ball.speed : ball.dx; };
  const approach* next = nullptr;
  for (const approach& each : balls) {
    const double dx = judged(each);
    const bool coming = dx * each.speed <= 0 || std::abs(dx) <= safe;
    if (!coming || std::abs(dx) > 12 * std::abs(each.speed) + reach) continue;
    if (!next || std::abs(dx) < std::abs(judged(*next))) next = &each;
  }
  if (!next) {
    if (!walking && !on_long_ball_ && holding_ && balls.empty()) lift(game);
    return;
  }
  const double now = std::abs(judged(*next));
  const bool best = now <= safe && now <= std::abs(judged(*next) + next->speed);
  if (walking) {
    if (best && !tapping_) {
      game.touches().press(tap_finger_slot, touch_place);
      tapping_ = true;
    }
    return;
  }
  if (!holding_) {
    if (now <= 4 * std::abs(next->speed) + reach) hold(game);
    return;
  }
  if (best) lift(game);
}

// The head is caught when it reaches the lowered catch point, and the end ball let go of as it passes.
void auto_player::play_long_ball(game_ref game, const std::vector<approach>& heads,
                                 const std::vector<approach>& ends) {
  if (on_long_ball_ && !holding_ && !catch_point(game)->long_ball_check) on_long_ball_ = false;
  if (on_long_ball_) {
    if (ends.empty()) {
      if (heads.empty() && !catch_point(game)->long_ball_check) {
        on_long_ball_ = false;
      }
      return;
    }
    const approach& end_ball = ends.front();
    const double now = std::abs(end_ball.dx);
    const double later = std::abs(end_ball.dx + end_ball.speed);
    if (now <= safe && now <= later) {
      lift(game);
      on_long_ball_ = false;
    }
    return;
  }
  // In a walking quarter the press is a tap as well, and a miss unless the head is already near.
  const bool walking = game.state().walking_quarter();
  for (const approach& head : heads) {
    const bool coming = head.dx * head.speed <= 0;
    const double lead = walking ? 0 : 6 * std::abs(head.speed);
    if (coming && std::abs(head.dx - head.speed) <= lead + 90) {
      if (!holding_) hold(game);
      on_long_ball_ = true;
      return;
    }
  }
}

// Fever counts a press inside either area, so a finger goes down on one step and up on the next.
bool auto_player::play_events(game_ref game) {
  const game_state& s = game.state();
  if (s.nothing_open() && s.alive()) {
    if (s.in_fever()) {
      const vec2 area{right_half_next_ ? scene_size.x - 150 : 150, 580};
      if (!event_finger_down_) right_half_next_ = !right_half_next_;
      tap_in_turn(game, area);
      return true;
    }
    for (const actor& dodge : game.all<dodge_target_p>()) {
      if (!dodge.visible) continue;
      tap_in_turn(game, dodge.position);
      return true;
    }
  }
  if (event_finger_down_) {
    game.touches().release(event_finger_slot);
    event_finger_down_ = false;
  }
  return false;
}

void auto_player::tap_in_turn(game_ref game, vec2 at) {
  if (event_finger_down_) {
    game.touches().release(event_finger_slot);
  } else {
    game.touches().press(event_finger_slot, at);
  }
  event_finger_down_ = !event_finger_down_;
}

void auto_player::hold(game_ref game) {
  game.touches().press(first_finger_slot, touch_place);
  holding_ = true;
}

void auto_player::lift(game_ref game) {
  game.touches().release(first_finger_slot);
  holding_ = false;
}

void auto_player::let_go(game_ref game) {
  if (holding_) lift(game);
  if (tapping_) game.touches().release(tap_finger_slot);
  tapping_ = false;
  if (event_finger_down_) game.touches().release(event_finger_slot);
  event_finger_down_ = false;
  on_long_ball_ = false;
  seen_.clear();
}

}  // namespace hooplane
