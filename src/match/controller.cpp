/*
 * Runs a match step by step on one persistent object, which is also the player's avatar. Each step
 * dresses the avatar, drains the clock and health, then checks in turn for a finished quarter, for
 * lost health and for a due danger warning. These stages talk through the game state:
 * quarter_timer says how much of the quarter is left, and game_over is a step counter shared by
 * the wait after a quarter and the wait after a loss. While game_over is above 0 the clock stands
 * still.
 */
#include "match/controller.h"

#include <algorithm>

#include "common/dressing.h"
#include "common/overlay.h"
#include "match/balls.h"
#include "match/match.h"
#include "match/reaction_avatar.h"
#include "shooting/catch_point.h"
#include "shooting/danger.h"
#include "shooting/fever.h"

namespace hooplane {
namespace {

constexpr vec2 placed_at{596, 362};
constexpr vec2 settle_offset{44, 358};
constexpr int revive_wait = 90;
constexpr int results_mark = 45;

// Steps counted on game_over once the quarter is over and the lane is empty. The count must land
// exactly on its mark for anything to happen.
constexpr int next_quarter_mark = 40;
constexpr int next_arena_mark = 60;
constexpr int stage_clear_mark = 80;

/// Three warnings a dangerous quarter, at these fractions of its clock.
constexpr double danger_marks[] = {0.8, 0.5, 0.1};

// Quarters 5 and 10 fall outside both ranges and get no warning.
bool danger_quarter(int quarter) { return (quarter >= 1 && quarter <= 4) || (quarter >= 6 && quarter <= 9); }

}  // namespace

basket_ball_sys::basket_ball_sys() : figure(dressed_avatar({})) {}

basket_ball_sys* match_controller(game_ref game) { return game.first<basket_ball_sys>(); }

void basket_ball_sys::pose_for_quarter() {
  set_pose(state().walking_quarter() ? animation::walk : animation::idle);
}

void basket_ball_sys::pose_for_quarter_while_running() {
  const bool running = state().game_over == 0 && state().quarter_timer > 0;
  set_pose(state().walking_quarter() && running ? animation::walk : animation::idle);
}

void basket_ball_sys::on_create() {
  persistent = true;
  depth = layer::avatar;
  // 596 + 44 and 362 + 358 put the new avatar at 640, 720.
  position = placed_at + settle_offset;
  state().RESTART_HURT = 0;
  state().RESTART_CHECK = false;
  create_avatar();
  show();
  audio().loop(sound::sd_opening, 1);
}

void basket_ball_sys::on_scene_start() {
  state().fever_tired = false;
  visible = true;
  dangerous_x_clear = 0;
}

void basket_ball_sys::on_scene_end() {
  game_state& now = state();
  now.hurt_gaze_max = base_health + now.HP_STAT;
  // The persistent avatar enters the next scene transparent, and on_step fades it in by 0.1 a step
  // once start_ok holds, so over about ten steps.
  alpha = 0;
  now.fever_tired = false;
  now.RESTART_CHECK = false;
  // Armed as a run is left, it would otherwise clear the flag under whatever the next scene opens.
  modal_close.stop();
}

void basket_ball_sys::on_back_key() {
  if (any<start_parent>() || !state().nothing_open()) return;
  screens().open_quit_dialog();
}

void basket_ball_sys::on_step() {
  game_state& now = state();
  dress_avatar();
  if (now.start_ok) {
    now.sum_stats();
    if (below(alpha, 1)) alpha = std::min(1.0, alpha + 0.1);
  }
  if (now.panel_open()) spawner.hold();
  now.quarter_timer_max = quarter_length;
  if (now.hurt_gaze >= now.hurt_gaze_max) now.hurt_gaze = now.hurt_gaze_max;
  // The clock moves before the checks that read it. end_quarter requires a living avatar, so if
  // health and clock give out on the same step, the loss is handled and no new quarter starts.
  run_clock();
  if (!now.two_hoop_quarter()) now.center_note = false;
  count_busy_steps();
  keep_tap_meter();
  place_and_pose_avatar();
  idle_after_clock_out();
  end_quarter();
  run_out_of_health();
  schedule_danger();
  // The worn pet needs no slot on the shop avatar: the pet companion stands beside it while the shop is open.

  const double ball_alpha = now.in_fever() ? 0 : 1;
  for (auto& each : all<lane_ball>()) each.alp = ball_alpha;
  if (now.in_fever()) idle = 0, success_char = 0;
  settle_camera();
}

// Health and clock drain together, so both stand still during fever, danger, a rest or an open
// panel. A stretch of 1000 counted steps costs 35 health, or 40 from arena 10 on, before any other
// loss.
void basket_ball_sys::run_clock() {
  game_state& now = state();
  if (!now.nothing_open() || !now.in_run() || !now.alive() || now.game_over > 0 || now.fever_tired) return;
  if (now.in_fever() || now.dangerous_on != danger::none) return;
  now.hurt_gaze -= now.play_ground >= 10 ? 0.04 : 0.035;
  --now.quarter_timer;
}

// Holding fills the meter by 0.4 a step, from 0 to 4 in ten steps. After the release it falls
// faster: 4, 2.5, 1, -0.5, and the step after that sets it to 0, so a slightly negative value can
// be read for one step.
void basket_ball_sys::keep_tap_meter() {
  double& meter = state().mouse_check;
  if (first_finger().down) {
    if (below(meter, 4)) meter += 0.4;
    return;
  }
  if (at_most(meter, 0)) meter = 0;
  if (above(meter, 0)) meter -= 1.5;
}

void basket_ball_sys::end_quarter() {
  game_state& now = state();
  if (!now.nothing_open() || !now.in_run() || !now.alive() || now.quarter_timer > 0) return;
  // Balls still rolling and a running fever are played out first; the wait is counted only from an
  // empty lane.
  if (any<ball_parent>() || now.in_fever()) return;

  const bool arena_ends = now.last_quarter_of_arena();
  const bool stage_ends = now.stage_mode() && now._quarter == now._quarter_rewards;
  // The arena's end takes precedence: a quarter that closes both the arena and the stage waits 60
  // steps and goes on to the next arena without opening the results here.
  const int mark = arena_ends ? next_arena_mark : stage_ends ? stage_clear_mark : next_quarter_mark;
  ball_id = 0;
  if (now.game_over < mark) ++now.game_over;
  if (now.game_over != mark) return;

  now.fever_tired = false;
  if (arena_ends) {
    go_to(next_arena_scenes);
    now.quarter_timer = now.quarter_timer_max;
    // One past the mark keeps this from running twice, and being above 0 it also holds the
    // refilled clock still until game_over is reset.
    now.game_over = mark + 1;
  } else if (stage_ends) {
    screens().open_results();
    now.quarter_timer = now.quarter_timer_max;
    now.game_over = mark + 1;
  } else {
    start_quarter(*this);
    // The new banner may have lengthened the quarter: night and danger run longer from the fourth arena on.
    now.quarter_timer = now.quarter_timer_max;
    now.game_over = 0;
  }
}

// Runs on every step without health, so each part must bear repetition or be tied to one value of
// game_over: 1 for the revive or the continue offer, 45 for the results. An open panel stops the
// count.
void basket_ball_sys::run_out_of_health() {
  game_state& now = state();
  if (now.alive()) {
    health_out = false;
    return;
  }
  if (!now.nothing_open() || !now.in_run()) return;
  if (!health_out) {
    // A count that had begun toward the next quarter would skip the revive and the continue offer.
    health_out = true;
    now.game_over = 0;
  }

  clear_lane(*this);
  if (now.in_fever() || now.fever_mode >= fever_balls_to_fever) {
    stop_fever(*this);
    now.fever_gaze = 0;
    // Fever could never start again after a revive or a continue.
    now.fever_mode = 0;
  }
  if (now.game_over < results_mark && !now.RESTART_CHECK) ++now.game_over;
  if (now.RESTART_HURT == 0 && now.game_over > 0) {
    now.fever_tired = false;
    hide();
  }
  if (now.game_over == 1) {
    remove_reactions(*this);
    hide();
    if (now.RESTART_HURT > 0) {
      if (!now.fever_tired) {
        show_reaction(*this, reaction::game_over);
        if (target* spot = catch_point(*this)) spot->revive.start(revive_wait);
        // Freezes the count at 2 while the revive is pending, so the results cannot open in the
        // meantime.
        now.RESTART_CHECK = true;
        now.fever_tired = true;
      }
    } else if (!now.unit_ad_success) {
      screens().offer_continue();
    }
    if (!now.RESTART_CHECK) show_reaction(*this, reaction::game_over);
    // Steps past 1 so that the reaction and the offer come once. Unless a revive holds it, the
    // count then needs 43 more steps to reach the results.
    now.game_over = 2;
  }
  if (now.game_over == results_mark) {
    screens().open_results();
    now.game_over = results_mark + 1;
  }
}

void basket_ball_sys::schedule_danger() {
  game_state& now = state();
  if (!now.nothing_open() || !now.alive() || now.in_fever() || !now.dangerous_stage) return;
  if (!danger_quarter(now._quarter)) return;

  if (!dangerous_create) {
    reseed();
    const target* spot = catch_point(*this);
    const double c = spot != nullptr ? spot->position.x : target::rest_place.x;
    // The catch point's place picks the range, but the distance is measured from the last warning.
    // With the catch point at 650 and the last warning at 640, the next one lands between 140 and
    // 340.
    const int b = static_cast<int>(dangerous_x_clear);
    if (c >= 600) {
      dangerous_x = random().integer(b - 500, b - 300);
    } else if (c > 400) {
      dangerous_x = random().integer(b - 350, b - 300);
    } else if (c > 240) {
      dangerous_x = random().integer(b + 250, b + 420);
    } else {
      dangerous_x = random().integer(500, 820);
    }
    warn_of_danger(*this, {dangerous_x, target::rest_place.y});
    dangerous_x_clear = dangerous_x;
    dangerous_create = true;
  }
  for (const double fraction : danger_marks) {
    // Compares for equality, so the clock has to pass through each mark in single steps. With a
    // quarter_timer_max of 1000 the marks are 800, 500 and 100. The warning itself is placed on
    // the next step.
    if (now.quarter_timer == rounded(now.quarter_timer_max * fraction) && now.dangerous_on == danger::none) {
      dangerous_create = false;
      // Moves the clock off the mark; if it stood still here, the same mark would match again on
      // the next step.
      --now.quarter_timer;
      break;
    }
  }
}

// Eases a widened view back to the scene's size. The left edge moves 50 while the width loses 100,
// and the top 20 while the height loses 40, so a centred view shrinks evenly from both sides. A
// left edge at -120 goes to -70, -20 and 0.
void basket_ball_sys::settle_camera() {
  rect& view = objects().view;
  const double width = view.width();
  const double height = view.height();
  if (view.left > 0) view.left = 0;
  if (view.left < 0) view.left = std::min(0.0, view.left + 50);
  view.right = view.left + (width > scene_size.x ? std::max(scene_size.x, width - 100) : scene_size.x);
  if (view.top < 0) view.top = std::min(0.0, view.top + 20);
  if (view.top > 0) view.top = 0;
  view.bottom = view.top + approach(height, scene_size.y, 40);
}

void basket_ball_sys::on_draw(draw_list& out) {
  figure.draw(out, position, {.scale = look_scale, .alpha = alpha});
}

void basket_ball_sys::on_modal_close() { settle_modal_flag(*this); }

void basket_ball_sys::on_dodge_end() {
  game_state& now = state();
  now.mouse_check = 0;
  pose_for_quarter_while_running();
  // Lets run_clock count again, since it waits for danger::none.
  now.dangerous_on = danger::none;
}

}  // namespace hooplane
