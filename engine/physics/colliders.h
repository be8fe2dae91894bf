#pragma once

#include <optional>
#include <vector>

#include "engine/physics/bodies.h"
#include "engine/physics/convex_shape.h"

namespace quorbit {

// A shape that touches others. A trigger only notices them; a solid one is in their way. Two colliders meet only
// when one of them, at least, belongs to a Rigidbody.
class Collider : public PhysicsComponent {
 public:
  static void Describe(Type<Collider>& type);

  // In the object's own space.
  virtual std::vector<ConvexShape> Pieces() const = 0;
  std::vector<ConvexShape> PiecesIn(const Affine& map) const;

  Rect WorldBounds() const;
  // Whether the two bounds overlap or touch.
  bool BoundsTouch(const Collider& other) const;
  bool Contains(Vec2 worldPoint) const;

  // The nearest live one on the object or above it.
  Rigidbody* Body() const;

  bool solid = false;
  float friction = 0.3f;
  float bounciness = 0;
};

// The object's rectangle, less the insets.
class BoxCollider : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);
  std::vector<ConvexShape> Pieces() const override;

  Insets inset;
};

// In the middle of the object's rectangle. Without a radius, it fills the shorter side.
class CircleCollider : public Collider {
 public:
  static void Describe(Type<CircleCollider>& type);
  std::vector<ConvexShape> Pieces() const override;

  std::optional<float> radius;
};

// A thin line through points, for walls and floors.
class EdgeCollider : public Collider {
 public:
  static void Describe(Type<EdgeCollider>& type);
  void CheckContent() const override;
  std::vector<ConvexShape> Pieces() const override;

  std::vector<Vec2> points;
};

// Contacts reach the live components of a collider's object, and of its body's, that implement these.
class ITriggerHandler {
 public:
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  // Also when either collider has been disabled, but not when it has been destroyed.
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  ~ITriggerHandler() = default;
};

struct Collision {
  Handle<Collider> other;
  Vec2 point{0};   // In the physics world's space.
  Vec2 normal{0};  // Away from the other collider.
};

class ICollisionHandler {
 public:
  virtual void OnCollisionEnter(const Collision& collision) = 0;

 protected:
  ~ICollisionHandler() = default;
};

}  // namespace quorbit
