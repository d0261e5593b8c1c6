/*
 * Turns throw requests into timer starts and a count of big shots owed; the step and timer
 * handlers here have empty bodies.
 */
#include "shooting/launcher.h"

namespace hooplane {

ball_control* launcher(game_ref game) { return game.first<ball_control>(); }

void ball_control::shoot(int steps) { (shot.running() ? second_shot : shot).start(steps); }
void ball_control::shoot_big() {
  shot.start(4);
  ++big_ball;
}
void ball_control::shoot_fever() {}
void ball_control::on_step() {}
void ball_control::on_shot() {}
void ball_control::on_second_shot() {}
void ball_control::on_missing_shot() {}
void ball_control::on_fever_shot() {}

}  // namespace hooplane
