#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace quorbit {

enum class PathShape { Straight, Smooth };

// A line through points, measured by distance: percent 0.5 is halfway along it however the points are spaced.
class Polyline {
 public:
  struct Sample {
    Vec2 position{0};
    double percent = 0;
  };

  // A smooth line curves through every point, in `samplesPerCurve` straight pieces from each to the next.
  Polyline(const std::vector<Vec2>& points, PathShape shape, bool closed = false, int samplesPerCurve = 16);

  float Length() const { return distances.back(); }
  Vec2 Evaluate(double percent) const;
  // The nearest point. Of two that are equally near, the earlier.
  Sample Project(Vec2 point) const;
  // The corners of the stretch between two percents, with its ends.
  std::vector<Vec2> Stretch(double from, double to) const;

 private:
  std::vector<Vec2> corners;
  std::vector<float> distances;
};

}  // namespace quorbit
