/*
 * Wraps a Box2D world so that the game deals in actors, pixels and degrees while the simulation
 * runs in metres and radians. Each body carries a pointer to its owner; simulate() steps the
 * world, copies the positions of dynamic bodies to their owners and hands back the pairs that
 * began to touch. Which kinds collide is a table of bits that the constructor fills and become()
 * copies into the fixtures. A rigid_body destroys its Box2D body through its physics, so it must
 * go before that does.
 */
#include "engine/physics.h"

#include <box2d/box2d.h>

#include "engine/actor.h"
#include "engine/calendar.h"

namespace hooplane {
namespace {

constexpr int velocity_iterations = 8;
constexpr int position_iterations = 3;

constexpr std::size_t index_of(solid kind) { return static_cast<std::size_t>(kind); }
constexpr std::uint16_t bit_of(solid kind) { return static_cast<std::uint16_t>(1U << index_of(kind)); }

b2Vec2 to_box2d(vec2 v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }
vec2 from_box2d(b2Vec2 v) { return {v.x, v.y}; }

actor* owner_of(b2Body& body) {
  return reinterpret_cast<actor*>(body.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

/// Gives a body one fixture for each shape that it is called with.
struct fixture_maker {
  b2Body& body;
  b2FixtureDef material;
  double pixels_per_metre;

  void operator()(const circle& disc) {
    b2CircleShape outline;
    outline.m_radius = static_cast<float>(disc.radius / pixels_per_metre);
    outline.m_p = to_box2d(disc.centre / pixels_per_metre);
    attach(outline);
  }

  void operator()(const rect& box) {
    (*this)(std::array<vec2, 4>{
        {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}}});
  }

  template <std::size_t Corners>
  void operator()(const std::array<vec2, Corners>& corners) {
    std::array<b2Vec2, Corners> points;
    for (std::size_t i = 0; i < Corners; ++i) points[i] = to_box2d(corners[i] / pixels_per_metre);
    b2PolygonShape outline;
    outline.Set(points.data(), Corners);
    attach(outline);
  }

  void attach(const b2Shape& outline) {
    // CreateFixture clones the shape, so the caller's local outline need only last for the call.
    material.shape = &outline;
    body.CreateFixture(&material);
  }
};

/// Keeps the distribution of the mass, and so the way the body spins.
void set_mass(b2Body& body, double kilograms) {
  b2MassData data;
  body.GetMassData(&data);
  // The inertia scales with the mass: a body of 2 kg and inertia 0.5 that is set to 6 kg gets 1.5.
  data.I *= static_cast<float>(kilograms) / data.mass;
  data.mass = static_cast<float>(kilograms);
  body.SetMassData(&data);
}

}  // namespace

/// Bodies cannot change while Box2D steps, so contacts wait here until it has finished.
class physics::contact_log final : public b2ContactListener {
public:
  std::vector<contact> begun;

private:
  void BeginContact(b2Contact* touch) override {
    begun.emplace_back(owner_of(*touch->GetFixtureA()->GetBody()),
                       owner_of(*touch->GetFixtureB()->GetBody()));
  }
};

physics::physics(const physics_rules& rules)
    : pixels_per_metre_(rules.pixels_per_metre),
      contacts_(std::make_unique<contact_log>()),
      world_(std::make_unique<b2World>(to_box2d({0, rules.gravity / rules.pixels_per_metre}))) {
  world_->SetContactListener(contacts_.get());
  for (const auto& [one, other] : rules.colliding_pairs) {
    // Box2D lets two fixtures collide only if each one's mask holds the other's category, so a
    // pair is entered both ways.
    partners_.at(index_of(one)) |= bit_of(other);
    partners_.at(index_of(other)) |= bit_of(one);
  }
}

physics::~physics() = default;

std::unique_ptr<rigid_body> physics::make_body(actor& owner, const body_plan& plan) {
  b2BodyDef definition;
  definition.type = plan.fixed ? b2_staticBody : b2_dynamicBody;
  definition.position = to_box2d(owner.position / pixels_per_metre_);
  // Only the unit changes: with y downward, Box2D's positive angles turn clockwise on the screen
  // too.
  definition.angle = static_cast<float>(radians(plan.angle));
  definition.linearDamping = static_cast<float>(plan.linear_damping);
  definition.angularDamping = static_cast<float>(plan.angular_damping);
  b2Body& body = *world_->CreateBody(&definition);

  fixture_maker make_fixture{body, {}, pixels_per_metre_};
  make_fixture.material.isSensor = plan.sensor;
  make_fixture.material.density = static_cast<float>(plan.density);
  make_fixture.material.restitution = static_cast<float>(plan.restitution);
  make_fixture.material.friction = static_cast<float>(plan.friction);
  for (const shape& each : plan.shapes) std::visit(make_fixture, each);
  // A static body has a mass of zero, by which set_mass() would divide.
  if (plan.mass && !plan.fixed) set_mass(body, *plan.mass);

  auto made = std::make_unique<rigid_body>(*this, body);
  made->set_owner(owner);
  // Comes after the fixtures are made, because it sets the filter on those that the body has by
  // then.
  made->become(plan.kind);
  return made;
}

std::span<const physics::contact> physics::simulate() {
  // The span from the previous call views this list, so it is good only until here.
  contacts_->begun.clear();
  world_->Step(1.0F / steps_per_second, velocity_iterations, position_iterations);
  for (b2Body* body = world_->GetBodyList(); body != nullptr; body = body->GetNext()) {
    if (body->GetType() != b2_dynamicBody) continue;
    // A position written straight into the owner of a dynamic body is lost here; move_to() changes
    // both.
    owner_of(*body)->position = from_box2d(body->GetPosition()) * pixels_per_metre_;
  }
  return contacts_->begun;
}

rigid_body::~rigid_body() { home_.world_->DestroyBody(&body_); }

double rigid_body::angle() const { return degrees(body_.GetAngle()); }

vec2 rigid_body::velocity() const { return from_box2d(body_.GetLinearVelocity()) * home_.pixels_per_metre_; }

void rigid_body::set_velocity(vec2 velocity) {
  body_.SetLinearVelocity(to_box2d(velocity / home_.pixels_per_metre_));
}

void rigid_body::push(vec2 impulse, vec2 at) {
  // The impulse is not converted: 2 newton seconds through the centre of mass of a 4 kg body add
  // 0.5 metres a second, or 50 pixels at 100 a metre. The last argument wakes a sleeping body.
  body_.ApplyLinearImpulse(to_box2d(impulse), to_box2d(at / home_.pixels_per_metre_), true);
}

void rigid_body::move_to(vec2 position) {
  body_.SetTransform(to_box2d(position / home_.pixels_per_metre_), body_.GetAngle());
  // simulate() skips fixed bodies, so without this their owners would stay behind.
  owner_of(body_)->position = position;
}

void rigid_body::become(solid kind) {
  // What sleeps on this body must notice when it stops being solid.
  for (b2ContactEdge* edge = body_.GetContactList(); edge != nullptr; edge = edge->next) {
    edge->other->SetAwake(true);
  }
  // The group index stays 0, which leaves the decision to the two bit masks.
  b2Filter filter;
  filter.categoryBits = bit_of(kind);
  filter.maskBits = home_.partners_.at(index_of(kind));
  for (b2Fixture* part = body_.GetFixtureList(); part != nullptr; part = part->GetNext()) {
    part->SetFilterData(filter);
  }
}

void rigid_body::set_owner(actor& owner) {
  body_.GetUserData().pointer = reinterpret_cast<std::uintptr_t>(&owner);
}

}  // namespace hooplane
