#pragma once

#include "engine/scene/scene_object.h"

namespace quorbit {

// A physics world of its own for what lies below it, in its object's space, so that it can be moved and scaled as a
// whole. Everything else shares one world in screen units.
class PhysicsSpace : public Component {
 public:
  static constexpr float kScreenUnitsPerMeter = 100;
  static constexpr Vec2 kScreenGravity{0, -2400};

  static void Describe(Type<PhysicsSpace>& type);

  Vec2 gravity = kScreenGravity;
  // The simulation is at its best with bodies between a tenth of a metre and ten metres across.
  float unitsPerMeter = kScreenUnitsPerMeter;
};

// The base of the components that the simulation follows while they are live. It reads their fields at every step,
// so they can be changed, disabled or destroyed at any time, also from a contact handler.
class PhysicsComponent : public Component {
 public:
  PhysicsSpace* Space() const { return Owner().FindInParents<PhysicsSpace>(); }
  // From the object's space into that of its physics world.
  Affine ToSpace() const;

 protected:
  void OnEnable() override;
};

// Makes one body of the colliders on its object and below it. Lengths are in the units of its physics world.
class Rigidbody : public PhysicsComponent {
 public:
  // A kinematic body stays where it is put, or moves at its velocity; a dynamic one falls and bounces.
  enum class Motion { Kinematic, Dynamic };

  static void Describe(Type<Rigidbody>& type);

  // A force acts for the next step; an impulse at once.
  void AddForce(Vec2 force) { AddImpulse(force * Clock::kFixedStep); }
  void AddImpulse(Vec2 impulse);
  // Becoming kinematic in this way also brings the body to rest.
  void SetMotion(Motion value);

  Motion motion = Motion::Kinematic;
  Vec2 velocity{0};
  float angularVelocity = 0;
  float mass = 1;
  float gravityScale = 1;
  float damping = 0;
  float angularDamping = 0.05f;
  bool fixedRotation = false;
};

// Ties the body on its object, at the object's pivot, to another body or else to the world.
class Joint : public PhysicsComponent {
 public:
  static void Describe(Type<Joint>& type);

  Handle<Rigidbody> connectedBody;
};

// The body turns about the pivot.
class HingeJoint : public Joint {
 public:
  static void Describe(Type<HingeJoint>& type);

  std::optional<Vec2> limits;  // The least and the most it may turn from where it began.
  float motorSpeed = 0;        // Degrees a second.
};

// The body keeps its distance from the connected body's pivot, or else from a point of the world.
class DistanceJoint : public Joint {
 public:
  static void Describe(Type<DistanceJoint>& type);

  Vec2 connectedPoint{0};
};

}  // namespace quorbit
