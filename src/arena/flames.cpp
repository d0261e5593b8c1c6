#include <array>

#include "arena/effects.h"
#include "common/object.h"

namespace hooplane {
namespace {

/// Sways from side to side as it rises, and fades near the top.
class flame : public object {
protected:
  flame(int rise, int frame, double size) : yspeed(rise), image(frame), scale(size) {
    depth = layer::lane - 1;
  }

  void on_step() override {
    if (at_most(position.y, 100)) alp -= 0.1;
    if (at_most(alp, 0)) return remove();
    if (!moving) sway();
    position.y -= yspeed;
  }

  void on_draw(draw_list& out) override {
    out.draw(sprite::spr_fever_fire, position, {.frame = image, .scale = scale, .alpha = alp});
  }

  /// Starts swaying after `steps`, which lets the pieces of one flame lag behind each other.
  void sway_after(int steps) {
    moving = true;
    start_sway.start(steps);
  }

  int yspeed;

private:
  void sway() {
    x_speed += x_pos == 0 ? 0.5 : -0.5;
    if (at_least(x_speed, 4)) x_pos = 1;
    if (at_most(x_speed, -4)) x_pos = 0;
    position.x += x_speed;
  }

  int image;
  double scale;
  double x_speed = -3.3;
  int x_pos = 0;  ///< 0 swings right, 1 left.
  bool moving = false;
  double alp = 1;
  timer start_sway{*this, [this] { moving = false; }};
};

class fire_2 final : public flame {
public:
  explicit fire_2(int rise) : flame(rise, 2, 0.5) {}

private:
  void on_create() override { sway_after(7); }
};

class fire_1 final : public flame {
public:
  explicit fire_1(int rise) : flame(rise, 1, 0.8) {}

private:
  void on_create() override { sway_after(5); }

  void on_step() override {
    if (!std::exchange(check, true)) create<fire_2>(position + vec2{0, 15}, yspeed);
    flame::on_step();
  }

  bool check = false;
};

/// Smoke that drifts up from a flame.
class gas final : public object {
  void on_create() override {
    depth = layer::lane;
    scale = decor().real(0.2, 0.8);
  }

  void on_step() override {
    position.y -= 3.5;
    alp -= 0.01;
    if (at_most(alp, 0)) remove();
  }

  void on_draw(draw_list& out) override {
    out.draw(sprite::spr_fever_fire, position, {.frame = 3, .scale = scale, .alpha = alp});
  }

  double alp = 1;
  double scale = 1;
};

class fire_0 final : public flame {
public:
  explicit fire_0(int rise, double size) : flame(rise, 0, size) {}

private:
  void on_create() override { puff.start(30); }

  void on_step() override {
    if (!std::exchange(check, true)) create<fire_1>(position + vec2{0, 15}, yspeed);
    flame::on_step();
  }

  void on_puff() {
    create<gas>(position + vec2{0, 30});
    puff.start(30);
  }

  bool check = false;  ///< It has made the flame that follows it.
  timer puff{*this, &fire_0::on_puff};
};

}  // namespace

void fever_flames(game_ref game) {
  // Five bands of 200 px, and a last one that reaches the right edge.
  constexpr std::array<int, 7> edges{0, 200, 400, 600, 800, 1000, 1280};
  for (std::size_t each = 0; each + 1 < edges.size(); ++each) {
    generator& decor = game.decor();
    const double x = decor.integer(edges[each], edges[each + 1]);
    const int rise = decor.integer(4, 8);
    game.create<fire_0>({x, 680}, rise, decor.real(1, 1.5));
  }
}

}  // namespace hooplane
