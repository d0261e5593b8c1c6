#include "match/avatar.h"

#include "common/dressing.h"

namespace hooplane {

player_avatar* avatar(game_ref game) { return game.first<player_avatar>(); }

player_avatar& create_avatar(game_ref game, vec2 at) { return game.create<player_avatar>(at); }

void place_pet(game_ref, vec2) {}

player_avatar::player_avatar() : figure(dressed_avatar({})) {}

void player_avatar::rest_pose() {}
void player_avatar::pose(animation motion, double frame) {
  figure.play(motion);
  figure.set_frame(frame);
}
void player_avatar::show() { visible = true; }
void player_avatar::hide() { visible = false; }
void player_avatar::on_create() { depth = layer::avatar; }
void player_avatar::on_scene_start() {}
void player_avatar::on_scene_end() {}
void player_avatar::on_step() {}
void player_avatar::on_draw(draw_list& out) { figure.draw(out, position); }
void player_avatar::on_motion_reset() { motion = 0; }
void player_avatar::on_reaction_end() {}
void player_avatar::on_idle_return() {}
void player_avatar::on_appear() {}

}  // namespace hooplane
