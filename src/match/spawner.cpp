/*
 * Feeds balls into the lane from a timer that is re-armed after most polls. The poll first decides
 * whether a ball may come now, then hands over to a long or a rolling ball, which picks side, kind
 * and healing by dice and sets the next gap. Rolling balls come in bursts counted down in
 * ball_patern, and may ask for a long ball next through long_ball_create.
 */
#include <algorithm>

#include "match/balls.h"
#include "match/controller.h"

namespace hooplane {
namespace {

constexpr int fever_poll = 14;
constexpr int retry_rolling = 2;
constexpr double spawn_distance = 1400;

/// The part of the lane just beyond each edge that a long ball's body must have left before the next ball.
rect spawn_zone(const game_state& state, int extra, lane_side side) {
  // With an extra of 200 and a ball_speed of 20 the reach is 400, so the right zone spans x 1590
  // to 1900 and the left one mirrors it. A new ball starts at 1400 plus the same reach, 1800,
  // inside the zone, so the two sums must change together.
  const double reach = extra + 10.0 * state.ball_speed;
  const double near = 1190 + reach;
  const double far = 1500 + reach;
  if (side == lane_side::right) return {near, 500, far, 700};
  return {scene_size.x - far, 500, scene_size.x - near, 700};
}

}  // namespace

bool basket_ball_sys::spawn_zones_blocked() const {
  for (const lane_side side : {lane_side::right, lane_side::left}) {
    const rect zone = spawn_zone(state(), create_meter, side);
    if (first_in<long_ball_center>(zone) != nullptr || first_in<long_ball_right>(zone) != nullptr)
      return true;
  }
  return false;
}

void basket_ball_sys::spawn() {
  game_state& now = state();
  const int gap = 14 - now.ball_patern_speed + now.minus_patern;
  if (!now.nothing_open() || now.dangerous_on != danger::none || !now.ball_create_can || now.fever_tired ||
      !now.alive()) {
    return spawner.start(gap);
  }
  // Returns without re-arming: once the clock has run out no more balls come, until ready_avatar
  // starts the timer for the next quarter.
  if (now.start_ok || now.quarter_timer < 1) return;
  if (now.in_fever()) return spawner.start(fever_poll);
  if (now.long_ball_create) return spawn_long_ball();
  spawn_rolling_ball();
}

void basket_ball_sys::spawn_long_ball() {
  game_state& now = state();
  const int gap = 14 - now.ball_patern_speed + now.minus_patern;
  if (spawn_zones_blocked()) return spawner.start(gap + random().integer(-2, 1));

  const double reach = spawn_distance + create_meter + 10.0 * now.ball_speed;
  lane_side side = lane_side::right;
  // center_note sends the next ball to the left: two-hoop quarters alternate right and left, and
  // others stay on the right.
  if (!now.center_note) {
    now.long_ball_create = random().integer(0, 8) == 6;
    if (now.two_hoop_quarter()) now.center_note = true;
  } else {
    side = lane_side::left;
    now.long_ball_create = random().integer(0, 9) == 5;
    now.center_note = false;
  }

  ball_kind kind = ball_kind::normal;
  bool heal = false;
  if (random().integer(0, 30 + now.fever_gaze_control) == 3) {
    kind = ball_kind::fever;
  } else {
    if (now.hurt_item_can < 2 && random().integer(0, 20 + now.fever_gaze_control) == 9) {
      heal = true;
      ++now.hurt_item_can;
    }
    if (random().integer(0, 5) == 2) kind = ball_kind::bonus;
  }
  const double x = side == lane_side::right ? reach : scene_size.x - reach;
  roll_long_ball(*this, x, side, kind, heal, ball_id++);
  spawner.start(20 - now.ball_patern_speed + now.minus_patern + random().integer(-2, 1));
}

void basket_ball_sys::spawn_rolling_ball() {
  game_state& now = state();
  if (spawn_zones_blocked()) return spawner.start(retry_rolling);

  const double reach = spawn_distance + create_meter + 10.0 * now.ball_speed;
  lane_side side = lane_side::right;
  if (!now.center_note) {
    if (now.two_hoop_quarter()) now.center_note = true;
  } else {
    side = lane_side::left;
    now.center_note = false;
  }
  // A burst of 3 marks its balls 2, 2 and 1 as ball_patern counts down. The ball at 1, or at the 0
  // that a quarter starts with, draws the next burst and leaves the longer gap.
  const int burst_place = now.ball_patern > 1 ? 2 : 1;

  reseed();
  ball_kind kind = ball_kind::normal;
  bool heal = false;
  if (random().integer(0, 18 + now.fever_gaze_control) == 6) {
    kind = ball_kind::fever;
  } else {
    if (now.hurt_item_can < 2 && random().integer(0, 30 + now.fever_gaze_control) == 11) {
      heal = true;
      ++now.hurt_item_can;
    }
    if (random().integer(0, 100) >= 80) kind = ball_kind::bonus;
  }
  const double x = side == lane_side::right ? reach : scene_size.x - reach;
  roll_ball(*this, x, side, kind, heal, ball_id++).success_chr_check = burst_place;

  if (now._quarter == 2 || now._quarter >= 4) {
    if (random().integer(0, 3) == 2) now.long_ball_create = true;
  }
  if (now.ball_patern > 1) {
    --now.ball_patern;
    spawner.start(14 - now.ball_patern_speed + now.minus_patern + random().integer(-2, 1));
  } else {
    now.ball_patern = random().integer(1, 3 + now.ball_patern_max);
    spawner.start(20 - now.ball_patern_speed + now.minus_patern + random().integer(-2, 1));
  }
}

}  // namespace hooplane
