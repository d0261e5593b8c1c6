/*
 * Shows short-lived flashes and bombs, each an object that advances its own film and removes
 * itself, so a caller creates one and keeps no hold on it. The timed flashes end on a step count,
 * whatever frame the film has reached, while the bombs end when their film reports its end. Where
 * there is a sound, it starts in on_create.
 */
#include <array>

#include "arena/effects.h"
#include "arena/sparks.h"
#include "common/object.h"
#include "engine/flipbook.h"

namespace hooplane {
namespace {

constexpr std::array ball_flashes{sprite::spr_effect_long_0, sprite::spr_effect_long_1,
                                  sprite::spr_effect_long_2, sprite::spr_heal_flash};

/// Plays a picture for a fixed number of steps.
class timed_flash : public object {
protected:
  timed_flash(const flash_look& chosen, double speed, int steps) : look(chosen), film{chosen.spr, speed} {
    depth = layer::flashes;
    life.start(steps);
  }

  void on_step() override {
    film.advance();
    // Checked at each step, so a flash already showing changes layer when fever starts; it keeps
    // that layer even if fever ends first.
    if (state().in_fever()) depth = layer::fever_flashes;
  }

  void on_draw(draw_list& out) override {
    out.draw(look.spr, place(), {.frame = film.frame(), .scale = look.scale});
  }

private:
  // Worked out anew for each drawing, so the flash keeps up with a swaying catch point: one at y
  // 520 puts it at 510. With no catch point it uses its own position.
  vec2 place() const {
    const actor* spot = look.follows_catch_point && state().walking_quarter() ? first<catch_spot>() : nullptr;
    return spot != nullptr ? spot->position - vec2{0, 10} : position;
  }

  flash_look look;
  flipbook film;
  timer life{*this, &actor::remove};
};

class effect_long final : public timed_flash {
public:
  explicit effect_long(const flash_look& chosen) : timed_flash(chosen, 1.2, 16) {}

private:
  void on_create() override { audio().play(sound::attack_2, 1); }
};

class effect_normal final : public timed_flash {
public:
  explicit effect_normal(const flash_look& chosen) : timed_flash(chosen, 1.5, 14) {}
};

/// Plays the bomb once through.
class bomb : public object {
protected:
  bomb(double speed, vec2 drawn_offset) : film{sprite::spr_effect_bomb, speed}, offset(drawn_offset) {
    depth = layer::bombs;
  }

  void on_create() override { audio().play(sound::attack, 1); }

  void on_step() override {
    if (film.advance()) remove();
  }

  void on_draw(draw_list& out) override {
    out.draw(film.picture, position + offset, {.frame = film.frame(), .scale = 4, .alpha = 0.8});
  }

private:
  flipbook film;
  vec2 offset;
};

class fight_effect final : public bomb {
public:
  // The timer starts here because an on_create in this class would replace the one that plays the
  // bang.
  fight_effect() : bomb(1, {}) { shower.start(1); }

private:
  timer shower{*this, [this] { ball_shower(*this, position); }};
};

class test_effect final : public bomb {
public:
  test_effect() : bomb(1.2, {7, -10}) {}
};

}  // namespace

void hit_flash(game_ref game, vec2 at, const flash_look& look) { game.create<effect_long>(at, look); }

void pop_flash(game_ref game, vec2 at, double scale) {
  game.create<effect_normal>(at, flash_look{.spr = game.decor().pick(ball_flashes), .scale = scale});
}

void bomb_flash(game_ref game, vec2 at) { game.create<fight_effect>(at); }
void plain_bomb_flash(game_ref game, vec2 at) { game.create<test_effect>(at); }

}  // namespace hooplane
