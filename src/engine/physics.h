#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "engine/geometry.h"

class b2Body;
class b2World;

namespace hooplane {

class actor;

/// What a body is, as far as collisions care. The game names up to sixteen.
enum class solid : std::uint8_t;

struct physics_rules {
  double pixels_per_metre = 100;
  double gravity = 0;                                        ///< Pixels a second squared, downward.
  std::span<const std::pair<solid, solid>> colliding_pairs;  ///< Every other pair passes through.
};

struct circle {
  double radius = 0;
  vec2 centre{};
};

using triangle = std::array<vec2, 3>;

/// In pixels, relative to the body's position.
using shape = std::variant<circle, rect, triangle>;

struct body_plan {
  solid kind;
  std::vector<shape> shapes;
  bool fixed = false;            ///< Neither falls nor gives way; `move_to` still moves it.
  bool sensor = false;           ///< Reports contacts and pushes nothing.
  double density = 1;            ///< Kilograms a square metre.
  std::optional<double> mass{};  ///< Kilograms, in place of what the density gives.
  double restitution = 0;
  double friction = 0.2;
  double linear_damping = 0;
  double angular_damping = 0;
  double angle = 0;
};

class physics;

/// Speaks pixels and degrees; only impulses are in the simulation's own newton seconds.
class rigid_body {
public:
  rigid_body(physics& home, b2Body& body) : home_(home), body_(body) {}
  rigid_body(const rigid_body&) = delete;
  rigid_body& operator=(const rigid_body&) = delete;
  ~rigid_body();

  double angle() const;

  /// Pixels a second.
  vec2 velocity() const;
  void set_velocity(vec2 velocity);

  /// `at` is a point of the scene; off the centre, the push also spins the body.
  void push(vec2 impulse, vec2 at);
  void move_to(vec2 position);
  void become(solid kind);
  void set_owner(actor& owner);

private:
  physics& home_;
  b2Body& body_;
};

class physics {
public:
  using contact = std::pair<actor*, actor*>;

  explicit physics(const physics_rules& rules);
  ~physics();

  /// At the owner's position, which follows the body from then on.
  std::unique_ptr<rigid_body> make_body(actor& owner, const body_plan& plan);

  /// Advances one step, and tells whose bodies began to touch in it.
  std::span<const contact> simulate();

private:
  friend class rigid_body;
  class contact_log;

  double pixels_per_metre_;
  std::array<std::uint16_t, 16> partners_{};  ///< For each solid, a bit for each that it collides with.
  std::unique_ptr<contact_log> contacts_;
  std::unique_ptr<b2World> world_;
};

}  // namespace hooplane
