/*
 * Turns colliders into convex pieces and answers questions about them. Each kind gives its pieces
 * in the object's own space, and PiecesIn maps them into whatever space is wanted. The bounds and
 * the point test build on that in world space, and work the pieces out anew at each call.
 */
#include "engine/physics/colliders.h"

#include <algorithm>

namespace quorbit {

void Collider::Describe(Type<Collider>& type) {
  type.Field("solid", &Collider::solid)
      .Field("friction", &Collider::friction)
      .Field("bounciness", &Collider::bounciness);
}

std::vector<ConvexShape> Collider::PiecesIn(const Affine& map) const {
  std::vector<ConvexShape> pieces = Pieces();
  for (ConvexShape& piece : pieces) piece = piece.Mapped(map);
  return pieces;
}

Rect Collider::WorldBounds() const {
  const auto pieces = PiecesIn(Owner().ToWorld());
  // Throws when there are no pieces, as with an EdgeCollider of fewer than two points, which
  // CheckContent refuses.
  Rect bounds = pieces.at(0).Bounds();
  for (const ConvexShape& piece : pieces) bounds = bounds.Union(piece.Bounds());
  return bounds;
}

bool Collider::BoundsTouch(const Collider& other) const {
  // Bounds that are apart give a negative size: 0 to 10 and 12 to 20 share -2, while 0 to 10 and
  // 10 to 20 share 0 and so touch.
  const Vec2 shared = WorldBounds().Intersection(other.WorldBounds()).Size();
  return shared.x >= 0 && shared.y >= 0;
}

bool Collider::Contains(Vec2 worldPoint) const {
  // The point is tested as a shape of one point with no radius.
  return std::ranges::any_of(PiecesIn(Owner().ToWorld()),
                             [&](const ConvexShape& piece) { return piece.Overlaps({{worldPoint}}); });
}

// A body that is not live is passed over for one higher up. The search ends before the object with
// the PhysicsSpace, so no body of another world is found.
Rigidbody* Collider::Body() const {
  for (const SceneObject* object = &Owner(); object && !object->Find<PhysicsSpace>(); object = object->Parent()) {
    if (auto* body = object->Find<Rigidbody>(); body && body->IsLive()) return body;
  }
  return nullptr;
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Base<Collider>().Field("inset", &BoxCollider::inset, Primary{});
}

std::vector<ConvexShape> BoxCollider::Pieces() const {
  const auto [min, max] = inset.Shrink(Owner().LocalRect());
  return {{{min, {max.x, min.y}, max, {min.x, max.y}}}};
}

void CircleCollider::Describe(Type<CircleCollider>& type) {
  type.Base<Collider>().Field("radius", &CircleCollider::radius, Primary{});
}

std::vector<ConvexShape> CircleCollider::Pieces() const {
  const Rect rect = Owner().LocalRect();
  // A rectangle of 40 by 60 gives a radius of 20 when none is set.
  return {{{rect.Center()}, radius.value_or(std::min(rect.Size().x, rect.Size().y) / 2)}};
}

void EdgeCollider::Describe(Type<EdgeCollider>& type) {
  type.Base<Collider>().Field("points", &EdgeCollider::points, Primary{});
}

void EdgeCollider::CheckContent() const {
  if (points.size() < 2) throw Error("expected the EdgeCollider to have two points or more");
}

std::vector<ConvexShape> EdgeCollider::Pieces() const {
  std::vector<ConvexShape> pieces;
  // Three points make two segments. The line closes only if the last point repeats the first.
  for (std::size_t i = 1; i < points.size(); ++i) pieces.push_back({{points[i - 1], points[i]}});
  return pieces;
}

}  // namespace quorbit
