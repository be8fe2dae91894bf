/*
 * Keeps one Box2D world in step with the scene. Step copies the live components' fields into
 * bodies, then ties the joints, which need those bodies, advances the world, writes the velocities
 * back and returns the contacts that began. Show moves the objects to a pose blended from the last
 * two. Both rely on the placement in `shown`: an object found anywhere else makes Step take the
 * body there, and makes Show leave the object alone. Box2D works in metres and radians, the
 * components in units and degrees.
 */
#include "engine/physics/simulation.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <map>

namespace quorbit {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// In newton-metres, the most that a hinge's motor may use to reach its speed.
constexpr float kMotorTorque = 1e5f;

// Where a body is in its world: its origin, and its angle in degrees.
struct Pose {
  Vec2 position{0};
  float degrees = 0;
};

struct Fixture {
  Handle<Collider> collider;
  ConvexShape shape;  // In metres, from the body.
  float friction;
  float bounciness;

  // Turning a body back and forth leaves rounding errors in its shapes.
  bool operator==(const Fixture& other) const {
    const auto isNear = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < b2_linearSlop; };
    return collider == other.collider && friction == other.friction && bounciness == other.bounciness &&
           std::abs(shape.radius - other.shape.radius) < b2_linearSlop &&
           std::ranges::equal(shape.points, other.shape.points, isNear);
  }
};

// That of a Rigidbody, or a static one for a solid collider that has none.
struct Body {
  Handle<PhysicsComponent> source;
  b2Body* body = nullptr;
  std::vector<Fixture> fixtures;
  // Where the last two steps left the body. Show blends between them.
  Pose previous;
  Pose current;
  Affine shown;  // When the object is anywhere else, somebody has moved it.
  // Marked by UpdateBody. A body without the mark after all updates has lost its source and is
  // destroyed.
  bool seen = false;
};

// The ids are those of the two bodies' sources, so that the tie can be dropped along with either
// body. `first` is unset when the joint holds on to the world.
struct Tie {
  b2Joint* joint = nullptr;
  ObjectId first;
  ObjectId second;
};

b2Vec2 ToBox(Vec2 vector) { return {vector.x, vector.y}; }
Vec2 FromBox(b2Vec2 vector) { return {vector.x, vector.y}; }

// A shape that has been scaled down to nothing is left out, since Box2D cannot take it.
void Attach(b2Body& body, const Fixture& fixture, std::size_t index) {
  std::vector<b2Vec2> points;
  for (const Vec2 point : fixture.shape.points) points.push_back(ToBox(point));
  for (std::size_t i = 1; i < points.size(); ++i) {
    // A circle has no second point and passes. With Box2D's usual slop of 5 mm and 100 units to a
    // metre, a side shorter than one unit leaves the shape out.
    if (b2Distance(points[i - 1], points[i]) < 2 * b2_linearSlop) return;
  }

  b2CircleShape circle;
  b2EdgeShape edge;
  b2PolygonShape polygon;
  b2FixtureDef definition;
  if (points.size() == 1) {
    circle.m_p = points[0];
    circle.m_radius = fixture.shape.radius;
    definition.shape = &circle;
  } else if (points.size() == 2) {
    edge.SetTwoSided(points[0], points[1]);
    definition.shape = &edge;
  } else {
    // Set works out the hull by itself, so the points of a mirrored shape, which run the other way
    // round, need no reordering.
    polygon.Set(points.data(), static_cast<int>(points.size()));
    definition.shape = &polygon;
  }
  // Spreads the mass by area. SetMass then scales the total.
  definition.density = 1;
  definition.friction = fixture.friction;
  definition.restitution = fixture.bounciness;
  // BeginContact finds the collider by this index, so it must be the place in Body::fixtures, even
  // when an earlier shape was left out.
  definition.userData.pointer = index;
  body.CreateFixture(&definition);
}

void SetMass(b2Body& body, float mass) {
  if (body.GetType() != b2_dynamicBody || mass <= 0 || body.GetMass() == mass) return;
  b2MassData data;
  body.GetMassData(&data);
  // The inertia follows the mass: going from mass 4 and inertia 8 to mass 1 gives inertia 2.
  if (data.mass > 0) data.I *= mass / data.mass;
  data.mass = mass;
  body.SetMassData(&data);
}

}  // namespace

// Must stay at one address: the world keeps a pointer to it as its listener, and the bodies' user
// data points at entries of `bodies`, which a std::map never moves.
class Simulation::State : public b2ContactListener {
 public:
  explicit State(PhysicsSpace* space)
      : space(space), unitsPerMeter(space ? space->unitsPerMeter : PhysicsSpace::kScreenUnitsPerMeter) {
    world.SetContactListener(this);
    // A sleeping body would not notice a change of gravity.
    world.SetAllowSleeping(false);
  }

  std::vector<Contact> Step(std::span<PhysicsComponent* const> live) {
    UpdateBodies(live);
    UpdateJoints(live);
    world.SetGravity(ToMeters(space ? space->gravity : PhysicsSpace::kScreenGravity));
    world.Step(Clock::kFixedStep, kVelocityIterations, kPositionIterations);

    for (auto& [id, entry] : bodies) {
      auto* rigidbody = dynamic_cast<Rigidbody*>(entry.source.Get());
      if (!rigidbody) continue;
      const b2Body& body = *entry.body;
      rigidbody->velocity = ToUnits(body.GetLinearVelocity());
      rigidbody->angularVelocity = body.GetAngularVelocity() / kRadiansPerDegree;
      entry.previous = std::exchange(entry.current, {ToUnits(body.GetPosition()), body.GetAngle() / kRadiansPerDegree});
    }
    return std::exchange(contacts, {});
  }

  void Show(float fraction) {
    for (auto& [id, entry] : bodies) {
      const auto* rigidbody = dynamic_cast<Rigidbody*>(entry.source.Get());
      if (!rigidbody || !rigidbody->IsLive() || rigidbody->ToSpace() != entry.shown) continue;
      // A kinematic body at rest is not written to, so that others are free to place it.
      const bool held = rigidbody->motion == Rigidbody::Motion::Kinematic && rigidbody->velocity == Vec2(0) &&
                        rigidbody->angularVelocity == 0;
      SceneObject& object = rigidbody->Owner();
      const auto fromSpace = entry.shown.Inverse();
      if (held || !fromSpace) continue;

      // Between 10 and 20, a fraction of 0.25 shows 12.5. What is seen thus trails the simulation
      // by up to one step.
      const Vec2 position = glm::mix(entry.previous.position, entry.current.position, fraction);
      const float degrees = std::lerp(entry.previous.degrees, entry.current.degrees, fraction);
      object.SetLocalPosition((object.ToParent() * *fromSpace).Point(position));
      // Adds only the shortest turn, so full turns already in the rotation stay: from -175 to 190
      // degrees is 365, which adds 5.
      object.rotation += std::remainder(degrees - entry.shown.Degrees(), 360.0f);
      // Read back, so that this move is not taken for somebody else's at the next step.
      entry.shown = rigidbody->ToSpace();
    }
  }

 private:
  b2Vec2 ToMeters(Vec2 units) const { return ToBox(units / unitsPerMeter); }
  Vec2 ToUnits(b2Vec2 meters) const { return FromBox(meters) * unitsPerMeter; }

  void UpdateBodies(std::span<PhysicsComponent* const> live) {
    std::map<const PhysicsComponent*, std::vector<Collider*>> solids;
    for (PhysicsComponent* component : live) {
      auto* collider = dynamic_cast<Collider*>(component);
      // A solid collider without a live Rigidbody is its own source, and gets a static body.
      if (collider && collider->solid) solids[collider->Body() ? collider->Body() : component].push_back(collider);
    }
    for (PhysicsComponent* component : live) {
      // A Rigidbody without solid colliders gets an empty list here, but still a body, so that it
      // can move and be joined.
      if (solids.contains(component) || dynamic_cast<Rigidbody*>(component)) UpdateBody(*component, solids[component]);
    }
    for (auto entry = bodies.begin(); entry != bodies.end();) {
      // Takes the mark off again for the next step.
      if (std::exchange(entry->second.seen, false)) {
        ++entry;
        continue;
      }
      // Box2D destroys a body's joints with it.
      std::erase_if(
          ties, [&](const auto& tie) { return tie.second.first == entry->first || tie.second.second == entry->first; });
      world.DestroyBody(entry->second.body);
      entry = bodies.erase(entry);
    }
  }

  void UpdateBody(PhysicsComponent& source, const std::vector<Collider*>& colliders) {
    Body& entry = bodies[source.Id()];
    entry.seen = true;
    const bool isNew = !entry.body;
    if (isNew) {
      b2BodyDef definition;
      definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&entry);
      entry.body = world.CreateBody(&definition);
      entry.source = source;
    }
    b2Body& body = *entry.body;

    const Affine toSpace = source.ToSpace();
    // The exchange has to come first: after a true isNew it would be skipped, and `shown` would
    // stay unset.
    if (std::exchange(entry.shown, toSpace) != toSpace || isNew) {
      // Both poses are set, so that Show does not slide the object over from its old place.
      entry.previous = entry.current = {toSpace.origin, toSpace.Degrees()};
      body.SetTransform(ToMeters(toSpace.origin), toSpace.Degrees() * kRadiansPerDegree);
    }
    UpdateFixtures(entry, colliders);

    if (const auto* rigidbody = dynamic_cast<Rigidbody*>(&source)) {
      body.SetType(rigidbody->motion == Rigidbody::Motion::Dynamic ? b2_dynamicBody : b2_kinematicBody);
      body.SetFixedRotation(rigidbody->fixedRotation);
      // Comes after the fixtures, the type and the fixed rotation, since changing any of these
      // makes Box2D work out the mass anew from the density.
      SetMass(body, rigidbody->mass);
      body.SetGravityScale(rigidbody->gravityScale);
      body.SetLinearDamping(rigidbody->damping);
      body.SetAngularDamping(rigidbody->angularDamping);
      body.SetLinearVelocity(ToMeters(rigidbody->velocity));
      body.SetAngularVelocity(rigidbody->angularVelocity * kRadiansPerDegree);
    }
  }

  void UpdateFixtures(Body& entry, const std::vector<Collider*>& colliders) {
    // From the world's units to metres from the body: with 100 units to a metre, a point 50 units
    // from the origin lies at 0.5.
    const Affine toBody = *Affine::From(entry.shown.origin, entry.shown.Degrees(), Vec2(unitsPerMeter)).Inverse();
    std::vector<Fixture> fixtures;
    for (Collider* collider : colliders) {
      for (ConvexShape& piece : collider->PiecesIn(toBody * collider->ToSpace())) {
        fixtures.push_back({collider, std::move(piece), collider->friction, collider->bounciness});
      }
    }
    // New fixtures would begin every lasting contact again, and handlers would hear of it twice.
    if (fixtures == entry.fixtures) return;
    while (b2Fixture* old = entry.body->GetFixtureList()) entry.body->DestroyFixture(old);
    entry.fixtures = std::move(fixtures);
    for (std::size_t i = 0; i < entry.fixtures.size(); ++i) Attach(*entry.body, entry.fixtures[i], i);
  }

  void UpdateJoints(std::span<PhysicsComponent* const> live) {
    std::map<ObjectId, Tie> kept;
    for (PhysicsComponent* component : live) {
      const auto* joint = dynamic_cast<Joint*>(component);
      if (!joint) continue;
      // Extracting leaves in `ties` only those whose joint is no longer live.
      if (auto existing = ties.extract(joint->Id())) {
        kept.insert(std::move(existing));
      } else if (const auto tie = MakeTie(*joint)) {
        kept[joint->Id()] = *tie;
      }
    }
    // Ties of destroyed bodies are already gone from the map, because UpdateBodies runs first.
    // Otherwise their joints would be destroyed twice.
    for (const auto& [id, tie] : std::exchange(ties, std::move(kept))) world.DestroyJoint(tie.joint);
  }

  std::optional<Tie> MakeTie(const Joint& joint) {
    Tie tie{nullptr, joint.connectedBody.Id(), Handle(joint.Owner().Find<Rigidbody>()).Id()};
    // Without a body at each end no tie is made, and the next step tries again. The check also
    // keeps the lookups below from adding empty entries to `bodies`.
    if (!bodies.contains(tie.second) || (tie.first.IsSet() && !bodies.contains(tie.first))) return std::nullopt;
    b2Body* own = bodies[tie.second].body;
    b2Body* other = tie.first.IsSet() ? bodies[tie.first].body : ground;

    if (const auto* hinge = dynamic_cast<const HingeJoint*>(&joint)) {
      b2RevoluteJointDef definition;
      // The body's origin is the object's pivot. Initialize also notes the angle between the
      // bodies, from which the limits are then measured.
      definition.Initialize(other, own, own->GetPosition());
      const Vec2 limits = hinge->limits.value_or(Vec2(0)) * kRadiansPerDegree;
      definition.enableLimit = hinge->limits.has_value();
      // Box2D wants the lower angle first, so limits of 30 and -30 are swapped.
      definition.lowerAngle = std::min(limits.x, limits.y);
      definition.upperAngle = std::max(limits.x, limits.y);
      // A motor with a speed of 0 would act as a brake. Without one, the hinge turns freely.
      definition.enableMotor = hinge->motorSpeed != 0;
      definition.motorSpeed = hinge->motorSpeed * kRadiansPerDegree;
      definition.maxMotorTorque = kMotorTorque;
      tie.joint = world.CreateJoint(&definition);
    } else {
      const b2Vec2 end =
          tie.first.IsSet() ? other->GetPosition() : ToMeters(dynamic_cast<const DistanceJoint&>(joint).connectedPoint);
      b2DistanceJointDef definition;
      // The distance to keep is the one between the two points at this moment.
      definition.Initialize(other, own, end, own->GetPosition());
      tie.joint = world.CreateJoint(&definition);
    }
    return tie;
  }

  // Box2D calls this within world.Step, when the world is locked against changes, so contacts are
  // only collected here.
  void BeginContact(b2Contact* contact) override {
    const auto colliderOf = [](b2Fixture* fixture) {
      return reinterpret_cast<Body*>(fixture->GetBody()->GetUserData().pointer)
          ->fixtures[fixture->GetUserData().pointer]
          .collider;
    };
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // The normal points from the first collider to the second.
    contacts.push_back({colliderOf(contact->GetFixtureA()), colliderOf(contact->GetFixtureB()),
                        ToUnits(manifold.points[0]), FromBox(manifold.normal)});
  }

  const Handle<PhysicsSpace> space;
  const float unitsPerMeter;
  b2World world{{0, 0}};
  const b2BodyDef groundDefinition;
  // Static, as a default definition makes it. It has no fixtures, so BeginContact never meets its
  // empty user data. Needs `world` and `groundDefinition` to be declared before it.
  b2Body* const ground = world.CreateBody(&groundDefinition);
  std::map<ObjectId, Body> bodies;
  std::map<ObjectId, Tie> ties;
  std::vector<Contact> contacts;
};

Simulation::Simulation(PhysicsSpace* space) : state(std::make_unique<State>(space)) {}
// Stands below State because destroying the state needs the complete type.
Simulation::~Simulation() = default;

std::vector<Simulation::Contact> Simulation::Step(std::span<PhysicsComponent* const> live) { return state->Step(live); }
void Simulation::Show(float fraction) { state->Show(fraction); }

}  // namespace quorbit
