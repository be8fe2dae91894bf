/*
 * Builds a polyline from a spline's points when it is first needed, answers queries on it in world
 * space, and draws a stretch of it as a thick line. Tube::Draw brings the corners of the stretch
 * into its own space and feeds them to a Ribbon in order: opening cap, inner corners, closing cap.
 * That order matters, because each cross-section is joined to the one added just before it.
 */
#include "engine/motion/spline.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quorbit {
namespace {

// Round ends and corners turn by this many radians at a time.
constexpr float kArcStep = 12 * kRadiansPerDegree;
constexpr float kQuarterTurn = 90 * kRadiansPerDegree;

Vec2 Turned(Vec2 vector, float radians) { return Affine::From({}, radians / kRadiansPerDegree, Vec2(1)).Point(vector); }

// A thick line as one strip of cross-sections, so that a translucent one does not show its joints. Its rim fades out
// over a pixel, which makes the edge smooth.
class Ribbon {
 public:
  Ribbon(Painter& painter, Color color, float radius)
      : painter(painter), color(color), radius(radius), feather(1 / painter.PixelsPerUnit()) {}

  // Half a disc. It opens the line with angles from a quarter turn back to 0, and closes it from 0 to a quarter on.
  void AddCap(Vec2 center, Vec2 along, float fromAngle) {
    // For a line along (1, 0), the opening cap turns left from (-1, 0) to (0, 1) while right
    // mirrors it, so the strip grows from a single point at the back to full width. A quarter turn
    // in steps of at most 12 degrees takes 8 steps of 11.25.
    const Vec2 left(-along.y, along.x);
    const int steps = static_cast<int>(std::ceil(kQuarterTurn / kArcStep));
    for (int step = 0; step <= steps; ++step) {
      const float angle = fromAngle + kQuarterTurn * step / steps;
      AddSection(center, Turned(left, -angle), Turned(-left, angle));
    }
  }

  // Round on the outside. The inside is mitred where the stretches on either hand have room for that.
  void AddCorner(Vec2 before, Vec2 corner, Vec2 after) {
    const Vec2 in = corner - before;
    const Vec2 out = after - corner;
    const float bend = std::atan2(in.x * out.y - in.y * out.x, glm::dot(in, out));
    const Vec2 outside = Turned(glm::normalize(in), bend > 0 ? -kQuarterTurn : kQuarterTurn);
    // Where the two inner edges meet, in radii: about 1.41 for a right angle. The length grows
    // without bound as the line doubles back, and the check for room below then rejects it.
    const Vec2 mitre = -Turned(outside, bend / 2) / std::cos(bend / 2);
    const auto add = [&](Vec2 inner, Vec2 outer) {
      AddSection(corner, bend > 0 ? inner : outer, bend > 0 ? outer : inner);
    };
    // Under 12 degrees a single section is enough: the outer mitre reaches about half a percent
    // beyond the radius at most.
    if (std::abs(bend) < kArcStep) return add(mitre, -mitre);

    // The mitre uses up radius * tan(bend / 2) of each stretch, and half is left for the corner at
    // the other end. With a radius of 20 and a right angle that is 20, so both stretches must be
    // 40 or longer.
    const bool fits = radius * std::abs(std::tan(bend / 2)) <= std::min(glm::length(in), glm::length(out)) / 2;
    const int steps = static_cast<int>(std::ceil(std::abs(bend) / kArcStep));
    for (int step = 0; step <= steps; ++step) add(fits ? mitre : -outside, Turned(outside, bend * step / steps));
    // Without a mitre the inner side has stayed square to the incoming stretch. This last section
    // swings it square to the outgoing one, with the outer side in place.
    if (!fits) add(-Turned(outside, bend), Turned(outside, bend));
  }

 private:
  using Section = std::array<Vertex, 4>;

  // `left` and `right` lead from the middle to the rim, in radii.
  void AddSection(Vec2 middle, Vec2 left, Vec2 right) {
    const auto solid = [&](Vec2 way) { return Vertex{middle + way * (radius - feather / 2), {}, color}; };
    const auto clear = [&](Vec2 way) { return Vertex{middle + way * (radius + feather / 2), {}, color.WithAlpha(0)}; };
    const Section section{clear(left), solid(left), solid(right), clear(right)};
    if (last) {
      // Vertices 0 to 3 are the previous section and 4 to 7 the new one, both from left to right.
      // The quads are the left rim, the solid body and the right rim.
      constexpr std::uint16_t kThreeQuads[] = {0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6};
      std::array<Vertex, 8> both;
      std::ranges::copy(section, std::ranges::copy(*last, both.begin()).out);
      painter.DrawTriangles(nullptr, both, kThreeQuads);
    }
    last = section;
  }

  Painter& painter;
  const Color color;
  const float radius;
  const float feather;
  std::optional<Section> last;
};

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
  // The next call of Line() builds it anew. References that Line() gave out before are no longer
  // valid.
  line.reset();
}

Polyline::Sample Spline::Evaluate(double percent) const {
  return {Owner().ToWorld().Point(Line().Evaluate(percent)), std::clamp(percent, 0.0, 1.0)};
}

Polyline::Sample Spline::Project(Vec2 point) const {
  const Affine toWorld = Owner().ToWorld();
  // Nearness is measured in the object's own space. An object whose transform has no inverse, such
  // as one scaled to 0, takes the point as it is.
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
    // This also keeps neighbouring corners apart, which the normalizing in heading and AddCorner
    // depends on: a stretch of no length has no direction.
    if (corners.empty() || glm::distance(corners.back(), point) * painter.PixelsPerUnit() > 1) corners.push_back(point);
  }

  const std::size_t end = corners.size() - 1;
  const auto heading = [&](std::size_t to) {
    // A stretch that shrinks to one corner has no heading of its own. With this one the two caps
    // form a dot.
    return end == 0 ? Vec2(1, 0) : glm::normalize(corners[to] - corners[to - 1]);
  };
  Ribbon ribbon(painter, tint, thickness / 2);
  ribbon.AddCap(corners.front(), heading(1), -kQuarterTurn);
  for (std::size_t i = 1; i < end; ++i) ribbon.AddCorner(corners[i - 1], corners[i], corners[i + 1]);
  ribbon.AddCap(corners.back(), heading(end), 0);
}

}  // namespace quorbit
