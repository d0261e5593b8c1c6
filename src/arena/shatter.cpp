#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "arena/effects.h"
#include "common/object.h"
#include "common/solids.h"

namespace hooplane {
namespace {

/// Positive when the corners turn clockwise on the screen.
double signed_area(const triangle& corners) {
  const vec2 one = corners[1] - corners[0];
  const vec2 other = corners[2] - corners[0];
  return (one.x * other.y - one.y * other.x) / 2;
}

bool is_clockwise(const triangle& corners) { return signed_area(corners) > 0; }

/// Cuts a box into a zig-zag strip of triangles, from the top down.
std::vector<triangle> cut(const rect& box, int pieces, generator& random) {
  std::vector<int> weights(pieces);
  for (int& weight : weights) weight = random.integer(1, pieces);
  weights.front() *= 2;
  const double height_per_weight = box.height() / std::accumulate(weights.begin(), weights.end(), 0);

  std::vector<triangle> strip;
  vec2 older{box.left, box.top};
  vec2 newer{box.right, box.top};
  for (int i = 0; i < pieces; ++i) {
    const bool reaches_bottom = i >= pieces - 2;
    const vec2 next{i % 2 == 0 ? box.right : box.left,
                    reaches_bottom ? box.bottom : newer.y + weights[i] * height_per_weight};
    strip.push_back({older, newer, next});
    if (i > 0) older = newer;
    newer = next;
  }
  return strip;
}

/// A shard that goes on showing its own part of the broken picture.
class segment final : public object, public shard_parent {
public:
  segment(sprite picture, int frame, const triangle& cut_corners, double angle)
      : look{picture, frame, {}, {}, 1}, corners(cut_corners), rot(angle) {
    if (!is_clockwise(corners)) std::swap(corners[0], corners[2]);
    const rect& box = info(picture).box;
    std::ranges::transform(corners, look.texture.begin(), [&](vec2 corner) {
      return vec2{(corner.x - box.left) / box.width(), (corner.y - box.top) / box.height()};
    });
  }

private:
  /// Alike for every shard: by density, the kick would leave the large ones lying and fire the slivers away.
  static constexpr double mass = 1.8e-3;

  void on_create() override {
    depth = layer::thrown_balls;
    attach_body({.kind = solid::shard,
                 .shapes = {corners},
                 .density = 0.1,
                 .mass = mass,
                 .restitution = 0.4,
                 .friction = 0.2,
                 .linear_damping = 0.2,
                 .angular_damping = 0.2,
                 .angle = rot});
  }

  void on_end_step() override {
    if (std::exchange(kicked, true)) return;
    body()->push({decor().real(-0.00625, 0.00625), decor().real(-0.01875, -0.0125)},
                 position + vec2{decor().real(-50, 50), 0});
  }

  void on_draw(draw_list& out) override {
    std::ranges::transform(corners, look.corners.begin(), affine::placing(position, {}, body()->angle()));
    out.draw_triangle(look);
  }

  triangle_command look;
  triangle corners;  ///< Relative to the body.
  double rot;
  bool kicked = false;
};

}  // namespace

void break_sprite(object& block, sprite picture, int frame, int pieces) {
  if (block.removed()) return;
  const double angle = block.body() != nullptr ? block.body()->angle() : 0;
  for (const triangle& corners : cut(info(picture).box, std::max(2, pieces), block.decor())) {
    block.create<segment>(block.position, picture, frame, corners, angle);
  }
  block.remove();
}

}  // namespace hooplane
