#include "common/save_notice.h"

#include "common/fonts.h"
#include "common/layers.h"
#include "common/object.h"
#include "common/texts.h"

namespace hooplane {
namespace {

/// Under the score, right of the health bar: above the court, clear of the pause button and of the lane.
constexpr vec2 notice_place{690, 176};

/// The text stands right of the warning sign, at the middle of the rest of the plate.
constexpr vec2 text_offset{18, -13};
constexpr double text_scale = 0.62;
constexpr double text_width = 640;

constexpr colour notice_red = colour::hex(0xa01818);

class save_notice final : public object {
  void on_create() override {
    persistent = true;
    depth = layer::save_notice;
  }

  void on_draw(draw_list& out) override {
    if (!saves().failing()) return;
    out.draw(sprite::spr_save_notice, position);
    out.write(text_font(tongue()), cannot_save[tongue()], position + text_offset,
              {.alignment = align::centre, .scale = text_scale, .tint = notice_red, .max_width = text_width});
  }
};

}  // namespace

void place_save_notice(game_ref game) { game.create<save_notice>(notice_place); }

}  // namespace hooplane
