#include "match/controller.h"

#include "common/dressing.h"

namespace hooplane {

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
  create_avatar();
}

void basket_ball_sys::on_scene_start() {}
void basket_ball_sys::on_scene_end() { modal_close.stop(); }
void basket_ball_sys::on_back_key() {}
void basket_ball_sys::on_step() {}
void basket_ball_sys::on_draw(draw_list& out) {
  figure.draw(out, position, {.scale = look_scale, .alpha = alpha});
}
void basket_ball_sys::spawn() {}
void basket_ball_sys::on_modal_close() { state().ui_create_can = modal::none; }
void basket_ball_sys::on_dodge_end() {}

}  // namespace hooplane
