#include "shooting/fever.h"

#include <algorithm>

#include "arena/effects.h"
#include "common/object.h"
#include "common/solids.h"
#include "engine/flipbook.h"
#include "match/balls.h"
#include "match/controller.h"
#include "match/reaction_avatar.h"
#include "shooting/catch_point.h"
#include "shooting/lower_floor.h"
#include "shooting/shooting.h"
#include "shooting/tutorial.h"

namespace hooplane {
namespace {

/// A rest pause that nothing else ends is over after this, and the input comes back a little later.
constexpr int longest_rest = 48;
constexpr int input_after_rest = 30;

/// The giant ball that falls at the end of fever, bursts on the lower floor and sweeps the court.
class ball_cleaner final : public object, public ball_cleaner_p {
  static constexpr double fall_per_step = 100;
  static constexpr double radius = 300;  ///< Of the giant ball as it is drawn.

  void on_create() override {
    depth = layer::thrown_balls - 5;
    hit_box = rect::around({}, {radius, radius});
    // The thrown balls that it sweeps meet it, and go.
    attach_body({.kind = solid::ball_cleaner, .shapes = {circle{radius}}, .fixed = true, .sensor = true});
    fade_anyway.start(120);
    tutorial_ending.start(45);
  }

  void on_step() override {
    if (check && above(alp, 0)) alp -= 0.06;
    if (check) return;
    if (meets_lower_floor(*this, {position.x - 100, position.y - 100, position.x + 100, position.y + 300})) {
      burst();
    } else {
      position.y += fall_per_step;
      body()->move_to(position);
    }
  }

  void burst() {
    remove_player_solids(*this);
    audio().play(sound::wv_break_1);
    bomb_flash(*this, position);
    scatter_debris(*this, position);
    bomb_check = true;
    check = true;
  }

  void on_tutorial_ending() {
    game_state& s = state();
    if (s.tutorial_page < 5 || !s.tutorial_start_ok) return;
    s.tutorial_page = 6;
    show_tutorial_success(*this);
  }

  void on_draw(draw_list& out) override {
    const game_state& s = state();
    if (s.wears_fuzzlet_set()) {
      out.draw(sprite::spr_fuzzlet, position - vec2{0, 50}, {.scale = 10, .alpha = alp});
    } else if (s.set_select_on == 22) {
      out.draw(sprite::spr_secret_car, position + vec2{0, 60}, {.scale = 3.5, .alpha = alp});
    } else if (s.wears_set()) {
      out.draw(sprite::spr_set_ball, position - vec2{0, 50},
               {.frame = s.set_select_on, .scale = 10, .alpha = alp});
    } else {
      out.draw(sprite::spr_ball, position, {.scale = 10, .alpha = alp});
    }
    if (at_most(alp, 0)) remove();
  }

  bool check = false;       ///< It has stopped falling, and fades.
  double alp = 1;           ///< Its opacity.
  bool bomb_check = false;  ///< It has burst.
  timer fade_anyway{*this, [this] { check = true; }};
  timer tutorial_ending{*this, &ball_cleaner::on_tutorial_ending};
};

/// One of the two halves of the screen that throw a fever shot at each tap.
class fever_touch_button final : public object {
  static constexpr vec2 reach{360, 450};

  void on_create() override { depth = layer::avatar + 1; }  // In front of the hoop stand.

  void on_begin_step() override {
    image = 0;
    const game_state& s = state();
    if (!s.nothing_open()) return;
    if (at_most(scale, 0)) return remove();
    if (!s.in_fever()) scale = std::max(0.0, scale - 0.05);
    const bool taps_count = s.in_run() || (s.tutorial_start_ok && !tutorial_banner_shows(*this));
    if (!taps_count || s.fever_gaze <= 1 || !s.alive()) return;

    const rect area = rect::around(position, reach);
    for (int slot = 0; slot < 4; ++slot) {
      const finger& one = touches()[slot];
      if (!at_least(one.position.x, area.left) || !at_most(one.position.x, area.right) ||
          !at_least(one.position.y, area.top) || !at_most(one.position.y, area.bottom)) {
        continue;
      }
      if (one.down && !delay) {
        fire();
        delay = true;
      }
      if (one.released) delay = false;
    }
  }

  void fire() {
    game_state& s = state();
    if (s.two_hoop_quarter()) {
      const double middle = scene_size.x / 2;
      if (at_most(position.x, middle)) s.images_xcale = -1;
      if (at_least(position.x, middle)) s.images_xcale = 1;
    }
    image = 1;
    throw_fever_shot(*this);
    audio().play(sound::wv_ball_click);
    restart_coach_successes(*this);
    s.scores += 2 + s.FEVER_STAT + 2 * static_cast<int>(s.hell_start);
    if (basket_ball_sys* avatar = match_controller(*this)) {
      avatar->success_char = 0;
      avatar->fail_char = false;
      avatar->idle = 0;
      const target* spot = catch_point(*this);
      if (spot != nullptr && spot->motion >= 1 && spot->motion <= 4) coach_reaction(*this, coach_call::good);
      avatar->motion = 0;
    }
  }

  void on_remove() override {
    hit_flash(*this, position, {.spr = sprite::spr_effect_long_0, .scale = 2.5});
    spark_burst(*this, position, 20, {.color = colours::red});
  }

  void on_draw(draw_list& out) override {
    out.draw(sprite::spr_fever_touch_button, position, {.frame = image, .scale = scale});
  }

  int image = 0;       ///< 1 in a step in which it fired.
  double scale = 1;    ///< Shrinks away once fever is over.
  bool delay = false;  ///< A finger must be lifted inside before it fires again.
};

/// Counts fever down and draws its bar and banner. Every play scene has one.
class fever_bar_sys final : public object {
  void on_create() override {
    depth = layer::displays + 1;
    game_state& s = state();
    s.fever_gaze = 0;
    s.fever_tired = false;
  }

  // A scene that is left in the middle of fever or danger must not carry them into the next.
  void on_scene_end() override {
    game_state& s = state();
    s.fever_gaze = 0;
    s.fever_mode = 0;
    s.fever_tired = false;
    s.dangerous_on = danger::none;
  }

  void on_step() override {
    game_state& s = state();
    s.fever_gaze_max = fever_length;
    watch_rest_pause();
    if (s.fever_gaze < 1) {
      if (basket_ball_sys* avatar = match_controller(*this)) avatar->fever_chr = false;
      return;
    }
    remove_all<ball_parent>();
    s.dangerous_on = danger::none;
    target* spot = catch_point(*this);
    if (!s.two_hoop_quarter()) {
      if (spot != nullptr) {
        spot->position = target::rest_place;
        spot->dangerous_walk_x = target::rest_place.x;
      }
      if (basket_ball_sys* referee = match_controller(*this)) {
        referee->dangerous_x = target::rest_place.x;
        referee->dangerous_x_clear = target::rest_place.x;
      }
    }
    if (spot != nullptr) spot->lock_input();
    if (!s.nothing_open()) return;
    if (!s.tutorial_stop) --s.fever_gaze;
    if (s.fever_gaze <= 1) end_fever();
  }

  void end_fever() {
    game_state& s = state();
    create<ball_cleaner>({scene_size.x / 2, -4000});
    s.fever_mode = 0;
    remove_reactions(*this);
    if (basket_ball_sys* avatar = match_controller(*this)) {
      avatar->idle_touch_frame = 0;
      avatar->restart_pose();
      avatar->success_char = 0;
      avatar->fever_chr = true;
      avatar->idle_skeleton = true;
    }
    show_reaction(*this, reaction::tired);
    s.fever_tired = true;
    s.fever_gaze = 0;
  }

  // The tired avatar ends a rest pause, unless something has taken it away first. Its count starts at its
  // first step, one after the pause began, so this one waits a step longer. The revive wait also holds the
  // flag, for its 90 steps; the revive ends it, and this must not.
  void watch_rest_pause() {
    game_state& s = state();
    rest_steps = s.fever_tired && !s.RESTART_CHECK ? rest_steps + 1 : 0;
    if (rest_steps <= longest_rest) return;
    s.fever_tired = false;
    rest_steps = 0;
    if (target* spot = catch_point(*this)) spot->input_unlock.start(input_after_rest);
  }

  void on_draw(draw_list& out) override {
    game_state& s = state();
    const vec2 corner{out.view().left, out.view().top};
    const double filled = 1216.0 * s.fever_gaze / s.fever_gaze_max;
    if (filled > 0) out.draw_part(sprite::spr_fever_b_bar, {0, 0, filled, 72}, corner + vec2{50, 635});
    if (!s.in_fever()) {
      _xpos = 0;
      return;
    }
    icon.advance();
    out.draw(sprite::spr_fever_ball_ui, corner + vec2{50, 670}, {.frame = icon.frame()});
    if (at_most(_xpos, 2500) && !s.tutorial_stop) _xpos += 50;
    out.draw(sprite::spr_fever_image, corner + vec2{1000 - _xpos, 0});
  }

  double _xpos = 0;  ///< How far the banner has swept.
  int rest_steps = 0;
  flipbook icon{sprite::spr_fever_ball_ui, 0.5};
};

}  // namespace

void place_fever_clock(game_ref game) { game.create<fever_bar_sys>(); }

void open_fever_tap_areas(game_ref game) {
  game.create<fever_touch_button>({150, 580});
  game.create<fever_touch_button>({scene_size.x - 150, 580});
}

void stop_fever(game_ref game) {
  game_state& state = game.state();
  state.fever_gaze = 0;
  state.fever_mode = 0;
}

}  // namespace hooplane
