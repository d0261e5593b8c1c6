#include "arena/effects.h"
#include "common/solids.h"
#include "shooting/catch_point.h"
#include "shooting/court.h"
#include "shooting/launcher.h"
#include "shooting/shooting.h"

namespace hooplane {
namespace {

// Impulses are newton seconds, for a ball of the mass below in a world of 100 px a metre.
constexpr double ball_mass = 6.25e-5;
constexpr double across_impulse = 0.000105;
constexpr double upward_impulse = 0.00016;

/// Deeper than the view reaches, however far it widens.
constexpr double lost_below = 3 * scene_size.y;

/// Smaller than its picture, so that the rim lets an accurate shot through.
constexpr double ball_radius = 13;

body_plan ball_body(solid kind) {
  return {.kind = kind,
          .shapes = {circle{ball_radius}},
          .mass = ball_mass,
          .restitution = 0.55,
          .friction = 0.4,
          .angular_damping = 0.3};
}

/// What the three thrown balls share: the look, the rim sound and the flash when they go.
class thrown_ball : public object {
public:
  ball_kind ball_select = ball_kind::normal;
  double pos = 0;  ///< The launch impulse, across and upward.
  double pos_y = 0;
  bool check = false;            ///< Launched.
  bool collision_check = false;  ///< Has sounded on the rim.

  /// Pushes it off, through a point up to `spread` px to the side, so that it spins. The launcher does this
  /// in the step that makes the ball, before gravity has had a step to pull it down.
  void launch(int spread) {
    if (check) return;
    const vec2 at{position.x + decor().integer(-spread, spread), position.y};
    body()->push({pos, -pos_y}, at);
    check = true;
  }

protected:
  thrown_ball() { depth = layer::thrown_balls; }

  /// Past the court's edge, or through the floor once the lane's body has gone, a ball falls for as long as
  /// the run lasts, costing the physics a step each step; it goes once no view can reach it, where its flash
  /// would be out of sight.
  bool lost() const { return position.y > lost_below; }

  /// Once, on meeting a rim or a net.
  void sound_on_hoop(sound clip) {
    const rect box = rect::around(position, {35, 35});
    if (collision_check || !(first_in<goalposts>(box) || first_in<goalposts_R>(box))) return;
    audio().play(clip);
    collision_check = true;
  }

  void on_remove() override {
    if (position.x <= 5 || position.x >= scene_size.x - 5) return;
    pop_flash(*this, position, 2.5);
    spark_burst(*this, position, 5,
                {.color = ball_select == ball_kind::bonus ? colours::cyan : colours::yellow,
                 .rainbow = ball_select == ball_kind::fever});
  }

  void draw_ball(draw_list& out, bool big, double scale) const {
    const game_state& s = state();
    const double angle = body() ? body()->angle() : 0;
    if (big && s.wears_fuzzlet_set()) {
      out.draw(sprite::spr_fuzzlet, position, {.scale = scale, .angle = angle});
    } else if (s.wears_set()) {
      out.draw(sprite::spr_set_ball, position, {.frame = s.set_select_on, .scale = scale, .angle = angle});
    } else {
      out.draw(sprite::spr_ball, position, {.scale = scale, .angle = angle});
    }
  }

  void on_draw(draw_list& out) override { draw_ball(out, false, 1); }
};

/// Pushes the shot balls near it away and takes the dead balls, for five steps.
class ball_collision final : public object {
  void on_create() override {
    attach_body({.kind = solid::shock, .shapes = {circle{60}}, .fixed = true, .sensor = true});
    hit_box = rect::around({}, {60, 60});
    life.start(5);
  }

  timer life{*this, &actor::remove};
};

/// A ball thrown after a judged shot. A big shot, owed for a scored end ball, looks three times its size and
/// bursts on the court's blocks.
class ball_physics final : public thrown_ball, public shot_ball_p {
public:
  bool big_ball = false;
  double scale = 0;  ///< Growth of a big shot's picture.

private:
  void on_create() override { attach_body(ball_body(solid::shot_ball)); }

  void on_step() override {
    if (lost()) return discard();
    sound_on_hoop(sound::wv_ball_goal);
    if (state().dangerous_stage && first_in<dangerous_block_p>(rect::around(position, {100, 50}))) {
      return remove();
    }
    if (big_ball && below(scale, 2)) scale += 0.3;
    if (const actor* shock = first_in<ball_collision>(rect::around(position, {100, 50}))) {
      const double side = position.x < shock->position.x ? -1 : 1;
      body()->push({side * across_impulse, -upward_impulse}, {side * 0.000315, position.y});
    }
  }

  void on_contact(actor& other) override {
    if (is<goalposts>(other) && !collision_check) {
      audio().play(sound::wv_ball_goal);
      collision_check = true;
    } else if (is<court_block>(other) && big_ball) {
      burst();
    } else if (is<ball_collision>(other) || is<ball_cleaner_p>(other)) {
      remove();
    }
  }

  void burst() {
    audio().play(sound::wv_break_1);
    spark_burst(*this, position, 8, {.rainbow = true});
    hit_flash(*this, position, {.spr = sprite::spr_effect_long_2, .scale = 3.5});
    create<ball_collision>(position + vec2{0, 100});
    remove();
  }

  void on_draw(draw_list& out) override { draw_ball(out, big_ball, 1 + scale); }
};

/// A fever shot come down on the court: it falls through the floor and rests on the lane's body.
class ball_fever_image final : public thrown_ball {
public:
  void take_over(thrown_ball& shot) {
    ball_select = shot.ball_select;
    pos = shot.pos;
    pos_y = shot.pos_y;
    check = shot.check;
    collision_check = shot.collision_check;
    take_body(shot);
    body()->become(solid::dead_ball);
    body()->set_owner(*this);
  }

private:
  void on_step() override {
    if (lost()) return discard();
    const rect box = rect::around(position, {35, 35});
    if (!collision_check && (first_in<down_block>(box) || first_in<player_solid>(box))) {
      audio().play(sound::wv_ball_goal);
      collision_check = true;
    }
    if (first_in<ball_cleaner_p>(rect::around(position, {10, 35})) ||
        first_in<dangerous_block_p>(rect::around(position, {100, 50}))) {
      return remove();
    }
    if (first_in<ball_collision>(rect::around(position, {100, 50}))) {
      body()->push({0.00021, 0.00032}, {position.x + decor().integer(-50, 50), position.y});
    }
  }

  void on_contact(actor& other) override {
    if (is<player_solid>(other) && !collision_check) {
      audio().play(sound::wv_ball);
      collision_check = true;
    } else if (is<ball_collision>(other)) {
      remove();
    }
  }
};

/// A ball thrown at each fever tap.
class ball_physics_fever final : public thrown_ball, public fever_shot_p {
  void on_create() override { attach_body(ball_body(solid::fever_shot)); }

  void on_step() override {
    sound_on_hoop(sound::wv_ball);
    if (!rect::around(scene_centre, scene_centre + vec2{200, 400}).contains(position)) remove();
  }

  void on_contact(actor& other) override {
    if (is<up_block>(other)) {
      audio().play(sound::wv_ball);
      create<ball_fever_image>(position).take_over(*this);
      discard();
    } else if (is<ball_cleaner_p>(other)) {
      // A plain ball goes without a spark: only the bonus and fever kinds leave a few behind.
      if (ball_select != ball_kind::normal)
        few_sparks(*this, position, {.rainbow = ball_select == ball_kind::fever});
      remove();
    }
  }
};

}  // namespace

ball_control* launcher(game_ref game) { return game.first<ball_control>(); }

void place_launcher(game_ref game) { game.create<ball_control>(ball_control::home); }

void throw_fever_shot(game_ref game) {
  if (ball_control* thrower = launcher(game)) thrower->shoot_fever();
}

void remove_thrown_balls(game_ref game) { game.remove_all<ball_physics, ball_fever_image>(); }

void ball_control::shoot(int steps) { (shot.running() ? second_shot : shot).start(steps); }

void ball_control::shoot_big() {
  shot.start(4);
  ++big_ball;
}

void ball_control::shoot_fever() {
  if (fever_shot.running()) shot.start(1);
  fever_shot.start(1);
}

bool ball_control::special_lob() const {
  return ball_select == static_cast<int>(ball_kind::bonus) && state().ball_shoots_patern == 2;
}

// The place follows the aim that was chosen one step earlier.
void ball_control::on_step() {
  if (const target* spot = catch_point(*this)) {
    position.x = spot->position.x + (aims_left_ ? -25 : 25);
    position.y = special_lob() ? 500 : 400;
  }
  aims_left_ = state().images_xcale != 1;
}

void ball_control::aim() {
  const actor* hoop = aims_left_ ? static_cast<const actor*>(first<ball_target_L>()) : first<ball_target>();
  if (!hoop) return;
  const double distance = hoop->position.x - position.x;
  pos_game_target = decor().real(special_lob() ? 150 : 130, 180);
  pos = distance / pos_game_target;
  pos_y = pos_game_target / (33 - (position.y - 400) / 33);
}

void ball_control::on_shot() { throw_ball(true); }

void ball_control::on_second_shot() { throw_ball(false); }

void ball_control::throw_ball(bool owes_big_shot) {
  aim();
  auto& thrown = create<ball_physics>(position);
  thrown.ball_select = static_cast<ball_kind>(ball_select);
  thrown.pos = pos * across_impulse;
  thrown.pos_y = pos_y * upward_impulse;
  if (owes_big_shot && big_ball > 0) {
    thrown.big_ball = true;
    --big_ball;
  }
  thrown.launch(20);
}

void ball_control::on_missing_shot() {
  aim();
  auto& thrown = create<ball_physics>(position);
  thrown.ball_select = static_cast<ball_kind>(ball_select);
  thrown.pos = pos * decor().real(0.00005, 0.00015);
  thrown.pos_y = decor().real(2, 8) * upward_impulse;
  thrown.launch(20);
}

void ball_control::on_fever_shot() {
  aim();
  auto& thrown = create<ball_physics_fever>(position);
  thrown.ball_select = static_cast<ball_kind>(decor().integer(0, 2));
  thrown.pos = pos * across_impulse;
  thrown.pos_y = pos_y * upward_impulse;
  thrown.launch(100);
}

}  // namespace hooplane
