/*
 * Converts screen points and movements to an object's space by inverting its transform to the
 * screen, with zero as the answer when there is no inverse.
 */
#include "engine/ui/pointer.h"

#include "engine/render/hit_test.h"

namespace quorbit {
namespace {

std::optional<Affine> FromScreen(const SceneObject& object) {
  const auto toScreen = ToScreen(object);
  return toScreen ? toScreen->Inverse() : std::nullopt;
}

}  // namespace

Vec2 PointIn(const SceneObject& object, Vec2 screenPoint) {
  const auto fromScreen = FromScreen(object);
  return fromScreen ? fromScreen->Point(screenPoint) : Vec2(0);
}

Vec2 MovementIn(const SceneObject& object, Vec2 screenDelta) {
  const auto fromScreen = FromScreen(object);
  return fromScreen ? fromScreen->Direction(screenDelta) : Vec2(0);
}

// A position counts in the parent's space, so the parent's transform applies, not the object's
// own.
Vec2 MovementOf(const SceneObject& object, Vec2 screenDelta) {
  return object.Parent() ? MovementIn(*object.Parent(), screenDelta) : screenDelta;
}

}  // namespace quorbit
