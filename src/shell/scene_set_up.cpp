/*
 * Turns a scene identifier into its starting state: objects are placed first, then the fields of
 * the game state are set for that kind of scene. The play scenes share place_play_objects and
 * start_quarter, and differ in what they reset around those calls. Order matters throughout,
 * because several of the steps write the same fields. The two menus share one routine, told apart
 * by a flag.
 */
#include "shell/scene_set_up.h"

#include "arena/arena.h"
#include "arena/themes.h"
#include "match/match.h"
#include "results/results.h"
#include "shell/screens.h"
#include "shell/start_up.h"
#include "shop/shop.h"

namespace hooplane {
namespace {

constexpr int runs_before_rating = 3;

// Leaves _quarter alone, so set_up_restart can still step back from it after this call.
void forget_run(game_state& state) {
  state.fever_gaze_control = 0;
  state.unit_ad_success = false;
  state.tutorial_start_ok = false;
  state.play_ground_random = 0;
  state.fever_mode = 0;
  state.scores = 0;
  state._quarter_level = 0;
}

/// The match controller unfolds it again.
void fold_view(game_ref game) { game.objects().view.bottom = 0; }

/// The hell menu shows the promotion only to a player who has never seen it.
bool promo_due(const game_state& state, bool hell) {
  const auto seen = static_cast<int>(state.first_news_ad);
  return hell ? seen == 0 || seen == 2 : seen < static_cast<int>(promo::closed);
}

// Opened from the bottom up: the promotion takes no touches under the rating prompt, and neither
// does under the notice.
void open_due_pop_ups(game_ref game, bool hell) {
  const game_state& state = game.state();
  if (promo_due(state, hell)) open_promo(game);
  // An exact match and not a minimum: a count of 4 opens nothing.
  if (state.review_play == runs_before_rating) open_rating_prompt(game);
  if (!hell && state.hell_unlocked() && !state.hell_open_pop) announce_hell_mode(game);
}

void set_up_menu(game_ref game, bool hell) {
  game_state& state = game.state();
  remove_drifting_figures(game);
  if (hell) game.outside().videos.connect();
  // The hell menu leaves the test mode as the scene before it did.
  if (!hell) game.outside().videos.set_test_mode(false);
  forget_run(state);
  state._quest_plus = 0;
  wear_menu_arena(state, hell);
  game.save(saved::last_menu, hell);
  game.save_best_scores();
  game.load(saved::hell_notice_shown);

  place_scenery(game);
  place_menu_court(game);
  place_shop(game);
  place_menu(game);
  place_free_gold_button(game);

  rest_catch_point(game);
  // Has to follow place_menu, as it moves the buttons placed there.
  if (state.turotial_exists) skip_menu_intro(game);
  open_due_pop_ups(game, hell);
}

void place_play_objects(game_ref game) {
  apply_worn_stats(game);
  // Cleared for every play scene, so the tutorial must raise it again after this call.
  game.state().tutorial_start_ok = false;
  place_scenery(game);
  place_play_scenery(game);
  place_court(game);
  // The pause button drops the modal flag as it is created, so a panel opened earlier in the
  // set-up would lose its claim on it.
  place_pause_button(game);
}

void set_up_run_start(game_ref game) {
  place_play_objects(game);
  game.outside().videos.set_test_mode(true);
  place_loading_screen(game);
  start_quarter(game);
  fold_view(game);
  game.state().RESTART_HURT = game.state().HURT_STAT > 0 ? 1 : 0;
}

void set_up_next_stage(game_ref game) {
  place_play_objects(game);
  start_quarter(game);
  fold_view(game);
}

// Unlike the other play set-ups, this one opens a door and does not fold the view.
void set_up_next_arena(game_ref game) {
  place_play_objects(game);
  game.outside().videos.set_test_mode(true);
  open_door(game);
  start_quarter(game);
}

void set_up_restart(game_ref game) {
  game_state& state = game.state();
  place_play_objects(game);
  game.outside().videos.set_test_mode(true);
  forget_run(state);
  // Stepped back before start_quarter, so a run that stopped at 5 is started from 4; 0 stays 0 and
  // never goes negative.
  if (state._quarter > 0) --state._quarter;
  start_quarter(game);

  // These follow start_quarter so that they hold whatever it has written. The gauge and the timer
  // go back to their maxima, not to zero.
  state.game_over = 0;
  state.dangerous_on = danger::none;
  if (state._quarter <= 2) reset_danger_places(game);
  state.fever_gaze = 0;
  state.fever_mode = 0;
  state.scores = 0;
  state.hurt_gaze = state.hurt_gaze_max;
  state.quarter_timer = state.quarter_timer_max;
  fold_view(game);
  // Only raised here: with HURT_STAT at 0 the earlier value stays, whereas set_up_run_start writes
  // 0 in that case.
  if (state.HURT_STAT > 0) state.RESTART_HURT = 1;
}

void set_up_tutorial(game_ref game) {
  game_state& state = game.state();
  place_play_objects(game);
  state.select_ready = 0;
  state.target_place = 0;
  state.tutorial_start_ok = true;
  state.play_ground = 0;
  state._quarter = 0;
  state.quarter_timer = state.quarter_timer_max;
  release_avatar_pose(game);
  start_quarter(game);

  // The tutorial's own ball values come after start_quarter, so that they are the last ones
  // written.
  state.ball_patern_speed = -8;
  state.ball_patern_max = 0;
  state.long_ball_meter = 5;
  state.ball_speed = 12;
  fold_view(game);
}

}  // namespace

// There is no default case, so compilers that check switches over enumerations can warn when a new
// scene is left out.
void set_up_scene(game_ref game, scene room) {
  switch (room) {
    case scene::room_start_logo: return set_up_logo(game);
    case scene::room_starton: return set_up_title(game);
    case scene::room_main: return set_up_menu(game, false);
    case scene::room_hell_main: return set_up_menu(game, true);
    case scene::room_ground_play: return set_up_run_start(game);
    case scene::room_ground_play_new: return set_up_next_stage(game);
    case scene::room_ground_play_2:
    case scene::room_ground_play_2_new: return set_up_next_arena(game);
    case scene::room_restart_play:
    case scene::room_restart_play_new: return set_up_restart(game);
    case scene::room_tutorial: return set_up_tutorial(game);
  }
}

}  // namespace hooplane
