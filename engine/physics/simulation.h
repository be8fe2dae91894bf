#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/colliders.h"

namespace quorbit {

// One Box2D world, which is brought into line with the components before every step.
class Simulation {
 public:
  struct Contact {
    Handle<Collider> first;
    Handle<Collider> second;
    Vec2 point;
    Vec2 normal;  // From the first to the second.
  };

  // Null for the world of the screen.
  explicit Simulation(PhysicsSpace* space);
  ~Simulation();

  // Answers the contacts that began.
  std::vector<Contact> Step(std::span<PhysicsComponent* const> live);

  // Puts the objects between their last two steps, so that they move evenly at any frame rate.
  void Show(float fraction);

 private:
  class State;
  std::unique_ptr<State> state;
};

}  // namespace quorbit
