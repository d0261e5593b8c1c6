#include "shooting/catch_point.h"

namespace hooplane {

target* catch_point(game_ref game) { return game.first<target>(); }

target& create_catch_point(game_ref game) {
  if (target* existing = catch_point(game)) return *existing;
  return game.create<target>(target::rest_place);
}

void target::on_create() {
  persistent = true;
  depth = layer::catch_point;
  take_hit_box(sprite::spr_target);
}

void target::rest(int speed, int speed_max, double minus_x, double plus_x) {
  position = rest_place;
  set_sway(speed, speed_max, minus_x, plus_x);
}

void target::set_sway(int speed, int speed_max, double minus_x, double plus_x) {
  xspeed = speed;
  xspeed_max = speed_max;
  max_minus_x = minus_x;
  max_plus_x = plus_x;
}

void target::miss() {}
void target::on_step() {}
void target::on_end_step() {}
void target::on_draw(draw_list&) {}
void target::on_input_unlock() { unlock_input(); }
void target::on_field_clear() {}
void target::on_revive_end() {}
void target::on_revive() {}
void target::on_fever_lesson() {}

}  // namespace hooplane
