#pragma once

#include <cstdint>
#include <vector>

#include "engine/actor.h"
#include "engine/draw_list.h"
#include "engine/generator.h"

namespace hooplane {

struct range {
  double low = 0;
  double high = 0;
};

/// Particles that fly straight out from a point, each showing one of the sprite's frames, and fade.
struct particle_type {
  sprite picture;
  colour tint{};
  range size{1, 1};
  double middle_alpha = 0.5;  ///< At half of the life; it is 1 at birth and 0 at the end.
  range speed{};              ///< Pixels a step.
  range life{};               ///< Steps.
  blend mode = blend::normal;
  int depth = 0;
};

/// All the particles of one depth, side by side in memory. It goes when the last of them has died.
class particle_layer final : public actor {
public:
  /// Releases `count` particles into the layer of the type's depth.
  static void burst(world& home, generator& random, const particle_type& type, vec2 at, int count);

private:
  struct particle {
    sprite_command look;
    vec2 velocity;
    double reach;  ///< No part of the picture is farther than this from its origin.
    double middle_alpha;
    int life;
    int age;
    std::uint32_t name;  ///< Pairs it with itself from one step's picture to the next.
  };

  static particle_layer& at_depth(world& home, int depth);
  void on_draw(draw_list& out) override;

  std::vector<particle> particles_;
  std::uint32_t released_ = 0;
};

}  // namespace hooplane
