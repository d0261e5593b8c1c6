#include "match/balls.h"

namespace hooplane {

lane_ball::lane_ball() { depth = layer::lane_balls; }

double lane_ball::lane_speed() const { return state().ball_speed + state().ball_minus_speed; }

bool lane_ball::past_far_edge() const {
  return (right_cr && position.x < -30) || (left_cr && position.x > scene_size.x + 30);
}

int lane_ball::points() const { return points_of(ball_select) * (state().hell_start ? 2 : 1); }

void lane_ball::charge_loss() {}

void ball::on_step() {}
void ball::on_remove() {}
void ball::on_draw(draw_list&) {}
void ball::pop() {}
void long_ball_left::on_create() {}
void long_ball_left::on_step() {}
void long_ball_left::on_end_step() {}
void long_ball_left::on_draw(draw_list&) {}
bool long_ball_center::is_cue() const { return false; }
void long_ball_center::on_begin_step() {}
void long_ball_center::on_step() {}
void long_ball_center::on_end_step() {}
void long_ball_center::on_draw(draw_list&) {}
void long_ball_right::on_step() {}
void long_ball_right::on_draw(draw_list&) {}
void long_ball::on_step() {}
void long_ball::on_end_step() {}
void long_ball::on_remove() {}
void long_ball::on_draw(draw_list&) {}

int cue_count(const game_state& state) {
  return rounded(state.ball_speed / 2.0 + state.ball_minus_speed / 2.0 + 3);
}

ball& roll_ball(game_ref game, double x, lane_side side, ball_kind kind, bool heal, int id) {
  ball& made = game.create<ball>({x, lane_y});
  made.enter_from(side);
  made.ball_select = kind;
  made.hurt_item = heal;
  made.ball_id = id;
  return made;
}

long_ball_left& roll_long_ball(game_ref game, double x, lane_side side, ball_kind kind, bool heal, int id,
                               int meter) {
  long_ball_left& made = game.create<long_ball_left>({x, lane_y});
  made.enter_from(side);
  made.ball_select = kind;
  made.hurt_item = heal;
  made.ball_id = id;
  if (meter >= 0) made.meter = meter;
  return made;
}

void pay_scored_ball(game_ref, ball_kind) {}

}  // namespace hooplane
