#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/motion/polyline.h"
#include "engine/motion/tween.h"
#include "engine/render/canvas.h"
#include "engine/render/graphic.h"

// The usual tweens. Each goes from wherever its value is when it begins.
namespace quorbit {

// Fractions outside 0 to 1 overshoot.
inline float Mix(float from, float to, float fraction) { return std::lerp(from, to, fraction); }
inline int Mix(int from, int to, float fraction) {
  return static_cast<int>(std::lround(std::lerp(from, to, fraction)));
}
inline Vec2 Mix(Vec2 from, Vec2 to, float fraction) {
  return {Mix(from.x, to.x, fraction), Mix(from.y, to.y, fraction)};
}

// Any value, through a getter and a setter. `goal` is given the starting value and answers the final one.
template <class Get, class Set, class Goal>
Tween TweenProperty(const Object& target, Get get, Set set, Goal goal, float duration) {
  const auto ends = std::make_shared<std::array<decltype(get()), 2>>();
  const auto begin = [ends, get, goal] { *ends = {get(), goal(get())}; };
  return Tween(
      target, duration, [ends, set](float fraction) { set(Mix((*ends)[0], (*ends)[1], fraction)); }, begin);
}

// A field that lives as long as the target: TweenTo(bar, bar.fill, 1.0f, 0.3f).
template <class T>
Tween TweenTo(const Object& target, T& field, std::type_identity_t<T> to, float duration) {
  return TweenProperty(
      target, [&field] { return field; }, [&field](T value) { field = value; }, [to](T) { return to; }, duration);
}

inline Tween MoveTo(SceneObject& object, Vec2 position, float duration) {
  return TweenTo(object, object.position, position, duration);
}
inline Tween ScaleTo(SceneObject& object, Vec2 scale, float duration) {
  return TweenTo(object, object.scale, scale, duration);
}
// The whole way round: from 0 to 720 is two turns.
inline Tween TurnTo(SceneObject& object, float degrees, float duration) {
  return TweenTo(object, object.rotation, degrees, duration);
}
inline Tween TintTo(Graphic& graphic, Color tint, float duration) {
  return TweenTo(graphic, graphic.tint, tint, duration);
}
inline Tween FadeTo(Graphic& graphic, float alpha, float duration) {
  return TweenTo(graphic, graphic.tint.a, alpha, duration);
}
inline Tween FadeTo(CanvasGroup& group, float alpha, float duration) {
  return TweenTo(group, group.alpha, alpha, duration);
}

Tween MoveToWorld(SceneObject& object, Vec2 point, float duration);

// Through the positions in turn, at an even speed before easing.
Tween MoveAlong(SceneObject& object, std::vector<Vec2> positions, float duration, PathShape shape = PathShape::Smooth);

// These swing about the value and die away. They add to it, so they may overlap each other or a drag and still
// leave it where it belongs.
Tween PunchPosition(SceneObject& object, Vec2 punch, float duration, int swings = 4);
Tween PunchScale(SceneObject& object, Vec2 punch, float duration, int swings = 4);
Tween PunchRotation(SceneObject& object, float degrees, float duration, int swings = 4);
Tween ShakePosition(SceneObject& object, Vec2 strength, float duration, int swings = 10);

// A call on unscaled time.
Tween DelayedCall(const Object& target, float delay, Tween::Callback callback);

}  // namespace quorbit
