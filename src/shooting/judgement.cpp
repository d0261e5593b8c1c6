/*
 * Judges the player's shots at the catch point: taps in a walking quarter, and releases of the
 * first finger for rolling balls in a standing quarter and for the end balls of long chains. The
 * ball picked earlier, in state().targeted_ball, is measured by its sideways distance from the
 * catch point and sorted into a zone. The centre scores, an edge scores by chance, and anything
 * beyond is no shot. The outcome methods then pose the avatar, start the controller's timers, have
 * the launcher throw, and mark the ball. They also clear state().ball_on, so that the same pick is
 * not judged twice.
 */
#include <algorithm>
#include <cmath>

#include "match/controller.h"
#include "match/reaction_avatar.h"
#include "shooting/catch_point.h"
#include "shooting/launcher.h"
#include "shooting/shooting.h"

namespace hooplane {
namespace {

// Both widths are distances from the catch point to one side. The edge value is the outer limit,
// not the breadth of the edge: with 50 and 100, the edge runs from 50 to 100.
struct zone_widths {
  double centre;
  double edge;
  int chance;  ///< Of an edge shot scoring, out of 0 to 100.
};

constexpr zone_widths release_zones{50, 100, 70};
constexpr zone_widths tap_zones{50, 100, 90};
constexpr zone_widths end_ball_zones{40, 90, 80};

// dx is the ball's x less the catch point's, so a positive one lies to the right. With
// release_zones, 50 is still centre, 60 is right_edge, -60 is left_edge and 120 is beyond.
zone zone_of(double dx, const zone_widths& widths) {
  if (at_most(std::abs(dx), widths.centre)) return zone::centre;
  if (!at_most(std::abs(dx), widths.edge)) return zone::beyond;
  return dx > 0 ? zone::right_edge : zone::left_edge;
}

/// "late" and "fast" go by the side the ball lies on, not by the way it rolls.
coach_call call_of(zone where) {
  switch (where) {
    case zone::left_edge: return coach_call::late;
    case zone::right_edge: return coach_call::fast;
    case zone::centre:
    case zone::beyond: break;
  }
  // Reached for the centre; callers ask only about shots that scored, so beyond does not come
  // here.
  return coach_call::good;
}

/// The busy steps and the timers of the avatar after a shot of the release that lost its chance.
struct failed_release_timing {
  int idle;
  int motion_reset;
  int reaction_end;
};

// The code must be 7, 8 or 9, since code - 7 indexes a table of three rows. Code 8 on the right
// edge gives {23, 25, 26}, and on the left {23, 23, 24}.
failed_release_timing failed_release_timing_of(bool right_edge, int code) {
  constexpr failed_release_timing right[] = {{24, 25, 26}, {23, 25, 26}, {24, 25, 26}};
  constexpr failed_release_timing left[] = {{24, 24, 25}, {23, 23, 24}, {24, 25, 26}};
  return (right_edge ? right : left)[code - 7];
}

/// The trick of a special shot: up to three, as the outfit's score stat allows.
int draw_trick(game_ref game) { return game.random().integer(1, std::min(3, game.state().SCORE_STAT)); }

}  // namespace

void target::judge_taps() {
  if (any<start_parent>()) return;
  // Fingers pressed in the same step are judged one after another, and the conditions are read
  // again for each, because judging one may change the state.
  for (int finger = 0; finger < 5; ++finger) {
    if (!touches()[finger].pressed) continue;
    const game_state& s = state();
    if (!s.nothing_open() || mouse_button_ok || !s.walking_quarter() || s.game_over > 1 || !s.alive() ||
        s.in_fever()) {
      continue;
    }
    judge_tap();
  }
}

void target::judge_tap() {
  if (state().ball_on == under_catch::rolling_ball) {
    // Null when the pick is gone or is no ball. The tap then makes no shot, but the coach's
    // successes restart all the same.
    ball* judged = dynamic_cast<ball*>(state().targeted_ball.get());
    if (judged) {
      ball_select = judged->ball_select;
      success_chr_check = judged->success_chr_check;
      if (ball_control* thrower = launcher(*this))
        thrower->ball_select = static_cast<int>(judged->ball_select);
    }
    restart_coach_successes(*this);
    if (judged) {
      const zone where = zone_of(judged->position.x - position.x, tap_zones);
      if (where == zone::centre || (where != zone::beyond && random().chance(tap_zones.chance))) {
        score_tap(*judged, where);
      } else if (where != zone::beyond) {
        fail_tap(*judged, where == zone::right_edge);
      }
    }
  }
  // A tap is a miss only if no ball and neither of these chain parts lies around the catch point.
  // A tap close to a ball that made no shot therefore goes unpunished.
  const bool nothing_near = !first_in<ball>(area(-65, -150, 65, 100)) &&
                            !first_in<long_ball_left>(area(-100, -150, 100, 150)) &&
                            !first_in<long_ball_center>(area(-80, -150, 80, 150));
  if (nothing_near) miss();
}

void target::on_end_step() { judge_release(); }

void target::judge_release() {
  game_state& s = state();
  if (!s.nothing_open() || s.in_fever() || mouse_button_ok || !first_finger().released) return;
  // game_over must still be 0 and the lane must hold something, so lifting a finger over an empty
  // lane is not a miss.
  if (s.game_over == 0 && any<ball_parent>() && !any<start_parent>()) {
    if (s.alive()) {
      if (s.standing_quarter()) judge_rolling_release();
      if (s.ball_on == under_catch::long_ball) judge_end_ball();
    }
    // The release ends the hold: the pick is dropped whether or not it led to a shot, so the next
    // hold starts without one. This has to follow the judging, which reads these fields.
    ball_select = ball_kind::normal;
    long_ball_check = false;
    s.ball_on = under_catch::nothing;
    s.targeted_ball = {};
    if (s.standing_quarter()) position.y = raised_y;
  }
  if (s.in_run()) {
    if (basket_ball_sys* controller = match_controller(*this)) controller->idle_touch_frame = 0;
  }
}

void target::judge_rolling_release() {
  game_state& s = state();
  ball* judged = dynamic_cast<ball*>(s.targeted_ball.get());
  if (s.ball_on == under_catch::rolling_ball) {
    if (judged) {
      success_chr_check = judged->success_chr_check;
      ball_select = judged->ball_select;
      if (ball_control* thrower = launcher(*this))
        thrower->ball_select = static_cast<int>(judged->ball_select);
    }
    restart_coach_successes(*this);
    // A picked ball that has left this area makes neither a shot nor a miss.
    if (!judged || !first_in<ball>(area(-100, -150, 100, 150))) return;
    if (judged->left_cr) s.images_xcale = -1;
    if (judged->right_cr) s.images_xcale = 1;
    const zone where = zone_of(judged->position.x - position.x, release_zones);
    // The chance is drawn only for an edge. At 60 from the catch point a release scores 70 times
    // in 100, while a tap would score 90 times.
    if (where == zone::centre || (where != zone::beyond && random().chance(release_zones.chance))) {
      score_release(*judged, where);
    } else if (where != zone::beyond) {
      fail_release(*judged, where == zone::right_edge);
    }
  } else if (s.ball_on == under_catch::nothing && !s.targeted_ball) {
    // Nothing was picked during the hold. A pick of a long ball gets past both branches and is
    // left to judge_end_ball.
    miss();
    if (basket_ball_sys* controller = match_controller(*this)) controller->hide();
  }
}

void target::judge_end_ball() {
  long_ball* judged = dynamic_cast<long_ball*>(state().targeted_ball.get());
  // The pick came before the lane moved, and the raised catch point reaches the lane no more: an end ball of
  // the held chain that has rolled within reach since is judged all the same, or the release would be neither
  // a shot nor a miss, and the end ball would cost health as it rolled on.
  if (!judged) {
    for (long_ball& end_ball : all<long_ball>()) {
      // ball_id keeps the search to the chain being held, so the end ball of another chain is not
      // taken by mistake.
      if (end_ball.ball_id == ball_id &&
          at_most(std::abs(end_ball.position.x - position.x), end_ball_zones.edge))
        judged = &end_ball;
    }
  }
  if (first_in<long_ball>(area(-100, -150, 100, 150))) {
    if (judged) {
      ball_select = judged->ball_select;
      if (ball_control* thrower = launcher(*this))
        thrower->ball_select = static_cast<int>(judged->ball_select);
    }
    restart_coach_successes(*this);
    if (judged) {
      const zone where = zone_of(judged->position.x - position.x, end_ball_zones);
      if (where == zone::centre || (where != zone::beyond && random().chance(end_ball_zones.chance))) {
        score_end_ball(*judged, where);
      } else if (where != zone::beyond) {
        fail_end_ball(*judged);
      }
    }
  }
  const long_ball* first_end_ball = first<long_ball>();
  // Catches a finger lifted too early: with no end ball yet, or the first one more than 90 away,
  // the whole chain is lost.
  if (!first_end_ball || std::abs(first_end_ball->position.x - position.x) > end_ball_zones.edge) {
    miss_end_ball();
  }
}

void target::miss_end_ball() {
  miss();
  // Takes auto because each all<>() call is for a different part type; they are all handled as
  // lane_ball. Parts with another ball_id stay on the lane.
  const auto of_this_chain = [this](auto parts) {
    for (lane_ball& part : parts) {
      if (part.ball_id == ball_id) part.remove();
    }
  };
  of_this_chain(all<long_ball>());
  of_this_chain(all<long_ball_right>());
  of_this_chain(all<long_ball_center>());
  long_ball_check = false;
  position.y = raised_y;
}

// What every judged shot does first: the motion code goes to the catch point and the avatar, and the
// reaction that showed makes way for the shot.
void target::begin_command(int code) {
  motion = code;
  if (basket_ball_sys* controller = match_controller(*this)) {
    controller->motion = code;
    controller->restart_pose();
  }
  remove_reactions(*this);
}

// Scored shots have codes 1 to 4 and failed ones 7 to 9. The centre has two codes to vary between,
// and each edge has one.
int target::code_of_scored(zone where) {
  if (where == zone::centre) return random().integer(1, 2);
  return where == zone::left_edge ? 3 : 4;
}

void target::score_release(ball& judged, zone where) {
  begin_command(code_of_scored(where));
  game_state& s = state();
  // draw_trick needs a SCORE_STAT of at least 1, so without one a bonus ball is thrown as a plain
  // shot.
  const bool special = judged.ball_select == ball_kind::bonus && s.SCORE_STAT > 0;
  const bool last_of_burst = judged.success_chr_check == 1;
  if (basket_ball_sys* controller = match_controller(*this)) {
    // A bonus ball with a success_chr_check of 1 gives 1 + 2 = 3, the same value that score_tap
    // uses for its special shot.
    controller->success_char = judged.success_chr_check + (special ? 2 : 0);
    controller->fail_char = false;
    // The avatar stays busy for long only after the last ball of a burst. After the others it is
    // free in 11 steps instead of 28, in time for the next ball. In both cases idle, motion_reset
    // and reaction_end run out one step apart, in that order.
    controller->idle = last_of_burst ? 28 : 11;
    controller->motion_reset.start(last_of_burst ? 29 : 12);
    controller->reaction_end.start(last_of_burst ? 30 : 13);
  }
  ball_control* thrower = launcher(*this);
  if (special) {
    s.ball_shoots_patern = draw_trick(*this);
    if (thrower) thrower->ball_select = static_cast<int>(ball_kind::bonus);
  }
  if (thrower) thrower->shoot(last_of_burst ? 12 : 4);
  coach_reaction(*this, call_of(where));
  s.ball_on = under_catch::nothing;
  // A failed shot sets destroy too, so success is what tells the two apart.
  judged.success = true;
  judged.destroy = true;
}

void target::fail_release(ball& judged, bool right_edge) {
  // Drawn once and kept, because the motion and its timing must go by the same code.
  const int code = random().integer(7, 9);
  begin_command(code);
  if (ball_control* thrower = launcher(*this)) thrower->shoot_wide(12);
  if (basket_ball_sys* controller = match_controller(*this)) {
    const failed_release_timing timing = failed_release_timing_of(right_edge, code);
    controller->fail_char = true;
    controller->success_char = 0;
    controller->idle = timing.idle;
    controller->motion_reset.start(timing.motion_reset);
    controller->reaction_end.start(timing.reaction_end);
  }
  coach_reaction(*this, coach_call::bad);
  show_reaction(*this, reaction::failed_release);
  state().ball_on = under_catch::nothing;
  judged.destroy = true;
}

void target::score_tap(ball& judged, zone where) {
  begin_command(code_of_scored(where));
  game_state& s = state();
  if (ball_control* thrower = launcher(*this)) thrower->shoot(12);
  // Taps have no bursts, so the timing is fixed and success_char is 3 or 1 whatever the ball's
  // success_chr_check.
  const bool special = judged.ball_select == ball_kind::bonus && s.SCORE_STAT > 0;
  if (special) s.ball_shoots_patern = draw_trick(*this);
  if (basket_ball_sys* controller = match_controller(*this)) {
    controller->success_char = special ? 3 : 1;
    controller->idle = 22;
    controller->fail_char = false;
    controller->motion_reset.start(22);
    controller->reaction_end.start(24);
  }
  coach_reaction(*this, call_of(where));
  s.ball_on = under_catch::nothing;
  judged.success = true;
  judged.destroy = true;
}

void target::fail_tap(ball& judged, bool right_edge) {
  // Unlike a failed release, a failed tap has the same timing for all three codes; only
  // reaction_end depends on the side.
  begin_command(random().integer(7, 9));
  if (ball_control* thrower = launcher(*this)) thrower->shoot_wide(12);
  if (basket_ball_sys* controller = match_controller(*this)) {
    controller->idle = 20;
    controller->fail_char = true;
    controller->success_char = 0;
    controller->motion_reset.start(21);
    controller->reaction_end.start(right_edge ? 23 : 25);
  }
  coach_reaction(*this, coach_call::bad);
  show_reaction(*this, reaction::failed_tap);
  state().ball_on = under_catch::nothing;
  judged.destroy = true;
}

void target::score_end_ball(long_ball& judged, zone where) {
  // Does not go through begin_command: the avatar's pose is not restarted, and idle_return takes
  // the place of reaction_end.
  const int code = code_of_scored(where);
  // The end ball's centre shot leaves the catch point's own code as it was.
  if (where != zone::centre) motion = code;
  if (basket_ball_sys* controller = match_controller(*this)) controller->motion = code;
  remove_reactions(*this);
  if (ball_control* thrower = launcher(*this)) thrower->shoot_big();
  if (basket_ball_sys* controller = match_controller(*this)) {
    controller->fail_char = false;
    controller->motion_reset.start(13);
    controller->idle_return.start(13);
  }
  coach_reaction(*this, call_of(where));
  state().ball_on = under_catch::nothing;
  judged.success = true;
  judged.destroy = true;
}

void target::fail_end_ball(long_ball& judged) {
  const int code = random().integer(7, 9);
  // Here the catch point takes the code in every case, unlike after a centre shot that scored.
  motion = code;
  if (basket_ball_sys* controller = match_controller(*this)) controller->motion = code;
  remove_reactions(*this);
  if (ball_control* thrower = launcher(*this)) thrower->shoot_wide(4);
  if (basket_ball_sys* controller = match_controller(*this)) {
    controller->success_char = 0;
    controller->motion_reset.start(25);
    controller->idle_return.start(26);
  }
  coach_reaction(*this, coach_call::bad, 10);
  show_reaction(*this, reaction::failed_end_ball);
  state().ball_on = under_catch::nothing;
  judged.destroy = true;
}

// Shared by taps, rolling releases and lost chains. Nothing is thrown and the motion code stays as
// it was. fail_char is cleared because a miss is not a failed shot, and motion_reset runs out a
// step before idle_return.
void target::miss() {
  show_reaction(*this, reaction::miss);
  coach_reaction(*this, coach_call::bad);
  if (basket_ball_sys* controller = match_controller(*this)) {
    controller->success_char = 0;
    controller->fail_char = false;
    controller->motion_reset.start(10);
    controller->reaction_end.start(32);
    controller->idle_return.start(11);
  }
}

}  // namespace hooplane
