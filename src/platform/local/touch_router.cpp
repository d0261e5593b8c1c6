/*
 * Sends each touch to the card that shows, in screen points, or else to the game, in world points,
 * and keeps each finger's last place either way, since a card judges a release there.
 */
#include "platform/local/touch_router.h"

namespace hooplane {

void touch_router::take(const touch_event& event) {
  using kind = touch_event::kind;
  vec2& last = last_.at(static_cast<std::size_t>(event.slot));
  if (event.what == kind::press || event.what == kind::move) last = event.at;
  if (local_.card_showing()) {
    switch (event.what) {
      case kind::press: return local_.press(last);
      case kind::move: return;
      case kind::release: return local_.release(last);
      case kind::back: return local_.close_card();
    }
  }
  switch (event.what) {
    case kind::press: return touches_.press(event.slot, in_view(event.at));
    case kind::move: return touches_.move(event.slot, in_view(event.at));
    case kind::release: return touches_.release(event.slot);
    case kind::back: return touches_.press_back();
  }
}

void touch_router::note_card() {
  const bool showing = local_.card_showing();
  // Only the step on which cards begin to show clears the touches; a second card directly after
  // the first does not.
  if (showing && !card_was_showing_) touches_.forget_all();
  card_was_showing_ = showing;
}

/// The point of the world that is drawn where the finger is.
vec2 touch_router::in_view(vec2 on_screen) const {
  if (view_.width() <= 0 || view_.height() <= 0) return on_screen;
  // With a view that starts at 50 and is half as wide as the scene, a finger at 200 lands on 50 +
  // 200 / 2 = 150.
  return {view_.left + on_screen.x * view_.width() / scene_size.x,
          view_.top + on_screen.y * view_.height() / scene_size.y};
}

}  // namespace hooplane
