#include "engine/motion/tweens.h"

#include <algorithm>

#include "engine/core/random.h"

namespace quorbit {
namespace {

constexpr int kSamplesPerCurve = 16;

// Catmull-Rom, so that the line goes through every point.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& points) {
  const auto at = [&](int index) { return points[std::clamp<int>(index, 0, std::ssize(points) - 1)]; };
  std::vector<Vec2> samples;
  for (int i = 0; i + 1 < std::ssize(points); ++i) {
    const Vec2 before = at(i - 1), from = at(i), to = at(i + 1), after = at(i + 2);
    for (int sample = 0; sample < kSamplesPerCurve; ++sample) {
      const float t = static_cast<float>(sample) / kSamplesPerCurve;
      const Vec2 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
      const Vec2 cube = 3.0f * (from - to) + after - before;
      samples.push_back(from + 0.5f * t * (to - before + t * (square + t * cube)));
    }
  }
  samples.push_back(points.back());
  return samples;
}

Vec2 PointAlong(const std::vector<Vec2>& points, float fraction) {
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  float left = length * fraction;
  for (std::size_t i = 1; i < points.size() && fraction < 1; ++i) {
    const float stretch = glm::distance(points[i - 1], points[i]);
    if (left < stretch && stretch > 0) return Mix(points[i - 1], points[i], left / stretch);
    left -= stretch;
  }
  return points.back();
}

float FadingSwing(float fraction, float swings) {
  return std::sin(fraction * swings * std::numbers::pi_v<float>) * (1 - fraction);
}

template <class T, class Offset>
Tween Wobble(SceneObject& object, T& field, Offset offsetAt, float duration) {
  const auto apply = [&field, offsetAt, applied = T(0), base = T(0),
                      written = std::optional<T>()](float fraction) mutable {
    // Unless something else has moved the value meanwhile, it comes back to exactly where it was.
    if (field != written) base = field - applied;
    applied = offsetAt(fraction);
    written = field = base + applied;
  };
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
  const auto path = std::make_shared<std::vector<Vec2>>(std::move(positions));
  const auto begin = [&object, path, shape] {
    path->insert(path->begin(), object.position);
    if (shape == PathShape::Smooth) *path = Smoothed(*path);
  };
  return Tween(
      object, duration, [&object, path](float fraction) { object.position = PointAlong(*path, fraction); }, begin);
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
  return Tween(target, delay, {}).SetUnscaled().OnComplete(std::move(callback));
}

}  // namespace quorbit
