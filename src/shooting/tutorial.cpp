/*
 * Runs the tutorial on a page number in the shared game state, which lessons and banners read as
 * they are created, so the page has to be set before either is made. A lesson locks the input and
 * soon puts up the page buttons, whose next button swaps the lesson for rolling balls. On pages 1
 * to 3 an emptied lane brings the success banner; on page 4 the fever lesson does. A second miss,
 * or a fever lesson that runs out of time, brings the fail banner, which rolls the same balls
 * again.
 */
#include "shooting/tutorial.h"

#include <cmath>

#include "arena/effects.h"
#include "common/button.h"
#include "common/dressing.h"
#include "common/fonts.h"
#include "common/overlay.h"
#include "match/balls.h"
#include "match/controller.h"
#include "shooting/catch_point.h"
#include "shooting/shooting.h"

namespace hooplane {
namespace {

/// The next, restart and skip buttons, which go together.
struct tutorial_ui_parent {};

/// The banners that end a page.
struct tutorial_banner_p {};

void pose_avatar(game_ref game, animation motion) {
  if (basket_ball_sys* avatar = match_controller(game)) avatar->set_pose(motion);
}

/// The pose that the quarter of a page wants.
void pose_for_page(game_ref game) {
  const int quarter = game.state()._quarter;
  pose_avatar(game, quarter == 3 || quarter == 4 ? animation::walk : animation::idle);
}

// Removes before it places, so that going back from the two-hoop court leaves a single hoop and a
// repeated call does not pile hoops up.
void one_hoop(game_ref game) {
  remove_hoops(game);
  place_hoop(game, hoop_side::only);
}

void two_hoops(game_ref game) {
  remove_hoops(game);
  place_hoop(game, hoop_side::right);
  place_hoop(game, hoop_side::left);
}

// The catch point lets go of its long ball first, while the balls still exist.
void clear_the_lane(game_ref game) {
  if (target* spot = catch_point(game)) spot->drop_long_ball();
  game.remove_all<ball_parent>();
}

/// Refills the health and forgets the page's streaks.
void refresh(game_state& state) {
  state.tutorial_success_count = 0;
  state.tutorial_fail_count = 0;
  state.fever_mode = 0;
  state.hurt_gaze = state.hurt_gaze_max;
}

void create_page_buttons(game_ref game);

/// Watches a lesson in play: it passes once the lane is empty with at most one miss. A second miss has
/// replaced the balls by then, and the watch with them.
class tutorial_control final : public object {
  void on_step() override {
    const game_state& s = state();
    // The fever page has no watch, so one left over from an earlier page ends itself here.
    if (!s.tutorial_start_ok || s.tutorial_page < 1 || s.tutorial_page > 3) return remove();
    // A fail banner outlasts the start of its retry by 40 steps, and no pass is given while it
    // shows.
    if (any<ball_parent>() || any<tutorial_banner_p>() || s.tutorial_fail_count > 1) return;
    show_tutorial_success(*this);
    remove();
  }
};

/// The balls of a page, on the first try and on every retry.
void roll_page_balls(game_ref game, bool retry) {
  game_state& s = game.state();
  target* spot = catch_point(game);
  const double width = scene_size.x;
  const auto rolling = [&](double x, lane_side side, ball_kind kind, int id) {
    roll_ball(game, x, side, kind, false, id).success_chr_check = 2;
  };
  switch (s.tutorial_page) {
    case 1:
      // Distances set the order of arrival: 1300, 1600 and 2000 here, wider at 1300, 1800 and 2400
      // on page 2, then even gaps of 350 on page 3 and 450 on page 4, where the sides alternate.
      rolling(1300, lane_side::right, ball_kind::normal, 0);
      rolling(1600, lane_side::right, ball_kind::bonus, 1);
      roll_long_ball(game, 2000, lane_side::right, ball_kind::fever, false, 2, game.random().integer(25, 40));
      break;
    case 2:
      rolling(1300, lane_side::right, ball_kind::normal, 0);
      rolling(1800, lane_side::right, ball_kind::bonus, 1);
      roll_long_ball(game, 2400, lane_side::right, ball_kind::fever, false, 2);
      break;
    case 3:
      rolling(1600, lane_side::right, ball_kind::normal, 1);
      // Mirrors a start on the right: width - 1950 lies as far beyond the left edge as 1950 lies
      // beyond the right one.
      rolling(width - 1950, lane_side::left, ball_kind::bonus, 2);
      roll_long_ball(game, 2300, lane_side::right, ball_kind::fever, false, 3, 25);
      break;
    case 4:
      rolling(1600, lane_side::right, ball_kind::fever, 1);
      rolling(width - 2050, lane_side::left, ball_kind::fever, 2);
      roll_long_ball(game, 2500, lane_side::right, ball_kind::fever, false, 3, 25);
      break;
    // Page 0 has no balls, and leaving here also skips the unlocking of the input and the watch.
    default: return;
  }
  if (spot != nullptr) {
    // Page 4 holds the input back for 15 steps and starts the clock of the fever lesson. A retry
    // of page 1 or 2 holds it back for 5; page 3 and the first tries unlock at once.
    if (s.tutorial_page == 4) {
      spot->input_unlock.start(15);
      spot->fever_lesson.start(250);
    } else if (retry && s.tutorial_page < 3) {
      spot->input_unlock.start(5);
    } else {
      spot->unlock_input();
    }
  }
  if (s.tutorial_page <= 3) {
    // Keeps a single watch through retries. A second one would wait out the success banner and,
    // with the lane still empty, show another.
    game.remove_all<tutorial_control>();
    game.create<tutorial_control>();
  }
}

/// A hand teaches a lesson without words, over a small picture of the court.
class tutorial_test final : public object {
public:
  static constexpr vec2 place{640, 720};

private:
  enum class lesson { hold_and_release, tap_in_stride, two_hoops };

  void on_create() override {
    depth = layer::banners + 2;
    position = place;
    if (target* spot = catch_point(*this)) spot->lock_input();
    const int page = state().tutorial_page;
    // Read once, at creation: the page may change while this object lives, but the lesson shown
    // does not.
    shown = page == 0 ? lesson::hold_and_release : page == 1 ? lesson::tap_in_stride : lesson::two_hoops;
    figure = dressed_avatar(worn_outfit(state()));
    if (shown == lesson::tap_in_stride) figure.play(animation::walk);
    // The buttons come 4 steps after the lesson, by which time the press that made it has cleared
    // the old ones.
    buttons.start(4);
  }

  // Removing a lesson is what moves page 1 to 2 and page 2 to 3. On page 0 it moves nothing, and
  // the next button adds the one itself. Whoever removes a lesson has to count on this step.
  void on_remove() override {
    if (state().tutorial_page > 0) ++state().tutorial_page;
  }

  void on_step() override {
    ++clock;
    figure.advance();
  }

  /// A small player at the catch ring, facing the hoop of the throw.
  void draw_player(draw_list& out, vec2 feet, bool facing_left) const {
    constexpr double size = 0.45;
    const scaling scale{facing_left ? -size : size, size};
    // Shifts the figure so that its feet, not its origin, land on the given point. Feet 100 px
    // right of the origin would put the origin 45 px to the left of that point, or 45 px to the
    // right when the figure is mirrored.
    figure.draw(out, feet - vec2{avatar_feet.x * scale.x, avatar_feet.y * scale.y}, {.scale = scale});
  }

  void on_draw(draw_list& out) override {
    constexpr double cycle = 80;
    const vec2 board = position - vec2{0, 400};
    out.draw(sprite::spr_tutorial_board, board, {.frame = shown == lesson::two_hoops ? 1 : 0});
    // The two-hoop lesson takes 160 steps: 80 with a ball from the right thrown at the left hoop,
    // then 80 the other way round.
    const bool second_half = shown == lesson::two_hoops && std::fmod(clock, 2 * cycle) >= cycle;
    const double t = std::fmod(clock, cycle) / cycle;

    // The catch ring sways in stride only in the walking lesson.
    const double ring_x = shown == lesson::tap_in_stride ? -60 + 70 * std::sin(t * 2 * pi) : -150;
    const double lane = 110;
    const double meet = 0.5;
    const double from = second_half ? -330 : 330;
    const double ring_here = shown == lesson::two_hoops ? 0 : ring_x;

    // The ball meets the ring at step 40 of 80. The tap lasts from step 37 to 43, around the
    // meeting; the hold lasts from step 10 to 39, so that the release falls on the meeting itself.
    const bool pressed =
        shown == lesson::tap_in_stride ? (t > meet - 0.04 && t < meet + 0.05) : (t > 0.12 && t < meet);
    const bool lowered = shown != lesson::tap_in_stride && pressed;
    draw_player(out, board + vec2{ring_here - 30, lane - 22},
                second_half ? false : shown == lesson::two_hoops);
    out.draw(sprite::spr_tutorial_ring, board + vec2{ring_here, lowered ? lane : lane - 50},
             {.frame = lowered ? 1 : 0});

    if (t < meet) {
      // Aims at the ring's present place, so the ball ends exactly on it even while the ring
      // sways: at the meeting the sine is 0 and both are at -60.
      const double x = std::lerp(from, ring_here, t / meet);
      out.draw(sprite::spr_ball, board + vec2{x, lane}, {.scale = 0.8, .angle = -x * 3});
    } else {
      const double flight = (t - meet) / (1 - meet);
      const bool to_left = shown == lesson::two_hoops && !second_half;
      const vec2 hoop{to_left ? -300.0 : 300.0, -80};
      const vec2 start{ring_here, lane - 50};
      // The factor 1.4 ends the flight early, at 1 / 1.4 or about 0.71, and the minimum holds the
      // ball at the hoop until the ring's picture replaces it at 0.72. The sine lifts the path by
      // 160 px at its middle.
      const vec2 at = start + (hoop - start) * std::min(1.0, flight * 1.4) -
                      vec2{0, 160 * std::sin(std::min(1.0, flight * 1.4) * pi)};
      // Stops below 0.3, so the frames run from 0 to 5.
      if (flight < 0.3) out.draw(sprite::spr_hit_flash, start, {.frame = static_cast<int>(flight * 20)});
      if (flight < 0.72) out.draw(sprite::spr_ball, at, {.scale = 0.8, .angle = flight * 720});
      if (flight >= 0.72) out.draw(sprite::spr_tutorial_ring, board + hoop, {.frame = 2});
    }
    const vec2 hand = board + vec2{ring_here + 10, pressed ? 178.0 : 204.0};
    out.draw(sprite::spr_tutorial_hand, hand, {.frame = pressed ? 1 : 0});
  }

  static constexpr double pi = 3.14159265358979;

  lesson shown = lesson::hold_and_release;
  double clock = 0;
  skeleton figure = dressed_avatar({});
  timer buttons{*this, [this] { create_page_buttons(*this); }};
};

/// The shrinking and clicking of the page buttons.
constexpr button_feel page_button_feel(int delay, trigger acts_on) {
  return {.squash = 0.8, .delay = delay, .acts_on = acts_on, .squash_while_held = true};
}

// Shared by the skip and home buttons. The page is 0 before the scene changes, so a lesson removed
// from here on does not raise it again.
void leave_tutorial(game_ref game, scene next) {
  game_state& s = game.state();
  s.tutorial_start_ok = false;
  s.tutorial_page = 0;
  s.tutorial_stop = false;
  game.save(saved::tutorial_pending);
  s.scores = 0;
  s._quarter = 0;
  if (target* spot = catch_point(game)) spot->rest(0);
  s.play_ground = 1;
  s.hurt_gaze = s.hurt_gaze_max;
  s.start_ok = true;
  pose_avatar(game, animation::idle);
  game.go_to(next);
}

class tutorial_skip final : public button, public tutorial_ui_parent {
public:
  tutorial_skip()
      : button(sprite::spr_tutorial_skip, layer::banners - 3, page_button_feel(2, trigger::press)) {}

private:
  // Cleared as soon as the button appears, whether or not it is ever pressed.
  void on_create() override { state().turotial_exists = false; }
  void act() override { leave_tutorial(*this, scene::room_main); }
};

// A success banner asks for the page buttons while the skip button of the lesson in play is still
// up, so a second one has to be prevented.
void create_skip_unless_shown(game_ref game) {
  if (!game.any<tutorial_skip>()) game.create<tutorial_skip>({1180, 40});
}

class tutorial_next_button final : public button, public tutorial_ui_parent {
public:
  tutorial_next_button()
      : button(sprite::spr_tutorial_next, layer::banners - 3, page_button_feel(5, trigger::release)) {}

private:
  // On pages 1 and 2 a press alternates: the first, after the page is passed, shows the next
  // lesson, and the second removes it and starts the balls. From page 1 that gives lesson, page 2
  // with balls, lesson, page 3 with balls. Pages 0 and 3 go straight on to balls.
  void act() override {
    game_state& s = state();
    if (s.tutorial_page == 1 || s.tutorial_page == 2) {
      if (any<tutorial_test>()) {
        remove_all<tutorial_test>();
      } else {
        create<tutorial_test>();
      }
    } else {
      remove_all<tutorial_test>();
      ++s.tutorial_page;
    }
    // Reads the page after the lesson's on_remove has raised it, so that removal has to be
    // complete by now.
    if (s.tutorial_page == 2) s._quarter = 3;
    if (s.tutorial_page >= 3) {
      // Reached on page 3 and again on page 4, each time with the hoops placed anew.
      if (target* spot = catch_point(*this)) spot->position.y = target::raised_y;
      two_hoops(*this);
      s._quarter = 5;
    }
    // Follows the quarter changes above, because the pose is chosen from the quarter.
    pose_for_page(*this);
    s.tutorial_success_count = 0;
    // The button stays alive for one more step, since this timer belongs to it and on_balls does
    // the clearing.
    balls.start(1);
  }

  void on_balls() {
    // A lesson that was just put up gets no balls; its own timer brings the next buttons.
    if (!any<tutorial_test>()) roll_page_balls(*this, false);
    remove_all<tutorial_ui_parent>();
    // The sweep above took the skip button too, so it is put back for the time the balls roll.
    create_skip_unless_shown(*this);
  }

  timer balls{*this, &tutorial_next_button::on_balls};
};

class restart_tutorial final : public button, public tutorial_ui_parent {
public:
  restart_tutorial()
      : button(sprite::spr_restart_tutorial, layer::banners - 3, page_button_feel(5, trigger::press)) {}

private:
  // Goes back to the lesson that led to the present page, or one lesson further back if a lesson
  // is already showing.
  void act() override {
    game_state& s = state();
    clear_the_lane(*this);
    s.tutorial_stop = false;
    refresh(s);
    remove_all<tutorial_control>();
    if (s.tutorial_page == 0) {
      remove_all<tutorial_test>();
    } else {
      if (any<tutorial_test>()) {
        // The removal raises the page again unless it is 0, hence the two steps down. From page 2
        // it runs 1, 2, 1; from page 1 it drops to 0, where on_remove adds nothing and the last
        // step is skipped.
        --s.tutorial_page;
        remove_all<tutorial_test>();
        if (s.tutorial_page > 0) --s.tutorial_page;
      } else {
        --s.tutorial_page;
      }
    }
    // Made only after the page is settled, since the lesson picks its picture from it.
    create<tutorial_test>();
    s._quarter = s.tutorial_page == 2 ? 3 : 1;
    if (target* spot = catch_point(*this)) spot->rest(0);
    pose_for_page(*this);
    one_hoop(*this);
    // Takes this button as well, so it comes last; the new lesson brings a fresh set.
    remove_all<tutorial_ui_parent>();
  }
};

/// The freeze of the fever lesson: it shows where to tap, and waits for a tap there.
class touch_please final : public object {
  static constexpr int shortest_hint = 100;

  void on_create() override {
    depth = layer::banners + 1;
    blink.start(7);
    patience.start(shortest_hint);
  }

  // The freeze can also be lifted from elsewhere, as by a scored ball, and the hint then goes by
  // itself. A release counts only after 100 steps, so that an early one does not skip the hint.
  void on_step() override {
    if (!state().tutorial_stop) return remove();
    if (patient && first_finger().released) state().tutorial_stop = false;
  }

  void on_draw(draw_list& out) override {
    dim(out, 0.6);
    const int right = pressed ? 2 : 0;
    out.draw(sprite::spr_touch_please, {scene_size.x - 150, scene_size.y - 200},
             {.frame = right, .scale = 1.6});
    // Takes the opposite frame to the right-hand picture, 2 against 0, so the two sides press in
    // turn.
    out.draw(sprite::spr_touch_please, {150, scene_size.y - 200}, {.frame = 2 - right, .scale = 1.6});
  }

  void on_blink() {
    pressed = !pressed;
    blink.start(4);
  }

  bool pressed = false;
  bool patient = false;  ///< From now on any release ends the freeze.
  timer blink{*this, &touch_please::on_blink};
  timer patience{*this, [this] { patient = true; }};
};

class tutorial_home_button final : public button {
public:
  tutorial_home_button()
      : button(sprite::spr_tutorial_home, layer::pop_ups - 2,
               {.squash = 0.8, .regrow = 0.02, .delay = 3, .squash_while_held = true}) {}

private:
  static constexpr vec2 kept_at = scene_centre + vec2{0, 140};

  void on_create() override { state().turotial_exists = false; }

  void on_step() override {
    // Overrides the place given at creation, so moving the button means changing kept_at.
    position = kept_at;
    if (!grown.done()) {
      grown.advance();
      scale.value = grown.value;
      // The button's own step is held back until it has grown, and act checks the same thing
      // again.
      return;
    }
    button::on_step();
  }

  void act() override {
    if (!grown.done()) return;
    leave_tutorial(*this, menu_scene(state().hell_start));
  }

  ramp grown{.value = 0, .rate = 0.1};
};

/// The end of the tutorial, which stays until its home button is pressed.
class tutorial_ui_reward final : public object {
  static constexpr text_style dark_red{.alignment = align::centre, .tint = colours::dark_red};

  void on_create() override {
    depth = layer::pop_ups;
    // Recorded when the reward appears, so completion does not depend on the home button being
    // pressed.
    save(saved::tutorial_completed, true);
  }

  void on_step() override {
    position = scene_centre;
    size.advance();
  }

  void on_draw(draw_list& out) override {
    out.draw(sprite::spr_pop_zero, {}, {.alpha = 0.5});
    out.draw(sprite::spr_tutorial_reward, position, {.scale = size.value});
    out.draw(sprite::spr_reward_text, position - vec2{0, 225}, {.scale = size.value});
    text_style style = dark_red;
    switch (tongue()) {
      case language::japanese:
        // Only the Japanese text grows with the panel; the others are written at the style's own
        // scale.
        style.scale = size.value;
        out.write(ja_font, " チュートリアル完了！", position - vec2{0, 60}, style);
        return;
      case language::korean: out.write(Korean_font, "튜토리얼 완료!", position - vec2{0, 100}, style); return;
      default: out.write(Korean_font, "Complete tutorial!", position - vec2{0, 100}, style); return;
    }
  }

  ramp size{.value = 0, .rate = 0.1};
};

/// A page passed: a banner, and the way on.
class tutorial_success final : public object, public tutorial_banner_p {
  void on_create() override {
    depth = layer::banners;
    game_state& s = state();
    s.tutorial_fail_count = 0;
    if (target* spot = catch_point(*this)) spot->lock_input();
    s.fever_mode = 0;
    s.hurt_gaze = s.hurt_gaze_max;
    // Pages 4 to 6 get no buttons: the way on from there is the hint and the reward.
    if (s.tutorial_page >= 1 && s.tutorial_page <= 3) create_page_buttons(*this);
    life.start(60);
    chime.start(2);
    hint.start(14);
  }

  void on_remove() override {
    game_state& s = state();
    // Tested when the banner goes, not when it comes, so the page may reach 6 during its 60 steps.
    if (s.tutorial_page == 6) {
      create<tutorial_ui_reward>(scene_centre);
      create<tutorial_home_button>(scene_centre + vec2{0, 40});
    }
    s.tutorial_success_count = 0;
  }

  void on_hint() {
    if (state().tutorial_page != 5) return;
    create<touch_please>();
    // Set in the same call that makes the hint, which removes itself at any step that finds no
    // freeze.
    state().tutorial_stop = true;
  }

  void on_step() override { size.advance(); }

  void on_draw(draw_list& out) override {
    out.draw(sprite::spr_tutorial_banner, scene_centre, {.frame = 0, .scale = size.value});
  }

  ramp size{.value = 0.5, .rate = 0.1};
  timer life{*this, &actor::remove};
  timer chime{*this, [this] { audio().play(sound::wv_next_stage); }};
  timer hint{*this, &tutorial_success::on_hint};
};

/// A page failed: the balls go and come again.
class tutorial_fail final : public object, public tutorial_banner_p {
  void on_create() override {
    depth = layer::banners;
    // Has to come before the new balls are rolled, or it would remove them too.
    clear_the_lane(*this);
    game_state& s = state();
    s.tutorial_stop = false;
    refresh(s);
    life.start(40);
    groan.start(2);
    roll_page_balls(*this, true);
  }

  void on_step() override { size.advance(); }

  void on_draw(draw_list& out) override {
    out.draw(sprite::spr_tutorial_banner, scene_centre, {.frame = 1, .scale = size.value});
  }

  ramp size{.value = 0.5, .rate = 0.1};
  timer life{*this, &actor::remove};
  timer groan{*this, [this] { audio().play(sound::wv_fail_ball); }};
};

void create_page_buttons(game_ref game) {
  game.create<restart_tutorial>({100, 600});
  create_skip_unless_shown(game);
  game.create<tutorial_next_button>({1180, 600});
}

bool tutorial_runs(const game_state& state) { return state.tutorial_start_ok; }

}  // namespace

void begin_tutorial(game_ref game) {
  if (tutorial_runs(game.state())) game.create<tutorial_test>();
}

// Lifts the freeze on any page, but marks a success only before the fever page.
void tutorial_scored(game_ref game) {
  game_state& s = game.state();
  if (!tutorial_runs(s)) return;
  if (s.tutorial_page < 4) s.tutorial_success_count = 1;
  s.tutorial_stop = false;
}

// The first miss of a try is only counted; the second fails the page and starts the count again.
// Page 0 forgives misses.
void tutorial_missed(game_ref game) {
  game_state& s = game.state();
  if (!tutorial_runs(s) || s.tutorial_page < 1) return;
  if (s.tutorial_fail_count == 1) {
    game.create<tutorial_fail>();
    s.tutorial_fail_count = 0;
  } else {
    s.tutorial_fail_count = 1;
  }
}

void fever_lesson_passed(game_ref game) {
  game_state& s = game.state();
  if (!tutorial_runs(s) || s.tutorial_page != 4) return;
  // Set before the banner is made, because the banner reads the page to leave out the buttons and
  // to give the tap hint.
  s.tutorial_page = 5;
  show_tutorial_success(game);
}

// Fails the page at once, whatever the count of misses, unless the fever has already begun.
void fever_lesson_timed_out(game_ref game) {
  game_state& s = game.state();
  if (!tutorial_runs(s) || s.tutorial_page != 4 || s.in_fever()) return;
  game.create<tutorial_fail>();
  s.tutorial_fail_count = 0;
}

void show_tutorial_success(game_ref game) { game.create<tutorial_success>(); }

// Answers for the success banner alone; a fail banner does not count.
bool tutorial_banner_shows(game_ref game) { return game.any<tutorial_success>(); }

}  // namespace hooplane
