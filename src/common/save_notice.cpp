#include "common/save_notice.h"

#include <string>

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

/// With a path below it, the text moves up by as much as the path moves down.
constexpr vec2 path_lift{0, 11};
constexpr double path_scale = 0.45;
constexpr double path_width = 900;

constexpr colour notice_red = colour::hex(0xa01818);

class save_notice final : public object {
  void on_create() override {
    persistent = true;
    depth = layer::save_notice;
  }

  void on_draw(draw_list& out) override { draw_save_notice(*this, out, notice_place); }
};

}  // namespace

void place_save_notice(game_ref game) { game.create<save_notice>(notice_place); }

void draw_save_notice(game_ref game, draw_list& out, vec2 at) {
  if (!game.saves().failing()) return;
  const language tongue = game.tongue();
  out.draw(sprite::spr_save_notice, at);
  const std::string blocked = game.saves().in_the_way();
  const vec2 lift = blocked.empty() ? vec2{} : path_lift;
  out.write(text_font(tongue), cannot_save[tongue], at + text_offset - lift,
            {.alignment = align::centre, .scale = text_scale, .tint = notice_red, .max_width = text_width});
  // The folder that stands where a save should be, for the player to take away.
  if (!blocked.empty()) {
    out.write(text_font(tongue), blocked, at + text_offset + lift,
              {.alignment = align::centre, .scale = path_scale, .tint = notice_red, .max_width = path_width});
  }
}

}  // namespace hooplane
