/*
 * Releases bursts of particles and draws, moves, fades and discards them. A burst finds the layer
 * actor of its depth in the world, or adds one, and appends its particles there. From then on the
 * layer's draw call does all the work, so a particle ages by drawings, and the layer removes
 * itself once it is empty.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/numbers.h"
#include "engine/world.h"

namespace hooplane {
namespace {

constexpr std::size_t usual_crowd = 256;

double draw_from(generator& random, range between) { return random.real(between.low, between.high); }

// Two straight slopes that meet at half of the life: with a middle of 0.5, alpha is 0.75 at a
// quarter of the life and 0.25 at three quarters.
double fade(double middle_alpha, double life_spent) {
  return life_spent < 0.5 ? std::lerp(1.0, middle_alpha, life_spent * 2)
                          : std::lerp(middle_alpha, 0.0, life_spent * 2 - 1);
}

}  // namespace

void particle_layer::burst(world& home, generator& random, const particle_type& type, vec2 at, int count) {
  const sprite_info& picture = info(type.picture);
  // The full diagonal, so that it holds at any rotation and wherever in the box the origin lies.
  const double reach = std::hypot(picture.box.width(), picture.box.height());
  particle_layer& layer = at_depth(home, type.depth);
  for (int made = 0; made < count; ++made) {
    const double size = draw_from(random, type.size);
    const double heading = radians(random.real(0, 360));
    // Braced initialisers run in the order written, so the random draws do too, and a seed repeats
    // its burst.
    layer.particles_.push_back({
        .look = {type.picture, random.integer(0, picture.frames - 1),
                 affine::placing(at, size, random.real(0, 360)), type.tint, 1, type.mode},
        .velocity = vec2{std::cos(heading), std::sin(heading)} * draw_from(random, type.speed),
        .reach = reach * size,
        .middle_alpha = type.middle_alpha,
        .life = rounded(draw_from(random, type.life)),
        .age = 0,
        .name = layer.released_++,
    });
  }
}

particle_layer& particle_layer::at_depth(world& home, int depth) {
  for (particle_layer& layer : home.all<particle_layer>()) {
    if (layer.depth == depth) return layer;
  }
  const auto layer = std::make_shared<particle_layer>();
  layer->depth = depth;
  layer->particles_.reserve(usual_crowd);
  home.add(layer, {});
  return *layer;
}

// Moving them here, right after they are drawn, shows every particle at its birthplace first, whichever
// phase released it.
void particle_layer::on_draw(draw_list& out) {
  for (particle& each : particles_) {
    out.name_next(each.name);
    out.draw(each.look);
    each.look.placement.origin += each.velocity;
    // Set after drawing, so the first picture has full alpha; a life of 20 is drawn 20 times, at
    // ages 0 to 19.
    each.look.alpha = fade(each.middle_alpha, static_cast<double>(++each.age) / each.life);
  }
  // They fly straight, so one that has left the scene never returns.
  std::erase_if(particles_, [](const particle& each) {
    return each.age >= each.life ||
           !rect::around(each.look.placement.origin, {each.reach, each.reach}).overlaps(scene_bounds);
  });
  if (particles_.empty()) remove();
}

}  // namespace hooplane
