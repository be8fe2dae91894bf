#pragma once

#include <optional>
#include <vector>

#include "engine/motion/polyline.h"
#include "engine/render/graphic.h"

namespace quorbit {

// A line through points in its object's space, sampled evenly by distance. Queries are in world space.
class Spline : public Component {
 public:
  static void Describe(Type<Spline>& type);
  void CheckContent() const override;

  int PointCount() const { return static_cast<int>(points.size()); }
  Vec2 PointPosition(int index) const { return Owner().ToWorld().Point(points.at(index)); }
  bool IsClosed() const { return closed; }

  // How many straight pieces make up a smooth line from one point to the next.
  void SetSampleRate(int rate);

  Polyline::Sample Evaluate(double percent) const;
  Polyline::Sample Project(Vec2 point) const;

  // In the object's own space.
  const Polyline& Line() const;

 private:
  std::vector<Vec2> points;
  PathShape shape = PathShape::Straight;
  bool closed = false;
  int sampleRate = 16;
  mutable std::optional<Polyline> line;
};

// A junction: it records which points of which splines meet at its object.
class SplineNode : public Component {
 public:
  struct Connection {
    static void Describe(Type<Connection>& type);
    bool operator==(const Connection&) const = default;

    Handle<Spline> spline;
    int pointIndex = 0;
  };

  static void Describe(Type<SplineNode>& type);

  const std::vector<Connection>& Connections() const { return connections; }
  bool HasConnection(Spline& spline, int pointIndex) const;
  void AddConnection(Spline& spline, int pointIndex);

 private:
  std::vector<Connection> connections;
};

// Draws the stretch of a spline between two percents as a thick line with round ends. An empty stretch is not drawn.
// A translucent one shows where it overlaps itself: at a crossing, where its ends meet, and in a very tight curve.
class Tube : public Graphic {
 public:
  static void Describe(Type<Tube>& type);

  Tube() { touchable = false; }

  void Draw(Painter& painter) override;

  Handle<Spline> spline;  // The one on the same object, unless it is set.
  float thickness = 40;
  Vec2 offset{0};
  double clipFrom = 0;
  double clipTo = 1;
};

}  // namespace quorbit
