#include "arena/arena.h"
#include "arena/play_scenery.h"
#include "common/object.h"

namespace hooplane {
namespace {

constexpr double darkness_alpha = 0.92;
constexpr double glow_alpha = 0.2;
constexpr double fade = 0.05;

bool night_falls(const game_state& state) { return state.night_mode && !state.in_fever(); }

/// A pool of light that is cut out of the darkness.
class light_p : public object {
public:
  /// Cuts a hole with soft edges, then lights it faintly.
  void cut(draw_list& out) const {
    out.draw(sprite::spr_light, position, {.scale = size, .mode = blend::subtractive});
    out.draw(sprite::spr_light, position, {.scale = size, .alpha = glow_alpha});
  }

protected:
  scaling size{};
};

/// Follows the catch point: at its post, at its side as it sways, or between the two hoops.
class light final : public light_p {
  void on_create() override { position = {spot_x(), 520}; }

  void on_begin_step() override {
    const game_state& now = state();
    const double level = now.night_mode_level;
    if (now.walking_quarter()) {
      position.x = spot_x();
      size = {5 + level, 3 + level};
    } else if (now.two_hoop_quarter()) {
      position.x = 640;
      size = {5 + level, 3 + level};
    } else {
      position.x = 240;
      size = {3.5 + level, 3 + level};
    }
    position.y = 520;
  }

  double spot_x() const {
    const actor* spot = first<catch_spot>();
    return spot != nullptr ? spot->position.x : 240;
  }
};

/// Lights the hoop, or both hoops from the middle of the court.
class map_light final : public light_p {
  void on_end_step() override {
    const game_state& now = state();
    const double level = now.night_mode_level;
    if (now.walking_quarter()) {
      position = {1150, 420};
      size = {2 + level, 3 + level};
    } else if (now.two_hoop_quarter()) {
      position = {640, 520};
      size = {4.2 + level, 4.2 + level};
    } else {
      position = {980, 520};
      size = {2 + level, 3 + level};
    }
  }
};

/// The darkness over the court at night, with its spotlights and a black veil that fades as night falls.
class user_interface final : public object {
public:
  user_interface() { depth = layer::darkness; }

  double alp = 1;  ///< The veil's opacity.

private:
  void on_draw(draw_list& out) override {
    if (!night_falls(state())) return;
    out.layered(darkness_alpha, [&] {
      out.draw(sprite::spr_pop_up, {});
      for (const light_p& each : all<light_p>()) each.cut(out);
    });
    if (above(alp, 0)) alp -= fade;
    out.draw(sprite::spr_pop_up, {}, {.tint = colours::black, .alpha = std::max(alp, 0.0)});
  }
};

/// The black flash that opens every night quarter.
class pop_up_night final : public object {
public:
  pop_up_night() { depth = layer::darkness; }

private:
  void on_step() override {
    if (above(alp, 0)) {
      alp -= fade;
    } else {
      remove();
    }
  }

  void on_draw(draw_list& out) override {
    out.draw(sprite::spr_pop_up, {}, {.tint = colours::black, .alpha = std::max(alp, 0.0)});
  }

  double alp = 1;
};

}  // namespace

void place_night(game_ref game) {
  game.create<user_interface>();
  game.create<light>();
  game.create<map_light>();
}

void place_play_scenery(game_ref game) {
  place_night(game);
  place_decoration(game);
}

void flash_night(game_ref game) { game.create<pop_up_night>(); }

void restart_night_veil(game_ref game) {
  for (user_interface& each : game.all<user_interface>()) each.alp = 1;
}

}  // namespace hooplane
