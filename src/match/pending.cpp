#include "match/controller.h"
#include "match/match.h"

namespace hooplane {

void create_match_fixtures(game_ref) {}
void place_menu_court(game_ref) {}
void place_court(game_ref) {}
void start_quarter(game_ref) {}
void rest_catch_point(game_ref) {}
void reset_danger_places(game_ref) {}
void release_avatar_pose(game_ref) {}
void return_avatar_to_idle(game_ref, int) {}
void close_modal_after(game_ref, int) {}
void clear_lane(game_ref) {}
void continue_run(game_ref) {}
void leave_run_for_menu(game_ref) {}
void restart_run(game_ref) {}

// The avatar's share of the controller: dressing, poses and the pet.
void basket_ball_sys::dress_avatar() {}
void basket_ball_sys::count_busy_steps() {}
void basket_ball_sys::place_and_pose_avatar() {}
void basket_ball_sys::idle_after_clock_out() {}
void basket_ball_sys::dress_shop_pet() {}
void basket_ball_sys::create_avatar() {}
void basket_ball_sys::on_motion_reset() {}
void basket_ball_sys::on_reaction_end() {}
void basket_ball_sys::on_idle_return() {}
void basket_ball_sys::on_appear() {}

}  // namespace hooplane
