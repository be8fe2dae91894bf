#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/physics/colliders.h"

namespace quorbit {

class Simulation;

// Runs the physics worlds. Bodies move at each fixed step. Triggers are looked at once a frame, by shape alone, so
// they also work between things that only a finger or a tween moves.
class Physics {
 public:
  Physics();
  ~Physics();

  // The live colliders under a point, the one enabled last first.
  std::vector<Collider*> CollidersAt(Vec2 worldPoint) const;
  Collider* ColliderAt(Vec2 worldPoint) const;

  void Follow(PhysicsComponent& component);

 private:
  using Pair = std::pair<Handle<Collider>, Handle<Collider>>;

  std::vector<PhysicsComponent*> Live() const;
  void Step();
  void ShowBodies();
  void UpdateTriggers();

  std::vector<Handle<PhysicsComponent>> followed;
  std::map<ObjectId, std::unique_ptr<Simulation>> simulations;  // By PhysicsSpace.
  std::vector<Pair> touching;
  std::map<ObjectId, std::vector<ConvexShape>> sweepStarts;
};

void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace quorbit
