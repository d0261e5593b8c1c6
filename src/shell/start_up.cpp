/*
 * Sets up the first two scenes. The logo scene loads the first saved values and runs a fade that
 * goes on to the title by itself. The title scene places its scenery and buttons, creates the
 * match fixtures and the coin counter, and loads the remaining values. The sound gains take a
 * detour: they are loaded when their object is created, but applied by a timer.
 */
#include "shell/start_up.h"

#include "arena/arena.h"
#include "arena/effects.h"
#include "common/gains.h"
#include "common/object.h"
#include "match/match.h"
#include "results/results.h"
#include "shell/offline_timer.h"
#include "shell/screens.h"

namespace hooplane {
namespace {

/// Reads the sound switches, and applies them once the mixer has had two steps to wake.
class game_stating_cr final : public object {
  void on_create() override {
    load(saved::sound_gain, saved::music_gain);
    gains.start(2);
  }

  void apply_gains() {
    apply_effect_gains(*this);
    apply_music_gains(*this);
  }

  timer gains{*this, &game_stating_cr::apply_gains};
};

/// Fades in, holds, fades out and goes on to the title.
class tarvel_logo final : public object {
  static constexpr int hold_steps = 60;

  void on_step() override {
    alp.advance();
    // The count begins in the step that ends the fade-in and stops at `hold_steps`, so the
    // equality below stays true and the fade-out advances in each later step.
    if (alp.done() && alp_check < hold_steps) ++alp_check;
    if (alp_check == hold_steps) alp_2.advance();
    if (alp_2.done()) go_to(scene::room_starton);
  }

  void on_draw(draw_list& out) override {
    // `alp_2` stays at 1 until the hold is over, so the product follows the fade-in first and the
    // fade-out afterwards.
    out.draw(sprite::spr_tarvel_logo, {}, {.alpha = alp.value * alp_2.value});
    hold_title(out, *this);
  }

  ramp alp{.rate = 0.05};                           ///< The fade-in.
  int alp_check = 0;                                ///< Steps held.
  ramp alp_2{.value = 1, .rate = 0.05, .goal = 0};  ///< The fade-out.
};

void load_achievement_progress(game_ref game) {
  // A score milestone is a record whose `reached` member is the saved value; a quarter milestone
  // is itself the saved value.
  for (const auto& milestone : saved::score_milestones) game.load(milestone.reached);
  for (const auto& milestone : saved::quarter_milestones) game.load(milestone);
  game.load(saved::sets_bought, saved::tutorial_completed, saved::continue_used, saved::pet_won);
}

}  // namespace

void set_up_logo(game_ref game) {
  game.create<game_stating_cr>();
  game.create<tarvel_logo>();
  start_offline_timer(game);

  game.outside().videos.connect();
  game.load(saved::hair, saved::head, saved::shirt, saved::set, saved::moneys);
  load_achievement_progress(game);
  plain_bomb_flash(game, scene_centre);
}

// A picture added to the first scene needs an entry here too.
std::vector<sprite> logo_art() { return {sprite::spr_tarvel_logo, sprite::spr_effect_bomb}; }

void set_up_title(game_ref game) {
  place_scenery(game);
  place_title(game);
  start_loading_interstitials(game);

  create_match_fixtures(game);
  create_coin_counter(game);
  game.load(saved::tutorial_pending, saved::last_menu, saved::best_score, saved::best_hell_score);
  game.load(saved::pet_tickets, saved::tiers_claimed, saved::rating_counter, saved::promo_state);
  if (game.state().hell_start) show_hell_at_once(game);
}

}  // namespace hooplane
