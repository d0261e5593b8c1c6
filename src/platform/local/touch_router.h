#pragma once

#include <array>

#include "engine/input.h"
#include "platform/local/local_services.h"
#include "platform/touch_event.h"

namespace hooplane {

/// Hands touches to the game, or to the card of a local service while one covers it. As on a phone, the game
/// sees nothing of what is done on a card, and its steps stop under it.
class touch_router {
public:
  /// `view` is the part of the world that the game draws; it differs from the screen while it opens or moves.
  touch_router(input& touches, const rect& view, local_services& local)
      : touches_(touches), view_(view), local_(local) {}

  void take(const touch_event& event);

  /// Gives the step to the card that covers the game, or else to the game.
  template <class stepped>
  void step(stepped& game) {
    if (local_.card_showing()) {
      local_.step();
    } else {
      game.step();
    }
    note_card();
  }

private:
  /// A card that opens takes the fingers from the game, and the touches that it has not yet seen: they were
  /// made before the card showed, and would reach the game only once it has closed, as taps that nobody made.
  void note_card();

  vec2 in_view(vec2 on_screen) const;

  input& touches_;
  const rect& view_;
  local_services& local_;
  std::array<vec2, input::max_fingers> last_{};  ///< Where each finger was last seen on the screen.
  bool card_was_showing_ = false;
};

}  // namespace hooplane
