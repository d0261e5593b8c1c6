/*
 * Carries a touch through to the button's action: the handlers check accepts_touch, shrink the
 * button, and call act at once or by timer, while each step grows it back.
 */
#include "common/button.h"

namespace hooplane {

button::button(sprite face, int draw_depth, const button_feel& feel)
    : scale{.value = feel.first_size, .rate = feel.regrow}, face_(face), feel_(feel) {
  depth = draw_depth;
  take_hit_box(face);
}

void button::click() const {
  if (feel_.clicks) audio().play(sound::wv_click, feel_.click_priority);
}

// Zero skips the timer: act runs inside the caller, so this path does not make acting_soon true.
void button::act_after(int steps) {
  if (steps == 0) return act();
  action_.start(steps);
}

void button::on_press(vec2 /*at*/) {
  if (!accepts_touch()) return;
  squash();
  click();
  if (feel_.acts_on == trigger::press) act_after(feel_.delay);
}

void button::on_hold(vec2 /*at*/) {
  if (feel_.squash_while_held && accepts_touch()) squash();
}

void button::on_release(vec2 /*at*/) {
  if (feel_.acts_on == trigger::release && accepts_touch()) act_after(feel_.delay);
}

void button::on_draw(draw_list& out) {
  if (above(scale.value, 0)) out.draw(face_, position, {.frame = frame(), .scale = scale.value});
}

}  // namespace hooplane
