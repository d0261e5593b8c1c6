/*
 * Creates the catch point and runs its step: it finds the ball underneath, follows the finger,
 * holds long balls and draws the result. `pick()` leaves its findings in the game state as
 * `ball_on` and `targeted_ball`, and the later stages may change `ball_on`. A held long ball is
 * known by `long_ball_check` and `ball_id`, which tie its head, middle and end together.
 */
#include "shooting/catch_point.h"

#include <algorithm>

#include "arena/effects.h"
#include "match/controller.h"

namespace hooplane {

target* catch_point(game_ref game) { return game.first<target>(); }

target& create_catch_point(game_ref game) {
  // An existing catch point comes back as it is, with its place, sway and lock unchanged.
  if (target* existing = catch_point(game)) return *existing;
  return game.create<target>(target::rest_place);
}

sprite long_flash_of(ball_kind kind) {
  switch (kind) {
    case ball_kind::bonus: return sprite::spr_effect_long_1;
    case ball_kind::fever: return sprite::spr_effect_long_2;
    case ball_kind::normal: break;
  }
  return sprite::spr_effect_long_0;
}

void target::on_create() {
  persistent = true;
  depth = layer::catch_point;
  take_hit_box(sprite::spr_target);
}

void target::rest(int speed, int speed_max, double minus_x, double plus_x) {
  position = rest_place;
  set_sway(speed, speed_max, minus_x, plus_x);
}

void target::set_sway(int speed, int speed_max, double minus_x, double plus_x) {
  xspeed = speed;
  xspeed_max = speed_max;
  max_minus_x = minus_x;
  max_plus_x = plus_x;
}

void target::on_step() {
  // The stats are summed before anything reads them. `pick()` precedes the stages that use the
  // ball found, and `move()` comes last so that the sway does not shift x between picking and
  // judging.
  state().sum_stats();
  pick();
  lower();
  hold_long_ball();
  judge_taps();
  draw_fever_motion();
  move();
}

void target::pick() {
  game_state& s = state();
  long_ball* end_ball = first_in<long_ball>(area(-50, -150, 50, 100));
  const bool part_near = first_in<long_ball_left>(area(-100, -150, 100, 150)) ||
                         first_in<long_ball_center>(area(-80, -150, 80, 150));
  // A head or middle part alone marks a long ball but gives no target. A rolling ball in reach
  // then still takes over both values, while an end ball goes before a rolling one.
  if (end_ball || part_near) s.ball_on = under_catch::long_ball;
  if (end_ball) {
    s.targeted_ball = handle<actor>(end_ball);
  } else if (ball* rolling = first_in<ball>(area(-65, -150, 65, 100))) {
    s.targeted_ball = handle<actor>(rolling);
    s.ball_on = under_catch::rolling_ball;
  } else {
    s.targeted_ball = {};
    if (!part_near) s.ball_on = under_catch::nothing;
  }
}

void target::lower() {
  const game_state& s = state();
  if (!s.on_court() || !s.nothing_open() || s.game_over != 0 || !s.alive() || s.in_fever()) return;
  if (first_finger().down) {
    if (!mouse_button_ok) {
      if (s.SCORE_STAT == 0) state().ball_shoots_patern = 0;
      // From 520 the catch point comes down in three steps: 570, 620, 670. The line after it caps
      // the height in walking quarters too.
      if (s.standing_quarter() && s.dangerous_on != danger::dodge && position.y < lowered_y) position.y += 50;
      position.y = std::min(position.y, lowered_y);
    }
    // Stands outside the lock test, so an end ball can overrun even while the input is locked.
    test_overrun();
  } else if (s.standing_quarter()) {
    position.y = raised_y;
  }
}

// An end ball overruns once its centre is 75 px past the catch point, however fast it rolls: testing its
// picture against a strip would swallow the late edge of its judgement.
void target::test_overrun() {
  constexpr double overrun = 75;
  for (long_ball& end_ball : all<long_ball>()) {
    if (!end_ball.meets(area(-scene_size.x, -50, scene_size.x, 50))) continue;
    // Positive once the ball is past, whichever way it rolls. With the catch point at 240, a ball
    // at 320 and a heading of 1, it is (240 - 320) * -1 = 80, an overrun.
    const double past = (position.x - end_ball.position.x) * -end_ball.heading();
    if (end_ball.heading() == 0 || past < overrun) continue;
    miss();
    position.y = raised_y;
    state().ball_on = under_catch::nothing;
    end_ball.remove();
    long_ball_check = false;
    // Stops at the first overrun, so one step counts at most one miss here.
    return;
  }
}

void target::hold_long_ball() {
  const game_state& s = state();
  if (!s.nothing_open() || s.tutorial_stop || !first_finger().down) return;
  for (long_ball_left& head : all<long_ball_left>()) {
    // With the catch point at 240, a `right_cr` head counts as reached below 250 and a `left_cr`
    // head above 230. Its box must also meet the catch point.
    const bool reached = (head.right_cr && head.position.x < position.x + 10) ||
                         (head.left_cr && head.position.x > position.x - 10);
    if (!reached || !meets(rect::around(head.position, {15, 30}))) continue;
    state().ball_on = under_catch::long_ball;
    if (basket_ball_sys* controller = match_controller(*this)) controller->reaction_end.start(2);
    long_ball_check = true;
    // Remembers the chain, so that reaching an end ball clears the parts of this one and leaves
    // other chains alone.
    ball_id = head.ball_id;
    head.stoping = true;
  }
  if (!long_ball_check) return;
  for (long_ball_center& segment : all<long_ball_center>()) {
    // The strip is 20 px wide and lies to one side of the centre: for a segment at 300 it spans
    // 320 to 340 with `right_cr`, otherwise 260 to 280.
    const double near = segment.right_cr ? 20 : -40;
    const rect strip{segment.position.x + near, segment.position.y - 30, segment.position.x + near + 20,
                     segment.position.y + 30};
    if (segment.has_heading() && meets(strip) && segment.dest_check == segment_state::rolling) {
      segment.dest_check = segment_state::taken;
    }
  }
  for (const long_ball& end_ball : all<long_ball>()) {
    if (!meets(rect::around(end_ball.position, {25, 50}))) continue;
    for (long_ball_center& segment : all<long_ball_center>()) {
      if (segment.ball_id == ball_id) segment.destroy = true;
    }
    for (long_ball_left& head : all<long_ball_left>()) {
      if (head.ball_id == ball_id) head.destroy = true;
    }
  }
}

void target::draw_fever_motion() {
  if (!state().in_fever()) return;
  reseed();
  motion = random().integer(1, 4);
}

void target::on_draw(draw_list& out) {
  if (state().on_court()) {
    // Raised, it hides behind the avatar: its shadow on the lane shows where it comes down.
    if (position.y < lowered_y) out.draw(sprite::spr_target_shadow, {position.x, lowered_y});
    out.draw(sprite::spr_target, position);
    show_hold_effect();
  }
  draw_stamina_bar(out);
}

void target::show_hold_effect() {
  if (first_finger().down && effect_poten <= 0 && long_ball_check) {
    if (const long_ball_center* segment = first_in<long_ball_center>(area(-50, -100, 50, 100))) {
      hit_flash(*this, position - vec2{0, 10}, {.spr = long_flash_of(segment->ball_select), .scale = 1.8});
      // The count drops to 1 in this same draw and to 0 in the next, so the flash repeats at every
      // second draw.
      effect_poten = 2;
    }
  }
  if (effect_poten > 0) --effect_poten;
}

void target::draw_stamina_bar(draw_list& out) {
  game_state& s = state();
  if (!s.fever_tired) {
    scales = 0;
    return;
  }
  // The bar fills in 34 draws at 0.03, or in 72 at 0.014 while `RESTART_CHECK` is set.
  if (below(scales, 1)) scales += s.RESTART_CHECK ? 0.014 : 0.03;
  touches().forget(0);
  const vec2 at = position + vec2{-40, s.walking_quarter() ? -320.0 : -170.0};
  out.draw(sprite::spr_staminer_bar, at, {.frame = 1});
  out.draw(sprite::spr_staminer_bar, at, {.frame = 0, .scale = {scales, 1}});
}

}  // namespace hooplane
