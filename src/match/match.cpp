/*
 * Sets up what stands in menus and play scenes, and moves a run between its states: continued,
 * restarted or left for the menu. The functions look up the persistent controller and catch point
 * on each call and skip that part when there is none. Leaving and restarting both tear the court
 * down through clear_run, then set the state anew and change the scene last.
 */
#include "match/match.h"

#include "common/stages.h"
#include "match/avatar.h"
#include "match/balls.h"
#include "match/controller.h"
#include "match/court.h"
#include "match/reaction_avatar.h"
#include "shooting/catch_point.h"
#include "shooting/danger.h"
#include "shooting/fever.h"
#include "shooting/shooting.h"

namespace hooplane {
namespace {

constexpr vec2 pet_place{130, 520};
constexpr int spawner_first_poll = 10;

/// What the home and the restart roads share: the run's sounds, pet, events and court go.
void clear_run(game_ref game) {
  // Stops every sound, so music for the next scene has to be started after this call.
  game_state& state = game.state();
  game.audio().stop_all();
  state.drop_pet();
  stop_fever(game);
  end_danger(game);
  clear_lane(game);
  remove_player_solids(game);
  remove_reactions(game);
}

}  // namespace

void create_match_fixtures(game_ref game) {
  // The controller outlives scenes, so its presence shows that the fixtures were already made, and
  // a repeated call adds no second set.
  if (match_controller(game) != nullptr) return;
  create_score_display(game);
  create_catch_point(game);
  game.create<basket_ball_sys>();
}

void place_menu_court(game_ref game) {
  place_pet(game, pet_place);
  place_hoop(game, hoop_side::only);
}

void place_court(game_ref game) {
  place_lane(game);
  place_launcher(game);
  place_court_bodies(game);
  place_deferred_rim(game);
  place_fever_clock(game);
  place_pet(game, pet_place);
  place_what_comes_next(game);
}

void move_avatar_off_court(game_ref game) {
  constexpr double off_court = 5000;
  // Only x changes; the avatar stays visible and keeps its height.
  if (basket_ball_sys* controller = match_controller(game)) controller->position.x = off_court;
}

void rest_catch_point(game_ref game) {
  constexpr int menu_sway_speed = 10;
  if (target* spot = catch_point(game)) spot->rest(menu_sway_speed);
}

void reset_danger_places(game_ref game) {
  if (target* spot = catch_point(game)) {
    spot->position = target::rest_place;
    spot->dangerous_walk_x = target::rest_place.x;
  }
  if (basket_ball_sys* controller = match_controller(game))
    controller->dangerous_x_clear = target::rest_place.x;
}

void release_avatar_pose(game_ref game) {
  if (basket_ball_sys* controller = match_controller(game)) controller->idle_skeleton = false;
}

void show_avatar(game_ref game) {
  if (basket_ball_sys* controller = match_controller(game)) controller->visible = true;
}

void return_avatar_to_idle(game_ref game, int steps) {
  if (basket_ball_sys* controller = match_controller(game)) controller->idle_return.start(steps);
}

void close_modal_after(game_ref game, int steps) {
  if (basket_ball_sys* controller = match_controller(game)) controller->modal_close.start(steps);
}

// Removal goes by the ball_parent tag, which lane_ball carries for every kind of ball. The
// quarter's end waits for the same tag, so clearing the lane also ends that wait.
void clear_lane(game_ref game) { game.remove_all<ball_parent>(); }

void continue_run(game_ref game) {
  game_state& state = game.state();
  // Old reactions go before the tired one is shown, or it would be removed with them.
  remove_reactions(game);
  if (basket_ball_sys* controller = match_controller(game)) controller->pose_for_quarter();
  show_reaction(game, reaction::tired);
  // Keeps the clock and the health drain stopped during the rest, until the flag is cleared.
  state.fever_tired = true;
  state.hurt_gaze = state.hurt_gaze_max;
  // Ends the count toward the results. With health full again, the controller also forgets the
  // loss on its next step, so a later one starts counting from 0.
  state.game_over = 0;
  if (target* spot = catch_point(game)) spot->lock_input();
}

void leave_run_for_menu(game_ref game) {
  game_state& state = game.state();
  clear_run(game);
  remove_hoops(game);
  state.scores = 0;
  state._quarter = 0;
  rest_catch_point(game);
  state.play_ground = 1;
  state.hurt_gaze = state.hurt_gaze_max;
  state.start_ok = true;
  // Must follow clear_run, which would silence it.
  game.audio().loop(sound::sd_opening, 1);
  if (basket_ball_sys* controller = match_controller(game)) controller->set_pose(animation::idle);
  game.remove_all<ui_parent>();
  game.go_to(menu_scene(state.hell_start));
}

void restart_run(game_ref game) {
  game_state& state = game.state();
  if (state.stage_mode()) {
    state._quarter = start_quarters[current_stage(state)] + 1;
  } else {
    state._quarter = 0;
    state.play_ground = 1;
  }
  clear_run(game);
  game.remove_all<ui_parent>();
  state.fever_mode = 0;
  // The panels were removed directly, and the scene's end cancels the controller's modal_close
  // timer, so the flag is cleared here by hand.
  state.ui_create_can = modal::none;
  if (basket_ball_sys* controller = match_controller(game)) {
    // A loss may have hidden the avatar, and since the controller is not rebuilt with the scene,
    // its visibility, spawner and pose are all set again here.
    controller->visible = true;
    controller->spawner.start(spawner_first_poll);
    controller->set_pose(animation::idle);
  }
  if (target* spot = catch_point(game)) spot->rest(10);
  game.go_to(restart_scenes);
}

}  // namespace hooplane
