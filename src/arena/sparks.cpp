/*
 * Sprays short bursts of balls and sparks from objects that exist only to emit. The free functions
 * at the end each create one emitter at a point. The shared base ends the object by timer and
 * passes particle types and counts to the particle layer, while the derived classes decide what to
 * emit in the step and in the end step. Spark emitters draw their colours in on_create, and both
 * step handlers then read them.
 */
#include "arena/sparks.h"

#include <array>

#include "arena/effects.h"
#include "common/object.h"
#include "engine/particles.h"

namespace hooplane {
namespace {

/// Lives for two steps and emits in the one whole step between them. Its particles outlive it.
class emitter : public object {
protected:
  // The timer member is built before this body runs, so it can be started here, and derived
  // emitters need no clean-up of their own.
  emitter() { life.start(2); }

  void emit(const particle_type& type, int count) {
    particle_layer::burst(objects(), decor(), type, position, count);
  }

private:
  timer life{*this, &actor::remove};
};

class paricle_bomb final : public emitter {
  static constexpr particle_type balls(range size, range speed) {
    return {
        .picture = sprite::spr_ball, .size = size, .speed = speed, .life = {30, 50}, .depth = layer::bombs};
  }

  // One pass through both handlers asks for 70 balls: 20 + 15 here and 10 + 10 + 15 in the end
  // step.
  void on_step() override {
    emit(balls({0.4, 0.7}, {10, 70}), 20);
    emit(balls({0.3, 0.6}, {10, 70}), 15);
  }

  void on_end_step() override {
    emit(balls({0.3, 0.6}, {10, 60}), 10);
    emit(balls({0.3, 0.6}, {10, 60}), 10);

    // A copy of its own, so the changes below touch only this last group.
    particle_type glowing = balls({0.3, 0.6}, {5, 50});
    glowing.middle_alpha = 0.4;
    glowing.life = {15, 30};
    glowing.mode = blend::additive;
    emit(glowing, 15);
  }
};

/// How many sparks fly, and how fast.
struct spray {
  int plain_count;
  int count_per_colour;
  double top_speed;
  double slowest_white;
  bool colours_in_two_stages;  ///< Orange and white follow in the end step.
};

/// The five colours of a multi-colour burst: red and yellow in either order, then cyan or green, orange and
/// white. An emitter draws them once, when it is made.
using palette = std::array<colour, 5>;

class spark_emitter : public emitter {
protected:
  spark_emitter(const spark_look& chosen, const spray& amounts) : look(chosen), amount(amounts) {}

private:
  void on_create() override {
    const bool red_leads = decor().coin();
    // The coin swaps the pair rather than picking twice, so red and yellow both appear. It also
    // decides which of them gets the larger sparks of row 0.
    tints = {red_leads ? colours::red : colours::yellow, red_leads ? colours::yellow : colours::red,
             decor().coin() ? colours::cyan : colours::green, colours::orange, colours::white};
  }

  particle_type sparks(colour tint) const {
    return {.picture = sprite::spr_spark,
            .tint = tint,
            .size = {0.2, 0.4},
            .speed = {look.rainbow ? 10.0 : 5.0, amount.top_speed},
            .life = {look.rainbow ? 10.0 : 20.0, 30},
            .depth = look.rainbow ? layer::rainbow_sparks : layer::sparks};
  }

  // Starts from the common spark and changes only the two end rows: the first may grow to 0.5
  // instead of 0.4, and the last glows with its own lowest speed.
  particle_type rainbow_row(std::size_t row) const {
    particle_type type = sparks(tints[row]);
    if (row == 0) type.size.high = 0.5;
    if (row == tints.size() - 1) {
      type.middle_alpha = 0.4;
      type.speed.low = amount.slowest_white;
      type.mode = blend::additive;
    }
    return type;
  }

  // Half open: last itself is left out, so (0, 3) and (3, 5) together cover the five rows once
  // each.
  void emit_rows(std::size_t first, std::size_t last) {
    for (std::size_t row = first; row < last; ++row) emit(rainbow_row(row), amount.count_per_colour);
  }

  void on_step() override {
    if (!look.rainbow) {
      emit(sparks(look.color), amount.plain_count);
    } else {
      emit_rows(0, amount.colours_in_two_stages ? 3 : tints.size());
    }
    // One made outside the scene sprays no more.
    if (!rect::around(position, {1, 1}).overlaps(scene_bounds)) remove();
  }

  // Takes up at the row where on_step stopped; the 3 here and the 3 there must change together.
  void on_end_step() override {
    if (look.rainbow && amount.colours_in_two_stages) emit_rows(3, tints.size());
  }

  spark_look look;
  spray amount;
  palette tints{};
};

// Gives 2 plain sparks, or 5 in rainbow: one for each colour.
class particle_ef final : public spark_emitter {
public:
  explicit particle_ef(const spark_look& chosen)
      : spark_emitter(chosen, {.plain_count = 2,
                               .count_per_colour = 1,
                               .top_speed = 50,
                               .slowest_white = 5,
                               .colours_in_two_stages = false}) {}
};

// The extra goes to each colour, not to the total: with 3, a plain burst has 15 sparks and a
// rainbow one 5 * 7 = 35.
class particle_eff final : public spark_emitter {
public:
  particle_eff(const spark_look& chosen, int extra)
      : spark_emitter(chosen, {.plain_count = 12 + extra,
                               .count_per_colour = 4 + extra,
                               .top_speed = 25,
                               .slowest_white = 10,
                               .colours_in_two_stages = true}) {}
};

}  // namespace

void ball_shower(game_ref game, vec2 at) { game.create<paricle_bomb>(at); }

void spark_burst(game_ref game, vec2 at, int extra, const spark_look& look) {
  game.create<particle_eff>(at, look, extra);
}

void few_sparks(game_ref game, vec2 at, const spark_look& look) { game.create<particle_ef>(at, look); }

}  // namespace hooplane
