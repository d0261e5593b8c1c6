#pragma once

#include "common/object.h"

namespace hooplane {

/// Darkens all that was drawn before.
inline void dim(draw_list& out, double alpha) { out.draw(sprite::spr_pop_up, {}, {.alpha = alpha}); }

/// A pop-up that fades and grows into view.
struct pop_in {
  ramp scale{.rate = 0.15};
  ramp alpha{.rate = 0.1};

  void advance() {
    scale.advance();
    alpha.advance();
  }

  bool shows_text() const { return above(scale.value, 0.6); }
  sprite_style style(int frame = 0) const {
    return {.frame = frame, .scale = scale.value, .alpha = alpha.value};
  }
};

/// How far right of its place an overlay starts.
inline constexpr int slide_in_start = 1206;

/// One step of the slide: it overshoots by 16 pixels and rests at exactly 0 after 25 steps.
constexpr int slid_in(int offset) {
  if (offset > 0) offset -= 72;
  if (offset < 0) offset += 2;
  return offset;
}

/// Whether a panel or overlay stands open, whatever notice stands over it.
bool panel_standing(game_ref game);

/// Lowers the modal flag to what is still open. Call it once whatever closes has been removed.
void settle_modal_flag(game_ref game);

}  // namespace hooplane
