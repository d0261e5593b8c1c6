#include "match/controller.h"

namespace hooplane {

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
