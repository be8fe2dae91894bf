#include "engine/motion/spline.h"

#include <algorithm>

namespace quorbit {
namespace {

constexpr int kSidesOfACap = 20;

// A convex outline, filled, whose rim fades out over `feather` so that its edge is smooth.
class SoftMesh {
 public:
  SoftMesh(Painter& painter, Color color) : painter(painter), color(color), feather(1 / painter.PixelsPerUnit()) {}

  void AddDisc(Vec2 center, float radius) {
    std::vector<RimPoint> rim;
    for (int side = 0; side < kSidesOfACap; ++side) {
      rim.push_back({center, Affine::From({}, 360.0f * side / kSidesOfACap, Vec2(1)).x});
    }
    Add(rim, radius);
  }

  void AddBar(Vec2 from, Vec2 to, Vec2 normalFrom, Vec2 normalTo, float radius) {
    Add({{from, normalFrom}, {to, normalTo}, {to, -normalTo}, {from, -normalFrom}}, radius);
  }

 private:
  struct RimPoint {
    Vec2 base;
    Vec2 outwards;
  };

  void Add(const std::vector<RimPoint>& rim, float radius) {
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    const int count = 2 * static_cast<int>(rim.size());
    for (const auto& [base, outwards] : rim) {
      const int inner = static_cast<int>(vertices.size());
      const int next = (inner + 2) % count;
      vertices.push_back({base + outwards * (radius - feather / 2), {}, color});
      vertices.push_back({base + outwards * (radius + feather / 2), {}, color.WithAlpha(0)});
      for (const int index : {0, inner, next, inner, inner + 1, next + 1, inner, next + 1, next})
        indices.push_back(index);
    }
    painter.DrawTriangles(nullptr, vertices, indices);
  }

  Painter& painter;
  const Color color;
  const float feather;
};

Vec2 NormalOf(Vec2 from, Vec2 to) {
  const Vec2 along = glm::normalize(to - from);
  return {-along.y, along.x};
}

}  // namespace

void Spline::Describe(Type<Spline>& type) {
  type.Field("points", &Spline::points, Primary{})
      .Field("shape", &Spline::shape)
      .Field("closed", &Spline::closed)
      .Field("sampleRate", &Spline::sampleRate);
}

void Spline::CheckContent() const {
  if (points.size() < 2) throw Error("expected the Spline to have two points or more");
}

void Spline::SetSampleRate(int rate) {
  sampleRate = rate;
  line.reset();
}

Polyline::Sample Spline::Evaluate(double percent) const {
  return {Owner().ToWorld().Point(Line().Evaluate(percent)), std::clamp(percent, 0.0, 1.0)};
}

Polyline::Sample Spline::Project(Vec2 point) const {
  const Affine toWorld = Owner().ToWorld();
  const Polyline::Sample nearest = Line().Project(toWorld.Inverse().value_or(Affine{}).Point(point));
  return {toWorld.Point(nearest.position), nearest.percent};
}

const Polyline& Spline::Line() const {
  if (!line) line.emplace(points, shape, closed, sampleRate);
  return *line;
}

void SplineNode::Connection::Describe(Type<Connection>& type) {
  type.Field("spline", &Connection::spline).Field("pointIndex", &Connection::pointIndex);
}

void SplineNode::Describe(Type<SplineNode>& type) { type.Field("connections", &SplineNode::connections, Primary{}); }

bool SplineNode::HasConnection(Spline& spline, int pointIndex) const {
  return std::ranges::count(connections, Connection{spline, pointIndex}) > 0;
}

void SplineNode::AddConnection(Spline& spline, int pointIndex) {
  if (!HasConnection(spline, pointIndex)) connections.push_back({spline, pointIndex});
}

void Tube::Describe(Type<Tube>& type) {
  type.Base<Graphic>()
      .Field("spline", &Tube::spline)
      .Field("thickness", &Tube::thickness)
      .Field("offset", &Tube::offset)
      .Field("clipFrom", &Tube::clipFrom)
      .Field("clipTo", &Tube::clipTo);
}

void Tube::Draw(Painter& painter) {
  const Spline* followed = spline ? spline.Get() : Owner().Find<Spline>();
  const auto fromWorld = Owner().ToWorld().Inverse();
  if (!followed || !fromWorld || clipTo <= clipFrom) return;

  // Corners closer than a pixel add nothing but triangles.
  const Affine toLocal = *fromWorld * followed->Owner().ToWorld();
  std::vector<Vec2> corners;
  for (const Vec2 corner : followed->Line().Stretch(clipFrom, clipTo)) {
    const Vec2 point = toLocal.Point(corner) + offset;
    if (corners.empty() || glm::distance(corners.back(), point) * painter.PixelsPerUnit() > 1) corners.push_back(point);
  }

  // Bars meet edge to edge at a gentle bend; a sharp one, like an end, is covered by a disc.
  constexpr float kGentleBend = 0.97f;
  SoftMesh mesh(painter, tint);
  const float radius = thickness / 2;
  mesh.AddDisc(corners.front(), radius);
  std::optional<Vec2> shared;
  for (std::size_t i = 1; i < corners.size(); ++i) {
    const Vec2 normal = NormalOf(corners[i - 1], corners[i]);
    const Vec2 start = std::exchange(shared, std::nullopt).value_or(normal);
    const Vec2 onward = i + 1 < corners.size() ? NormalOf(corners[i], corners[i + 1]) : -normal;
    if (glm::dot(normal, onward) > kGentleBend) shared = glm::normalize(normal + onward);
    mesh.AddBar(corners[i - 1], corners[i], start, shared.value_or(normal), radius);
    if (!shared) mesh.AddDisc(corners[i], radius);
  }
}

}  // namespace quorbit
