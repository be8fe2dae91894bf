/*
 * Builds ready-made tweens on objects and their fields. Punches and shakes go through Wobble,
 * which adds a fading offset to a field, while moves look up their starting point only when the
 * delay is over. The lambdas refer to the object or its field directly and rely on the tween
 * ending with its target.
 */
#include "engine/motion/tweens.h"

#include <algorithm>

#include "engine/core/random.h"

namespace quorbit {
namespace {

// Each swing is half a sine wave, and the last factor shrinks it to nothing: with 4 swings,
// fraction 0.125 gives 1 * 0.875.
float FadingSwing(float fraction, float swings) {
  return std::sin(fraction * swings * std::numbers::pi_v<float>) * (1 - fraction);
}

template <class T, class Offset>
Tween Wobble(SceneObject& object, T& field, Offset offsetAt, float duration) {
  // With 10 as base and 3 applied, the field reads 13. If a drag then makes it 20, the next step
  // takes 17 as the new base and adds its own offset to that.
  const auto apply = [&field, offsetAt, applied = T(0), base = T(0),
                      written = std::optional<T>()](float fraction) mutable {
    // Unless something else has moved the value meanwhile, it comes back to exactly where it was.
    if (field != written) base = field - applied;
    applied = offsetAt(fraction);
    written = field = base + applied;
  };
  // The offset already fades by itself; an eased fraction would space its swings unevenly.
  return Tween(object, duration, apply).SetEase(Ease::Linear);
}

template <class T>
Tween Punch(SceneObject& object, T& field, T punch, float duration, int swings) {
  return Wobble(
      object, field, [punch, swings](float fraction) { return punch * FadingSwing(fraction, swings); }, duration);
}

}  // namespace

Tween MoveToWorld(SceneObject& object, Vec2 point, float duration) {
  return TweenProperty(
      object, [&object] { return object.WorldPosition(); }, [&object](Vec2 value) { object.SetWorldPosition(value); },
      [point](Vec2) { return point; }, duration);
}

Tween MoveAlong(SceneObject& object, std::vector<Vec2> positions, float duration, PathShape shape) {
  // Shared because the two lambdas are stored apart: begin fills the path, and each later step
  // reads it.
  const auto path = std::make_shared<std::optional<Polyline>>();
  const auto begin = [&object, path, positions = std::move(positions), shape]() mutable {
    positions.insert(positions.begin(), object.position);
    path->emplace(positions, shape);
  };
  return Tween(
      object, duration, [&object, path](float fraction) { object.position = (*path)->Evaluate(fraction); }, begin);
}

Tween PunchPosition(SceneObject& object, Vec2 punch, float duration, int swings) {
  return Punch(object, object.position, punch, duration, swings);
}

Tween PunchScale(SceneObject& object, Vec2 punch, float duration, int swings) {
  return Punch(object, object.scale, punch, duration, swings);
}

Tween PunchRotation(SceneObject& object, float degrees, float duration, int swings) {
  return Punch(object, object.rotation, degrees, duration, swings);
}

Tween ShakePosition(SceneObject& object, Vec2 strength, float duration, int swings) {
  // The two axes swing at different rates, which reads as a tremble and not as a slide.
  const Vec2 rates = Vec2(1, The<Random>().Range(1.2f, 1.7f)) * static_cast<float>(swings);
  const auto offsetAt = [strength, rates](float fraction) {
    return strength * Vec2(FadingSwing(fraction, rates.x), FadingSwing(fraction, rates.y));
  };
  return Wobble(object, object.position, offsetAt, duration);
}

Tween DelayedCall(const Object& target, float delay, Tween::Callback callback) {
  // The delay is the length of a tween that changes nothing, so the call falls away if the target
  // ends first.
  return Tween(target, delay, {}).SetUnscaled().OnComplete(std::move(callback));
}

}  // namespace quorbit
