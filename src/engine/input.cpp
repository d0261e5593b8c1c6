/*
 * Each step clears the last step's presses and releases, then replays the waiting touch events in
 * order of arrival, holding back those of a finger that has already changed in this step.
 */
#include "engine/input.h"

#include <utility>

namespace hooplane {

void input::begin_step() {
  for (finger& touch : fingers_) touch.pressed = touch.released = false;
  back_pressed_ = std::exchange(back_pending_, false);

  auto kept = pending_.begin();
  for (const event& next : pending_) {
    if (!apply(next)) *kept++ = next;
  }
  pending_.erase(kept, pending_.end());
}

void input::forget(int slot) { fingers_[slot] = {.position = fingers_[slot].position}; }

void input::forget_all() {
  for (int slot = 0; slot < max_fingers; ++slot) forget(slot);
  pending_.clear();
}

/// False when the event has to wait for a later step.
bool input::apply(const event& next) {
  finger& touch = fingers_.at(next.slot);
  // After a press even the finger's moves wait, so that its events keep their order.
  if (touch.pressed || touch.released) return false;

  if (next.what == action::release) {
    touch.released = std::exchange(touch.down, false);
    return true;
  }
  touch.position = next.at;
  if (next.what == action::press) touch.pressed = !std::exchange(touch.down, true);
  return true;
}

}  // namespace hooplane
