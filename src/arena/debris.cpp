#include "arena/effects.h"
#include "common/object.h"
#include "common/solids.h"
#include "engine/flipbook.h"

namespace hooplane {
namespace {

/// A piece of the ball cleaner: leaps up, bounces about the court and pops.
class effect final : public object {
  static constexpr double radius = 30;

  /// Turns the kick's fixed impulse into a leap that stays on the screen: the cleaner bursts at about y 400,
  /// and a piece that left by the top would be gone before it fell back onto the court.
  static constexpr double mass = 6.3e-4;

  /// The kick alone would send all thirty up in one narrow column.
  static constexpr vec2 scatter{750, 300};

  void on_create() override {
    depth = layer::thrown_balls;
    choose_look();
    sca = decor().real(0.8, 1.2);
    life.start(decor().integer(45, 80));
    attach_body({.kind = solid::debris, .shapes = {circle{radius * sca}}, .mass = mass, .restitution = 0.6});
  }

  void choose_look() {
    if (state().wears_fuzzlet_set()) {
      film = {sprite::spr_fuzzlet};
    } else if (state().wears_set()) {
      film = {sprite::spr_set_ball, 0, static_cast<double>(state().set_select_on)};
    } else {
      film = {sprite::spr_ball, 0, static_cast<double>(decor().integer(0, 2))};
    }
  }

  void on_step() override {
    film.advance();
    if (!std::exchange(kicked, true)) kick();
    if (!rect::around(position, {radius, radius}).overlaps(scene_bounds)) remove();
  }

  void kick() {
    body()->set_velocity({decor().real(-scatter.x, scatter.x), decor().real(0, scatter.y)});
    body()->push({decor().real(-0.001, 0.001), -0.0075}, position + vec2{decor().real(-0.003, 0.003), 0});
  }

  void on_remove() override {
    if (position.x <= 0 || position.x >= scene_size.x) return;
    pop_flash(*this, position, 2);
    audio().play(sound::attack_2);
  }

  void on_draw(draw_list& out) override {
    out.draw(film.picture, position, {.frame = film.frame(), .scale = sca, .angle = body()->angle()});
  }

  flipbook film{sprite::spr_ball};
  double sca = 1;  ///< The drawn size.
  bool kicked = false;
  timer life{*this, &actor::remove};
};

}  // namespace

void scatter_debris(game_ref game, vec2 at) {
  constexpr int pieces = 30;
  for (int made = 0; made < pieces; ++made) game.create<effect>(at);
}

}  // namespace hooplane
