/*
 * Keeps a line as a growing list of points and paints it as one batch of triangles. Points come in
 * one at a time while a running length is kept beside them, and the shape queries work on these
 * raw points. Painting works on a copy, scaled to the area and smoothed when so set, then lays a
 * quad along each segment and rounds joins and ends with discs. Indices are 16-bit, which bounds
 * how many points one painting can take.
 */
#include "game/flow/puzzles/ui_line_renderer.h"

#include <cmath>
#include <numbers>

namespace quorbit {
namespace {

// Sides of the disc that rounds a cap or a join.
constexpr int kRoundSides = 12;
// What one batch can index, with a disc and a quad for each point.
constexpr std::size_t kMostPoints = 65535 / (kRoundSides + 1 + 4);

void AppendQuad(std::vector<Vertex>& vertices, std::vector<std::uint16_t>& indices, Vec2 from, Vec2 to, float half,
                Color color) {
  const Vec2 along = to - from;
  const float length = glm::length(along);
  // Two equal points have no direction, and dividing by their zero length would spoil the corners;
  // the discs still cover the spot.
  if (length <= 0) return;
  // A quarter turn from the segment, half a thickness long. From (0, 0) to (10, 0) with half 3 it
  // is (0, 3), and the corners run (0, -3), (10, -3), (10, 3), (0, 3).
  const Vec2 side = Vec2(-along.y, along.x) / length * half;
  const auto first = static_cast<std::uint16_t>(vertices.size());
  for (const Vec2 corner : {from - side, to - side, to + side, from + side}) vertices.push_back({corner, {}, color});
  for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(first + corner));
}

void AppendDisc(std::vector<Vertex>& vertices, std::vector<std::uint16_t>& indices, Vec2 center, float radius,
                Color color) {
  const auto first = static_cast<std::uint16_t>(vertices.size());
  vertices.push_back({center, {}, color});
  for (int side = 0; side < kRoundSides; ++side) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(side) / kRoundSides;
    vertices.push_back({center + radius * Vec2(std::cos(angle), std::sin(angle)), {}, color});
  }
  for (int side = 0; side < kRoundSides; ++side) {
    indices.push_back(first);
    indices.push_back(static_cast<std::uint16_t>(first + 1 + side));
    // The remainder closes the fan: the last side, 11, joins rim vertex 12 back to rim vertex 1.
    indices.push_back(static_cast<std::uint16_t>(first + 1 + (side + 1) % kRoundSides));
  }
}

// A point of the quadratic curve through the middles of the segments, which passes near every point.
Vec2 Smoothed(Vec2 from, Vec2 control, Vec2 to, float t) {
  return (1 - t) * (1 - t) * from + 2 * (1 - t) * t * control + t * t * to;
}

}  // namespace

void AdditiveUILineRenderer::Describe(Type<AdditiveUILineRenderer>& type) {
  type.Base<Graphic>()
      .Field("lineThickness", &AdditiveUILineRenderer::lineThickness)
      .Field("relativeSize", &AdditiveUILineRenderer::relativeSize)
      .Field("lineList", &AdditiveUILineRenderer::lineList)
      .Field("lineCaps", &AdditiveUILineRenderer::lineCaps)
      .Field("bezierSegmentsPerCurve", &AdditiveUILineRenderer::bezierSegmentsPerCurve)
      .Field("LineJoins", &AdditiveUILineRenderer::LineJoins)
      .Field("BezierMode", &AdditiveUILineRenderer::BezierMode)
      .Field("drivenExternally", &AdditiveUILineRenderer::drivenExternally);
}

// The length and the points are cleared together, since AddNewPoint adds to the length without
// recounting.
void AdditiveUILineRenderer::ResetPoints() {
  DrawingLength = 0;
  m_points = {};
}

void AdditiveUILineRenderer::AddNewPoint(Vec2 aNewPoint) {
  m_points.push_back(aNewPoint);
  if (m_points.size() >= 2) DrawingLength += glm::distance(m_points[m_points.size() - 2], m_points.back());
}

bool AdditiveUILineRenderer::IsLineFormsCircle(float maxDistance) const {
  // The line must be longer than the allowed gap, or a mere touch would pass: a single point has a
  // gap of 0 but also a length of 0.
  return DrawingLength > maxDistance && !m_points.empty() &&
         glm::distance(m_points.front(), m_points.back()) <= maxDistance;
}

// Needs at least one point, as the sum is divided by their number.
Vec2 AdditiveUILineRenderer::GetCenterOfPoints() const {
  Vec2 sum(0);
  for (const Vec2 point : m_points) sum += point;
  return sum / static_cast<float>(m_points.size());
}

// The mean distance of the points from the center; it too needs at least one point.
float AdditiveUILineRenderer::GetRadius(Vec2 center) const {
  float sum = 0;
  for (const Vec2 point : m_points) sum += glm::distance(point, center);
  return sum / static_cast<float>(m_points.size());
}

std::vector<Vec2> AdditiveUILineRenderer::DrawnPoints(const Rect& area) const {
  std::vector<Vec2> points = m_points;
  if (relativeSize) {
    // Relative points are fractions of the area: (0.5, 0.5) lands in its middle.
    for (Vec2& point : points) point = area.min + point * area.Size();
  }
  // A line list stays as it is, because its points are separate pairs and a curve would run across
  // the gaps. Fewer than three points have no corner to smooth.
  if (BezierMode == BezierType::None || lineList || points.size() < 3) return points;
  std::vector<Vec2> smooth{points.front()};
  const int steps = std::max(bezierSegmentsPerCurve, 1);
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    // Each inner point is the control of one curve, which runs between the middles of its two
    // segments; the first and last curves reach out to the line's real ends. For (0, 0), (10, 0),
    // (10, 10) there is one curve, passing (7.5, 2.5) halfway.
    const Vec2 from = i == 1 ? points[0] : (points[i - 1] + points[i]) / 2.0f;
    const Vec2 to = i + 2 == points.size() ? points[i + 1] : (points[i] + points[i + 1]) / 2.0f;
    // Starts at 1 because a curve begins where the one before it ended, so n points give 1 + (n -
    // 2) * steps.
    for (int step = 1; step <= steps; ++step) {
      smooth.push_back(Smoothed(from, points[i], to, static_cast<float>(step) / static_cast<float>(steps)));
    }
  }
  return smooth;
}

void AdditiveUILineRenderer::Draw(Painter& painter) {
  const std::vector<Vec2> points = DrawnPoints(painter.Area());
  if (points.empty()) return;
  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;
  const float half = lineThickness / 2;
  const std::size_t step = lineList ? 2 : 1;
  // A stroke is sampled every few dozen units, far fewer points than one batch can index; the rest is left out.
  const std::size_t count = std::min(points.size(), kMostPoints);
  // A list steps by two, joining 0 to 1 and 2 to 3. The limit applies after smoothing: 3855 points
  // at up to 17 vertices each make 65535, which 16-bit indices can still address.
  for (std::size_t i = 0; i + 1 < count; i += step) AppendQuad(vertices, indices, points[i], points[i + 1], half, tint);
  // Joins are rounded; so are the ends, when the line has caps.
  for (std::size_t i = 0; i < count; ++i) {
    // A lone point counts as an end, so with caps a touch that has not moved yet shows as a dot.
    const bool end = i == 0 || i + 1 == count;
    if ((end && lineCaps) || (!end && !lineList)) AppendDisc(vertices, indices, points[i], half, tint);
  }
  painter.DrawTriangles(nullptr, vertices, indices);
}

}  // namespace quorbit
