/*
 * Flattens points into a chain of straight pieces and stores, for each corner, its distance along
 * the chain. Smooth shapes are sampled from a curve through the points; others keep the points
 * themselves. Queries then use those distances to turn a share of the length into a place, a point
 * into the nearest place, or a range into the corners it spans.
 */
#include "engine/motion/polyline.h"

#include <algorithm>

namespace quorbit {
namespace {

Vec2 CatmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
  const Vec2 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
  const Vec2 cube = 3.0f * (from - to) + after - before;
  return from + 0.5f * t * (to - before + t * (square + t * cube));
}

}  // namespace

Polyline::Polyline(const std::vector<Vec2>& points, PathShape shape, bool closed, int samplesPerCurve) {
  if (points.empty()) throw Error("a line needs a point");
  const int count = static_cast<int>(points.size());
  // A closed line wraps round and an open one repeats its end points: of 4 points, index -1 is 3
  // or 0.
  const auto at = [&](int index) { return points[closed ? (index + count) % count : std::clamp(index, 0, count - 1)]; };
  const int curves = closed ? count : count - 1;
  const int samples = shape == PathShape::Smooth ? std::max(samplesPerCurve, 1) : 1;

  corners = {points.front()};
  distances = {0};
  for (int curve = 0; curve < curves; ++curve) {
    for (int sample = 1; sample <= samples; ++sample) {
      const float t = static_cast<float>(sample) / samples;
      // The last sample is the point itself, free of rounding.
      const Vec2 corner =
          sample == samples ? at(curve + 1) : CatmullRom(at(curve - 1), at(curve), at(curve + 1), at(curve + 2), t);
      // Equal neighbours would make pieces of length 0, and Evaluate and Project divide by the
      // length of a piece.
      if (corner == corners.back()) continue;
      distances.push_back(distances.back() + glm::distance(corners.back(), corner));
      corners.push_back(corner);
    }
  }
}

Vec2 Polyline::Evaluate(double percent) const {
  const auto distance = static_cast<float>(std::clamp(percent, 0.0, 1.0) * Length());
  // The first distance is 0, so next is at least 1. With distances 0, 3 and 7, halfway is 3.5,
  // which lies 0.125 into the second piece.
  const auto next = std::ranges::upper_bound(distances, distance) - distances.begin();
  if (next == std::ssize(corners)) return corners.back();
  return glm::mix(corners[next - 1], corners[next],
                  (distance - distances[next - 1]) / (distances[next] - distances[next - 1]));
}

Polyline::Sample Polyline::Project(Vec2 point) const {
  // Keeps rounding from taking the start of a closed line for its end.
  constexpr float kClearlyNearer = 1e-6f;
  Sample best{corners.front(), 0};
  for (std::size_t i = 1; i < corners.size(); ++i) {
    const Vec2 along = corners[i] - corners[i - 1];
    const float t = std::clamp(glm::dot(point - corners[i - 1], along) / glm::dot(along, along), 0.0f, 1.0f);
    const Vec2 nearest = glm::mix(corners[i - 1], corners[i], t);
    if (glm::distance(point, nearest) < glm::distance(point, best.position) - kClearlyNearer * Length()) {
      best = {nearest, std::lerp(distances[i - 1], distances[i], t) / Length()};
    }
  }
  return best;
}

std::vector<Vec2> Polyline::Stretch(double from, double to) const {
  std::vector<Vec2> stretch{Evaluate(from)};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    if (distances[i] > from * Length() && distances[i] < to * Length()) stretch.push_back(corners[i]);
  }
  stretch.push_back(Evaluate(to));
  // Drops repeats, so that equal ends give a single point.
  stretch.erase(std::unique(stretch.begin(), stretch.end()), stretch.end());
  return stretch;
}

}  // namespace quorbit
