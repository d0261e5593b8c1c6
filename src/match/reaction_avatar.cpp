/*
 * Plays reactions on a second figure that takes the player avatar's place. A caller creates the
 * figure and sets a flag on it; the figure's next step reads the flag, picks the animation and
 * starts the timer that ends it, if it has one. While it exists it hides the player avatar in each
 * step, and its removal shows the avatar again. Reactions without a timer last until they are
 * removed from outside.
 */
#include "match/reaction_avatar.h"

#include "common/dressing.h"
#include "common/object.h"
#include "match/controller.h"
#include "shooting/catch_point.h"

namespace hooplane {
namespace {

/// A second figure of the avatar that plays one reaction while the player avatar is hidden: a failed shot, a
/// miss, fever's start, a rest pause, a revive, or the confusion that follows a health out.
class basket_ball_fail final : public object {
public:
  bool fail = false;            ///< Asks for the miss reaction, which costs health.
  int fail_char = 0;            ///< Asks for one of the three failed-shot reactions.
  bool fail_dangerous = false;  ///< The miss was a falling block on the catch point.
  bool fever_char = false;
  bool tired = false;  ///< Asks for the rest pause.
  int restart = 0;     ///< 1 asks for the revive; 2 while it shows.

  basket_ball_fail() : figure_(dressed_avatar({})) {}

private:
  void on_create() override {
    depth = layer::avatar - 1;
    // Hidden at first, because the flag that picks the animation is set only after the creation
    // has returned.
    visible = false;
    // Outside fever this is the whole reaction to a health out: no flag is set, so nothing
    // replaces the confused pose.
    if (!state().in_fever()) figure_.play(animation::confuse);
    dress(figure_, worn_outfit(state()));
    appear.start(1);
  }

  void on_appear() {
    visible = true;
    if (basket_ball_sys* controller = match_controller(*this)) controller->pose_for_quarter_while_running();
    dress(figure_, worn_outfit(state()));
  }

  void on_step() override {
    figure_.advance();
    basket_ball_sys* controller = match_controller(*this);
    if (controller) controller->hide();
    const int facing = state().images_xcale;
    facing_ = facing == 1 ? 1 : -1;
    // A catch point at x 600 puts the figure at 1000 when facing is 1, and at 200 otherwise.
    if (const target* spot = catch_point(*this)) position.x = spot->position.x + 400.0 * facing_;
    if (!fever_char) start_failure(controller);
    if (fever_char) {
      figure_.play(animation::fever_chr);
      fever_char = false;
    }
    if (tired) {
      if (state().wears_set()) dress(figure_, worn_outfit(state()));
      figure_.play(animation::idle);
      rest_end.start(48);
      tired = false;
    }
    if (restart == 1) {
      figure_.play(animation::resurrect);
      restart = 2;
    }
  }

  // Clears both requests once it has acted, so a miss costs health a single time: 15 less DF_STAT,
  // so 11 with a DF_STAT of 4, and only while tutorial_page is 0. The second kind copies the
  // avatar's frame, so that the movement goes on from where the hidden figure stood.
  void start_failure(basket_ball_sys* controller) {
    if (fail_char == 0 && !fail) return;
    int steps = 0;
    if (fail_char == 1) {
      figure_.play(animation::fail_chr);
      steps = 33;
    } else if (fail_char == 2) {
      figure_.play(animation::fail_chr);
      if (controller) {
        figure_.set_frame(controller->figure.frame());
        controller->idle = 0;
      }
      steps = 23;
    } else if (fail_char == 3) {
      figure_.play(animation::fail_chr3);
      steps = 20;
    } else {
      figure_.play(animation::confuse);
      if (state().tutorial_page == 0) state().hurt_gaze -= 15 - state().DF_STAT;
      steps = 11;
    }
    audio().play(sound::wv_fail_ball);
    fail_char = 0;
    fail = false;
    failure_end.start(steps);
  }

  void on_failure_end() { remove(); }

  // Clearing fever_tired lets the spawner make balls again; input follows 30 steps later.
  void on_rest_end() {
    state().fever_tired = false;
    if (target* spot = catch_point(*this)) spot->input_unlock.start(30);
    remove();
  }

  // Gives back the avatar that on_step kept hidden, whichever way the reaction ends.
  void on_remove() override {
    basket_ball_sys* controller = match_controller(*this);
    if (!controller) return;
    controller->show();
    if (fail_dangerous) controller->set_pose(animation::idle);
  }

  void on_draw(draw_list& out) override { figure_.draw(out, position, {.scale = {facing_, 1}}); }

  skeleton figure_;
  double facing_ = 1;
  timer failure_end{*this, &basket_ball_fail::on_failure_end};
  timer appear{*this, &basket_ball_fail::on_appear};
  timer rest_end{*this, &basket_ball_fail::on_rest_end};
};

basket_ball_fail& create_reaction(game_ref game, vec2 offset = {}) {
  const basket_ball_sys* controller = match_controller(game);
  return game.create<basket_ball_fail>(controller ? controller->position + offset : offset);
}

}  // namespace

void show_reaction(game_ref game, reaction what, bool by_falling_block) {
  remove_reactions(game);
  basket_ball_fail& shown = create_reaction(game);
  switch (what) {
    case reaction::game_over: break;
    case reaction::miss:
      shown.fail = true;
      shown.fail_dangerous = by_falling_block;
      break;
    case reaction::failed_release: shown.fail_char = 1; break;
    case reaction::failed_end_ball: shown.fail_char = 2; break;
    case reaction::failed_tap: shown.fail_char = 3; break;
    case reaction::fever: shown.fever_char = true; break;
    case reaction::tired: shown.tired = true; break;
    case reaction::revive: shown.restart = 1; break;
  }
}

// The offset of 1 in y lasts, since on_step rewrites only x.
void add_fever_reaction(game_ref game) { create_reaction(game, {0, 1}).fever_char = true; }

void remove_reactions(game_ref game) { game.remove_all<basket_ball_fail>(); }

bool reaction_showing(game_ref game) { return game.any<basket_ball_fail>(); }

}  // namespace hooplane
