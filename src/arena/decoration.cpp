#include "arena/arena.h"
#include "arena/effects.h"
#include "arena/play_scenery.h"
#include "arena/themes.h"
#include "common/object.h"

namespace hooplane {
namespace {

/// A blossom petal that drifts right and falls ever faster as it spins.
class snow_effect final : public object {
public:
  snow_effect() { depth = layer::weather; }

  sprite spr = sprite::spr_petal;
  int img = 0;
  double sca = 1;
  double rot = 0;
  double rot_spd = 0;
  colour col = colours::white;
  double alp = 1;
  double xspeed = 0;  ///< Px a drawing.
  double yspeed = 0;  ///< Px a drawing.

private:
  void on_create() override { xspeed = decor().real(0.3, 1.2); }

  void on_step() override {
    if (position.y >= scene_size.y - 150) return remove();
    rot += rot_spd;
  }

  void on_draw(draw_list& out) override {
    yspeed += 0.012;
    position += vec2{xspeed, yspeed};
    out.draw(spr, position, {.frame = img, .scale = sca, .angle = rot, .tint = col, .alpha = alp});
  }
};

bool petal_arena(const game_state& state) { return dress_of(state).petals; }

class snow_sys final : public object {
  void on_create() override { beat.start(10); }

  void on_beat() {
    if (petal_arena(state())) {
      for (int i = 0; i < 10; ++i) {
        snow_effect& petal =
            create<snow_effect>({double(decor().integer(-200, 1100)), double(decor().integer(-100, -50))});
        petal.img = decor().integer(0, 1);
        petal.sca = decor().real(0.5, 1.2);
        petal.rot = decor().integer(0, 360);
        petal.rot_spd = decor().integer(2, 10);
      }
    }
    beat.start(60);
  }

  timer beat{*this, &snow_sys::on_beat};
};

/// Marks the stretch of the lane that the catch point sways along in walking quarters.
class line_sample final : public object {
public:
  line_sample() {
    depth = layer::lane - 1;
    visible = false;
  }

private:
  void on_step() override {
    const game_state& now = state();
    if (any<catch_spot>() && now.walking_quarter()) visible = true;
    if (now._quarter <= 2 || (now._quarter >= 5 && now._quarter <= 7) || now._quarter == 10) visible = false;
  }

  void on_draw(draw_list& out) override { out.draw(sprite::spr_line_sample, position); }
};

/// Sends a wave of flames up from the floor every 50 steps while a fever lasts.
class random_fire final : public object {
public:
  void light() { wave.start(1); }

private:
  void on_create() override { wave.start(15); }

  void on_wave() {
    if (!state().in_fever()) return;
    fever_flames(*this);
    wave.start(50);
  }

  timer wave{*this, &random_fire::on_wave};
};

}  // namespace

void place_decoration(game_ref game) {
  game.create<line_sample>({376, 671});
  game.create<snow_sys>();
  game.create<random_fire>();
}

void light_fever_fires(game_ref game) {
  for (random_fire& each : game.all<random_fire>()) each.light();
}

}  // namespace hooplane
