/*
 * Moves the catch point and holds what its timers call. In each step `move()` applies the walks
 * first, then the fixed places of certain quarters, then fever and the sway, so a later rule
 * overrides the place set by an earlier one. Clearing the field and reviving both end in the
 * `input_unlock` timer, which gives the input back.
 */
#include "arena/effects.h"
#include "match/controller.h"
#include "match/reaction_avatar.h"
#include "shooting/catch_point.h"
#include "shooting/tutorial.h"

namespace hooplane {
namespace {

/// The share of full health that a revive gives, by the set worn.
double revive_base(int set) {
  // The highest threshold comes first and the first match wins: set 35 fails 40 and 36, passes 32
  // and gives 0.30.
  if (set >= 40) return 0.40;
  if (set >= 36) return 0.35;
  if (set >= 32) return 0.30;
  if (set >= 28) return 0.25;
  return 0.20;
}

spark_look sparks_of(const lane_ball& part) {
  // A hurt item is green whatever its kind, so this test has to come before the switch.
  if (part.hurt_item) return {.color = colours::green};
  switch (part.ball_select) {
    case ball_kind::bonus: return {.color = colours::cyan};
    case ball_kind::fever: return {.rainbow = true};
    case ball_kind::normal: break;
  }
  return {.color = colours::yellow};
}

void pop_without_points(game_ref game, const lane_ball& part) {
  hit_flash(game, part.position, {.spr = long_flash_of(part.ball_select), .scale = 1.5});
  spark_burst(game, part.position, 8, sparks_of(part));
}

}  // namespace

void target::move() {
  walk_back();
  if (any<dangerous_block_p>()) xspeed = 0;
  walk_to_dodge();
  const game_state& s = state();
  if (s.two_hoop_quarter() && s.quarter_timer > 0) position.x = two_hoop_x;
  if (s.walking_quarter() && s.dangerous_on != danger::dodge) position.y = lowered_y;
  // Replaces the left turning point from `set_sway()` in every step while the limit is 10 or less:
  // a limit of 10 turns at 22 * 10 = 220.
  if (xspeed_max <= 10) max_plus_x = 22.0 * xspeed_max;
  if (s.game_over <= 5 && s.alive()) {
    if (s.in_fever()) {
      if (s._quarter != 0) position.y = raised_y;
      xspeed = 0;
    }
    sway();
  }
}

void target::walk_back() {
  if (!move_center) return;
  const game_state& s = state();
  if (s._quarter == 1 && position.x > rest_place.x && s.alive()) {
    position.x -= 10;
    // `move_delete` lets the avatar's walk start once, though the catch point goes on moving 10 px
    // a step. It is set even when there is no controller.
    if (!move_delete) {
      if (basket_ball_sys* controller = match_controller(*this)) {
        controller->idle = 40;
        controller->reaction_end.start(41);
        controller->set_pose(animation::walk);
      }
      move_delete = true;
    }
  }
  // The walk ends at the first x that is not right of 240 and does not snap to it: from 245 it
  // ends at 235.
  if (position.x <= rest_place.x) {
    move_center = false;
    move_delete = false;
  }
}

void target::walk_to_dodge() {
  const game_state& s = state();
  if (s.dangerous_on != danger::dodge) return;
  position.y = raised_y;
  // Two-hoop quarters have a fixed x of their own, so only the height changes there.
  if (s.two_hoop_quarter()) return;
  const auto* dodge = dynamic_cast<const dodge_target_p*>(first<dodge_target_p>());
  // The walk waits until the dodge target's `hp` has run out; with no such target there is no walk
  // either.
  if (!dodge || dodge->hp > 0) return;
  xspeed = 0;
  if (position.x < dangerous_walk_x) position.x += 20;
  if (position.x > dangerous_walk_x) position.x -= 20;
}

// The sway turns by slowing down past a turning point, so it overshoots it.
void target::sway() {
  const game_state& s = state();
  const bool sways = s.nothing_open() && !s.fever_tired && s.walking_quarter() &&
                     (s.dangerous_on == danger::none || s.dangerous_on == danger::warning) &&
                     !long_ball_check && !s.in_fever();
  if (!sways) return;
  if (xspeed < 0 && position.x < max_plus_x) target_speed_check = 1;
  // The flag carries the turn through speed 0, where neither direction test holds. With a limit of
  // 10, a turn begun at -10 moves 9 + 8 + ... + 1 = 45 px further left before it comes back.
  if (target_speed_check == 1 && xspeed < xspeed_max) ++xspeed;
  if (xspeed > 0 && position.x > 540 - max_minus_x) target_speed_check = -1;
  if (target_speed_check == -1 && xspeed > -xspeed_max) --xspeed;
  if (!s.tutorial_stop && !s.RESTART_CHECK) position.x += xspeed;
}

void target::on_input_unlock() { unlock_input(); }

void target::on_field_clear() {
  // The middle or the end of a long ball within 100 px to either side puts the whole clearing off
  // by 5 steps, and the test then runs again.
  const rect near = area(-100, -500, 100, 500);
  if (first_in<long_ball_center>(near) || first_in<long_ball>(near)) return field_clear.start(5);
  for (ball& rolling : all<ball>()) {
    // The area lies around the ball, not the catch point: 350 px to either side, 500 above and 50
    // below. Heads and tails of long balls go without any such test.
    const rect surroundings{rolling.position.x - 350, rolling.position.y - 500, rolling.position.x + 350,
                            rolling.position.y + 50};
    if (!meets(surroundings)) continue;
    pop_without_points(*this, rolling);
    rolling.destroy = true;
  }
  for (long_ball_left& head : all<long_ball_left>()) {
    pop_without_points(*this, head);
    head.remove();
  }
  remove_all<long_ball_center>();
  for (long_ball_right& tail : all<long_ball_right>()) {
    pop_without_points(*this, tail);
    tail.remove();
  }
  long_ball_check = false;
  ball_select = ball_kind::normal;
  // A countdown already running keeps its own end instead of being lengthened.
  if (!input_unlock.running()) input_unlock.start(10);
}

void target::on_revive() {
  game_state& s = state();
  if (!s.fever_tired) return;
  // Set 36 with a `HURT_STAT` of 3 gives 0.35 + 0.05 * 2 = 0.45 of the full health.
  s.hurt_gaze = s.hurt_gaze_max * (revive_base(s.set_select_on) + 0.05 * (s.HURT_STAT - 1));
  s.game_over = 0;
  --s.RESTART_HURT;
  // After 35 steps `on_revive_end()` brings the avatar back and starts 10 more before the input
  // opens. Until then `RESTART_CHECK`, if set, keeps the sway from moving the catch point.
  revive_end.start(35);
  lock_input();
  show_reaction(*this, reaction::revive);
  audio().play(sound::wv_best_score);
  // With this cleared, another run of the timer stops at the guard above, and the stamina bar
  // empties itself at its next draw.
  s.fever_tired = false;
}

void target::on_revive_end() {
  remove_reactions(*this);
  if (basket_ball_sys* controller = match_controller(*this)) controller->show();
  input_unlock.start(10);
  state().RESTART_CHECK = false;
}

void target::on_fever_lesson() { fever_lesson_timed_out(*this); }

}  // namespace hooplane
