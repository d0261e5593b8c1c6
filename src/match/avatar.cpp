/*
 * Places the avatar beside the catch point and chooses its pose from the game state, and keeps a
 * pet next to it. A hit leaves a number in success_char, which place_and_pose_avatar turns into a
 * shot animation. While idle is above 0 the avatar is busy, and neither the charge pose nor the
 * return to rest may replace what it plays. Fever drops a pending shot, holds the avatar at its
 * first frame and runs its opening once, guarded by fever_chr.
 */
#include "match/avatar.h"

#include "arena/arena.h"
#include "common/dressing.h"
#include "match/controller.h"
#include "match/reaction_avatar.h"
#include "shooting/catch_point.h"
#include "shooting/fever.h"
#include "shooting/shooting.h"
#include "shooting/tutorial.h"

namespace hooplane {
namespace {

constexpr int charge_hold_frame = 11;

/// The shot animation for a pending `success_char`, by the quarter and what lies under the catch point.
struct shot_choice {
  animation motion;
  bool busy = false;  ///< Sets 20 busy steps.
};

// An empty result means that no animation fits: in a standing quarter, 3 and 4 need a trick from 1
// to 3. Trick 2 with success_char 3 gives success01_chr1. A walking quarter finds a shot for every
// number, falling back to the plain one.
std::optional<shot_choice> shot_of(const game_state& s, int success_char) {
  const int trick = s.ball_shoots_patern;
  const bool has_trick = trick >= 1 && trick <= 3;
  constexpr animation full_tricks[] = {animation::success00_chr1, animation::success01_chr1,
                                       animation::success02_chr1};
  constexpr animation quick_tricks[] = {animation::success00_chr2, animation::success01_chr2,
                                        animation::success02_chr2};
  constexpr animation walking_tricks[] = {animation::success00_chr3, animation::success01_chr3,
                                          animation::success02_chr3};
  if (!s.walking_quarter()) {
    switch (success_char) {
      case 1: return shot_choice{animation::success_chr};
      case 2: return shot_choice{animation::success_chr2};
      case 3:
        if (!has_trick) return std::nullopt;
        return shot_choice{full_tricks[trick - 1]};
      case 4:
        if (!has_trick) return std::nullopt;
        return shot_choice{quick_tricks[trick - 1]};
      default: return std::nullopt;
    }
  }
  // Over a long ball the walking avatar borrows the standing shots and gets no busy steps from
  // here.
  if (s.ball_on == under_catch::long_ball) {
    if (success_char == 3 && has_trick) return shot_choice{full_tricks[trick - 1]};
    return shot_choice{animation::success_chr};
  }
  if (success_char == 3 && has_trick) return shot_choice{walking_tricks[trick - 1], true};
  return shot_choice{animation::success_chr3, true};
}

/// A pet that comes along for one run, beside the avatar.
class basket_pet final : public object {
  void on_create() override {
    // The larger depth draws the pet before the avatar, so behind it. The offset adds to the place
    // given to place_pet, which is set before on_create runs.
    depth = layer::avatar + 1;
    position.y += 50;
    visible = state().pet_select_on > no_item;
  }

  void on_end_step() override {
    figure_.advance();
    // The choice is read again in every step, so a change shows without a new pet.
    show_pet(figure_, state().pet_select_on);
    visible = state().pet_select_on > no_item;
  }

  void on_draw(draw_list& out) override { figure_.draw(out, position); }

  skeleton figure_{rig::pet};
};

/// Idle in standing quarters; walk in walking quarters while the run goes on.
void rest_pose(basket_ball_sys& avatar) {
  const game_state& s = avatar.state();
  // Once a walking run is over, the avatar keeps whatever pose it had.
  if (!s.walking_quarter()) {
    avatar.set_pose(animation::idle);
  } else if (s.game_over == 0) {
    avatar.set_pose(animation::walk);
  }
}

bool calm(const game_state& s) { return s.dangerous_on == danger::none || s.dangerous_on == danger::warning; }

// The charge pose runs through its frames from the first held step, and holds at its last from the twelfth.
void charge(basket_ball_sys& avatar) {
  const game_state& s = avatar.state();
  const target* spot = catch_point(avatar);
  if (avatar.idle != 0 || s.game_over != 0 || !avatar.any<ball_parent>() || !spot) return;
  if (!avatar.first_finger().down) {
    avatar.idle_touch_frame = 0;
    // idle_skeleton lets the rest pose be set once, not in every step without a touch, where it
    // would cut off a shot that is still playing.
    if (!avatar.idle_skeleton) {
      rest_pose(avatar);
      avatar.idle_skeleton = true;
    }
    return;
  }
  const bool may_charge = (s.standing_quarter() || spot->long_ball_check) && !s.in_fever() && calm(s) &&
                          s.on_court() && !spot->mouse_button_ok;
  if (!may_charge) return;
  // The first held step takes the count from 0 to 1 and starts the pose. Steps 2 to 11 only count
  // while the animation runs by itself, and from step 12 on the count stays at 11 and the frame is
  // pinned.
  int& held = avatar.idle_touch_frame;
  if (held == charge_hold_frame) {
    avatar.set_pose(animation::idle_touch);
    avatar.figure.set_frame(charge_hold_frame);
  }
  if (held < charge_hold_frame) ++held;
  if (held == 1 && s.game_over == 0 && s.nothing_open()) {
    avatar.set_pose(animation::idle_touch);
    avatar.figure.set_frame(1);
  }
}

void hand_over_to_fever(basket_ball_sys& avatar) {
  const game_state& s = avatar.state();
  open_fever_tap_areas(avatar);
  if (s.tutorial_page == 4 && s.tutorial_start_ok) fever_lesson_passed(avatar);
  remove_thrown_balls(avatar);
  light_fever_fires(avatar);
  avatar.audio().play(sound::wv_fever_people);
  add_fever_reaction(avatar);
  if (target* spot = catch_point(avatar)) spot->lock_input();
  // Marks the opening as done, so the remaining fever steps do not repeat it.
  avatar.fever_chr = true;
}

}  // namespace

void place_pet(game_ref game, vec2 at) { game.create<basket_pet>(at); }

void basket_ball_sys::create_avatar() {
  figure = dressed_avatar(worn_outfit(state()));
  figure.play(animation::idle);
  idle = 2;
  success_char = 0;
  fail_char = false;
  motion = 0;
  idle_touch_frame = 0;
  idle_skeleton = false;
  fever_chr = false;
  // A height of 0 keeps the new avatar unseen until the timer started below restores it in its
  // third phase.
  look_scale = {1, 0};
  appear.start(3);
}

void basket_ball_sys::on_appear() { look_scale.y = 1; }

void basket_ball_sys::dress_avatar() {
  figure.advance();
  dress(figure, worn_outfit(state()));
}

// While the tutorial freezes play, the count and the animation stop together, so a shot does not
// outlast its busy steps.
void basket_ball_sys::count_busy_steps() {
  const bool frozen = state().tutorial_stop;
  if (idle > 0 && !frozen) --idle;
  figure.set_speed(frozen ? 0 : 1);
}

void basket_ball_sys::place_and_pose_avatar() {
  game_state& s = state();
  const target* spot = catch_point(*this);
  if (!s.two_hoop_quarter()) s.images_xcale = 1;
  if (s.nothing_open() && spot) {
    const double side = s.images_xcale == 1 ? 1 : -1;
    // The avatar stands 400 to one side and is mirrored to match: with the catch point at x 500 it
    // stands at 900 or 100. Outside two-hoop quarters the side was just reset to 1.
    position.x = spot->position.x + 400 * side;
    look_scale.x = side;
  }
  const bool on_court = s.in_run() || s.tutorial_start_ok;
  const bool dodging = s.dangerous_on == danger::dodge || any<dodge_target_p>();
  if (on_court && !dodging) {
    if (reaction_showing(*this)) {
      hide();
      pose_for_quarter();
    } else {
      show();
    }
  }
  if (s.game_over > 10 || !s.alive()) return;
  if (on_court) {
    if (reaction_showing(*this)) {
      hide();
      // The reaction figure stands in for the avatar, so charge and busy count are cleared and the
      // avatar comes back ready.
      idle_touch_frame = 0;
      idle = 0;
    } else {
      visible = true;
    }
  }
  if (s.in_fever()) success_char = 0;
  // The fever clock counts down to 1, where fever ends.
  if (s.fever_gaze <= 1 && calm(s)) {
    if (!fever_chr && success_char > 0) {
      // Without a matching trick, a 3 or 4 in a standing quarter stays pending.
      if (const auto shot = shot_of(s, success_char)) {
        set_pose(shot->motion);
        restart_pose();
        // Set before charge is called below, which leaves a busy avatar alone.
        if (shot->busy) idle = 20;
        success_char = 0;
      } else if (s.walking_quarter() || success_char < 3) {
        success_char = 0;
      }
    }
    charge(*this);
  }
  if (s.in_fever()) {
    rest_pose(*this);
    idle_touch_frame = 0;
    figure.set_frame(0);
    if (!fever_chr) hand_over_to_fever(*this);
  }
}

void basket_ball_sys::idle_after_clock_out() {
  const game_state& s = state();
  if (s.two_hoop_quarter() || s.game_over <= 2 || s.quarter_timer > 0 || idle != 0) return;
  set_pose(animation::idle);
  // The busy count spaces the repeats: the idle pose is set again only after these 11 steps have
  // run down.
  idle = 11;
}

void basket_ball_sys::on_motion_reset() { motion = 0; }

void basket_ball_sys::on_reaction_end() {
  const game_state& s = state();
  // The pending result is dropped even if a check below keeps the pose as it is.
  success_char = 0;
  fail_char = false;
  if (s.fever_tired || motion != 0 || idle_touch_frame != 0 || idle > 0 || !s.alive() || !calm(s)) return;
  pose_for_quarter_while_running();
  idle_skeleton = false;
}

void basket_ball_sys::on_idle_return() {
  const game_state& s = state();
  idle_touch_frame = 0;
  // A pending result or a busy avatar wins over the return to rest, so whoever starts this timer
  // must let idle run out first. Unlike rest_pose, a walking avatar whose run is over goes to idle
  // here.
  if (success_char != 0 || fail_char || motion != 0 || s.fever_tired || s.in_fever() || idle > 0 ||
      !s.alive() || !calm(s) || !catch_point(*this)) {
    return;
  }
  if (s.walking_quarter() && s.game_over == 0) {
    set_pose(animation::walk);
  } else {
    set_pose(animation::idle);
  }
  idle_skeleton = false;
}

}  // namespace hooplane
