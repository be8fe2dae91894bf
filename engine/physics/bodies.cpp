/*
 * Ties the physics components to scene data and to Physics. Describe gives fields and handlers
 * their names, OnEnable has the component followed, and ToSpace places it in its world. The
 * velocity that AddImpulse and SetMotion write is what the next step starts from.
 */
#include "engine/physics/bodies.h"

#include "engine/physics/physics.h"

namespace quorbit {

void PhysicsSpace::Describe(Type<PhysicsSpace>& type) {
  type.Field("gravity", &PhysicsSpace::gravity).Field("unitsPerMeter", &PhysicsSpace::unitsPerMeter);
}

// Goes up from the object, applying each parent's map after those below it, and stops short of the
// object with the PhysicsSpace, whose own placement does not count. Without one, it goes on to the
// root.
Affine PhysicsComponent::ToSpace() const {
  Affine map;
  for (const SceneObject* object = &Owner(); object && !object->Find<PhysicsSpace>(); object = object->Parent()) {
    map = object->ToParent() * map;
  }
  return map;
}

void PhysicsComponent::OnEnable() { The<Physics>().Follow(*this); }

void Rigidbody::Describe(Type<Rigidbody>& type) {
  type.Field("motion", &Rigidbody::motion, Primary{})
      .Field("velocity", &Rigidbody::velocity)
      .Field("angularVelocity", &Rigidbody::angularVelocity)
      .Field("mass", &Rigidbody::mass)
      .Field("gravityScale", &Rigidbody::gravityScale)
      .Field("damping", &Rigidbody::damping)
      .Field("angularDamping", &Rigidbody::angularDamping)
      .Field("fixedRotation", &Rigidbody::fixedRotation)
      .Handler("AddImpulse", &Rigidbody::AddImpulse)
      .Handler("SetMotion", &Rigidbody::SetMotion);
}

// An impulse of 6 on a mass of 2 adds 3 to the velocity. Kinematic bodies, and masses of zero or
// less, ignore it.
void Rigidbody::AddImpulse(Vec2 impulse) {
  if (motion == Motion::Dynamic && mass > 0) velocity += impulse / mass;
}

void Rigidbody::SetMotion(Motion value) {
  motion = value;
  if (motion == Motion::Dynamic) return;
  velocity = Vec2(0);
  angularVelocity = 0;
}

void Joint::Describe(Type<Joint>& type) { type.Field("connectedBody", &Joint::connectedBody); }

void HingeJoint::Describe(Type<HingeJoint>& type) {
  type.Base<Joint>().Field("limits", &HingeJoint::limits).Field("motorSpeed", &HingeJoint::motorSpeed);
}

void DistanceJoint::Describe(Type<DistanceJoint>& type) {
  type.Base<Joint>().Field("connectedPoint", &DistanceJoint::connectedPoint);
}

}  // namespace quorbit
