#include "playtest/auto_player.h"

#include <algorithm>
#include <cmath>

#include "match/balls.h"
#include "shooting/catch_point.h"

namespace hooplane {
namespace {

constexpr int first_finger_slot = 0;
constexpr int tap_finger_slot = 1;
constexpr vec2 touch_place{640, 360};

/// How far from the catch point a ball may be judged, and where a shot is safe.
constexpr double reach = 65;
constexpr double safe = 30;

template <class Kind>
std::vector<const actor*> on_lane(game_ref game) {
  std::vector<const actor*> found;
  for (const Kind& each : game.all<Kind>()) {
    if (!each.destroy) found.push_back(&each);
  }
  return found;
}

}  // namespace

std::vector<auto_player::approach> auto_player::watch(game_ref, const std::vector<const actor*>& balls,
                                                      double catch_x, double catch_speed) {
  std::vector<approach> seen;
  for (const actor* ball : balls) {
    double speed = 0;
    for (const sighting& before : seen_) {
      if (before.ball.get() == ball) speed = ball->position.x - before.x;
    }
    seen_next_.push_back({handle<actor>(const_cast<actor*>(ball)), ball->position.x});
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
  if (!spot || !s.on_court() || s.in_fever() || s.fever_tired || !s.nothing_open()) {
    seen_.clear();
    if (holding_ && (!spot || s.in_fever() || !s.nothing_open() || s.fever_tired)) lift(game);
    return;
  }
  const double catch_speed = spot->position.x - catch_x_;
  catch_x_ = spot->position.x;
  seen_next_.clear();
  const auto rolling = watch(game, on_lane<ball>(game), spot->position.x, catch_speed);
  const auto heads = watch(game, on_lane<long_ball_left>(game), spot->position.x, catch_speed);
  const auto ends = watch(game, on_lane<long_ball>(game), spot->position.x, catch_speed);
  seen_ = seen_next_;

  const bool was_on_long_ball = on_long_ball_;
  play_long_ball(game, heads, ends);
  if (!was_on_long_ball && !on_long_ball_) play_rolling_balls(game, rolling, s.walking_quarter());
}

// A ball is judged where it lies at the end of the next step: let go, or tap, at the step that brings it
// closest to the catch point.
void auto_player::play_rolling_balls(game_ref game, const std::vector<approach>& balls, bool walking) {
  const approach* next = nullptr;
  for (const approach& each : balls) {
    const bool coming = each.dx * each.speed <= 0 || std::abs(each.dx) <= safe;
    if (!coming || std::abs(each.dx) > 12 * std::abs(each.speed) + reach) continue;
    if (!next || std::abs(each.dx) < std::abs(next->dx)) next = &each;
  }
  if (!next) {
    if (holding_ && balls.empty()) lift(game);
    return;
  }
  const double now = std::abs(next->dx);
  const double later = std::abs(next->dx + next->speed);
  const bool best = now <= safe && now <= later;
  if (walking) {
    // A tap is judged before the ball moves: it lies at dx less one step.
    const double before = std::abs(next->dx - next->speed);
    if (before <= safe && before <= now && !tapping_) {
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
  for (const approach& head : heads) {
    const bool coming = head.dx * head.speed <= 0;
    if (coming && std::abs(head.dx) <= 6 * std::abs(head.speed) + reach) {
      if (!holding_) hold(game);
      on_long_ball_ = true;
      return;
    }
  }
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
  on_long_ball_ = false;
  seen_.clear();
}

}  // namespace hooplane
