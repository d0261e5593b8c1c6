/*
 * Sorts the physical bodies into classes and lists which classes collide, then hands that list to
 * the physics engine together with the scale and the gravity.
 */
#pragma once

#include <array>
#include <utility>

#include "engine/physics.h"

namespace hooplane {

enum class solid : std::uint8_t {
  ghost,  ///< Collides with nothing.
  shot_ball,
  fever_shot,
  dead_ball,
  shock,
  rim,
  court_block,
  court_floor,
  lower_floor,
  player_solid,
  ball_cleaner,
  falling_block,
  shard,
  debris,
};

// A pair that is not listed passes through: a `shot_ball` hits the `rim`, a `fever_shot` does not,
// and a `dead_ball` falls past both the `rim` and the `court_floor`. Shards also collide with each
// other.
inline constexpr auto colliding_solids = std::to_array<std::pair<solid, solid>>({
    {solid::shot_ball, solid::rim},
    {solid::shot_ball, solid::court_block},
    {solid::shot_ball, solid::court_floor},
    {solid::shot_ball, solid::ball_cleaner},
    {solid::shot_ball, solid::shock},
    {solid::fever_shot, solid::court_floor},
    {solid::fever_shot, solid::ball_cleaner},
    {solid::fever_shot, solid::court_block},
    {solid::dead_ball, solid::player_solid},
    {solid::dead_ball, solid::shock},
    {solid::falling_block, solid::shard},
    {solid::falling_block, solid::court_floor},
    {solid::shard, solid::shard},
    {solid::shard, solid::court_floor},
    {solid::debris, solid::court_floor},
});

inline constexpr physics_rules court_physics{
    .pixels_per_metre = 100, .gravity = 2400, .colliding_pairs = colliding_solids};

}  // namespace hooplane
