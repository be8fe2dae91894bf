/*
 * Turns splines, and the nodes that sit on their points, into a graph of stretches, and shows any
 * stretch by clipping a tube to a span of its spline. ShapeBuilder makes the nodes and plain tubes
 * and has SplineShape collect them; SplineShape builds the paths from the nodes' connections, at
 * its start or earlier if asked. A PathDrawer then takes its own copy of one path and changes
 * nothing in the graph. Places along a spline are percents from 0 to 1. A drawer's direction has
 * to be set before it draws, clears or animates, since it decides which end of the tube stays
 * fixed.
 */
#include "game/flow/puzzles/path_graph.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/scene/world.h"

namespace quorbit {
namespace {

// A drawn stretch stands out over the plain line by this much.
constexpr float kDrawnThicknessFactor = 1.3f;
// A node sits on the spline point it is joined to, to within this much.
constexpr float kOnPointTolerance = 1;

int Sign(double value) { return (value > 0) - (value < 0); }

const std::string& NameOf(const SplineNode& node) { return node.Owner().name; }

}  // namespace

// --- Path ---

Path::Path(SplineNode& a, SplineNode& b, quorbit::Spline& spline, double aPercent, double bPercent)
    : A(a),
      B(b),
      Spline(spline),
      APercent(aPercent),
      BPercent(bPercent),
      StartPercent(std::min(aPercent, bPercent)),
      FinishPercent(std::max(aPercent, bPercent)),
      AToBDirection(Sign(bPercent - aPercent)),
      Id(NameOf(a) + "-" + NameOf(b)) {}

// Splines and percents play no part here, so two curves that join the same pair of nodes count as
// one path, and BuildPaths keeps the first it meets.
bool Path::Match(const Path& other) const {
  if (&other == this) return true;
  return (other.A == A && other.B == B) || (other.A == B && other.B == A);
}

SplineNode* Path::GetEndPoint(const SplineNode& source) const {
  if (A.Get() == &source) return B.Get();
  if (B.Get() == &source) return A.Get();
  return nullptr;
}

// The whole spline is searched first. On a stretch from 0.25 to 0.5, a hit at 0.4 is returned as
// it is; a hit at 0.7 lies outside, so the answer is whichever end is nearer to the point in a
// straight line. The start wins a tie.
Polyline::Sample Path::Project(Vec2 point) const {
  const Polyline::Sample sample = Spline->Project(point);
  if (sample.percent >= StartPercent && sample.percent <= FinishPercent) return sample;
  const Polyline::Sample start = Spline->Evaluate(StartPercent);
  const Polyline::Sample finish = Spline->Evaluate(FinishPercent);
  return glm::distance(finish.position, point) < glm::distance(start.position, point) ? finish : start;
}

// --- SplineShape ---

void SplineShape::Describe(Type<SplineShape>& type) {
  type.Field("nodes", &SplineShape::nodes).Field("tubeGenerators", &SplineShape::tubeGenerators);
}

// The flag spares a graph that was already built on request, as SingleStrokeDrawer::Initialize
// does when it runs before this start.
void SplineShape::OnStart() {
  if (!_generated) GenerateConnections();
}

void SplineShape::CaptureReferences() {
  nodes.clear();
  tubeGenerators.clear();
  for (SplineNode* node : Owner().FindAllInChildren<SplineNode>(Search::IncludeInactive)) nodes.push_back(node);
  for (Tube* tube : Owner().FindAllInChildren<Tube>(Search::IncludeInactive)) tubeGenerators.push_back(tube);
}

void SplineShape::GenerateConnections() {
  // A figure written out by hand names neither list: they are then everything below it.
  if (nodes.empty() && tubeGenerators.empty()) CaptureReferences();
  _generated = true;
  _paths = BuildPaths(nodes);
}

std::vector<Path> BuildPaths(const std::vector<Handle<SplineNode>>& nodes) {
  std::vector<Path> paths;
  // The first node in list order that carries the point wins. Past the ends of an open spline the
  // index asked for is -1 or PointCount, which CheckContent lets no node carry, so the lookup
  // yields null and no path is made.
  const auto nodeAt = [&](Spline& spline, int pointIndex) -> SplineNode* {
    for (const Handle<SplineNode>& node : nodes) {
      if (node && node->HasConnection(spline, pointIndex)) return node.Get();
    }
    return nullptr;
  };
  // A stretch is met once from each of its ends, and the second meeting is dropped here. The node
  // listed earlier therefore becomes A, which fixes both the id and the sense of AToBDirection.
  const auto add = [&](SplineNode& from, SplineNode& to, Spline& spline, double fromPercent, double toPercent) {
    Path path(from, to, spline, fromPercent, toPercent);
    if (std::ranges::none_of(paths, [&](const Path& known) { return known.Match(path); })) {
      paths.push_back(std::move(path));
    }
  };
  for (const Handle<SplineNode>& handle : nodes) {
    if (!handle) continue;
    SplineNode& node = *handle;
    for (const SplineNode::Connection& connection : node.Connections()) {
      if (!connection.spline) continue;
      quorbit::Spline& spline = *connection.spline;
      const int i = connection.pointIndex;
      const int last = spline.PointCount() - 1;
      // The percent comes from where the node stands, not from the point's index, as points need
      // not be evenly spread along the curve.
      const auto percentOf = [&](const SplineNode& on) { return spline.Project(on.Owner().WorldPosition()).percent; };

      // The stretch that closes a loop runs from the last point to percent 1, which is also the first point.
      if (i == last && spline.IsClosed()) {
        // Percent 1 is given outright, because projecting the first node could answer 0. With the
        // last point at 0.75, the path must cover 0.75 to 1; ending at 0 would make it cover the
        // rest of the loop instead.
        if (SplineNode* next = nodeAt(spline, 0)) add(node, *next, spline, percentOf(node), 1);
      } else if (SplineNode* next = nodeAt(spline, i + 1)) {
        add(node, *next, spline, percentOf(node), percentOf(*next));
      }
      // The same closing stretch seen from the first point: it starts at percent 1 and runs down
      // to the last point, so its direction is -1.
      if (i == 0 && spline.IsClosed()) {
        if (SplineNode* before = nodeAt(spline, last)) add(node, *before, spline, 1, percentOf(*before));
      } else if (SplineNode* before = nodeAt(spline, i - 1)) {
        add(node, *before, spline, percentOf(node), percentOf(*before));
      }
    }
  }
  return paths;
}

// Throws on the first bad connection. With no nodes listed it looks at those below the shape,
// inactive ones included; empty handles in the list are passed over.
void SplineShape::CheckContent() const {
  std::vector<const SplineNode*> all;
  for (const Handle<SplineNode>& node : nodes) all.push_back(node.Get());
  if (all.empty()) {
    for (SplineNode* node : Owner().FindAllInChildren<SplineNode>(Search::IncludeInactive)) all.push_back(node);
  }
  for (const SplineNode* node : all) {
    if (!node) continue;
    for (const SplineNode::Connection& connection : node->Connections()) {
      if (!connection.spline) throw Error("node {0} is joined to no spline", node->Owner().name);
      const Spline& spline = *connection.spline;
      // The index is checked before PointPosition is asked for that point.
      if (connection.pointIndex < 0 || connection.pointIndex >= spline.PointCount()) {
        throw Error("node {0} is joined to point {1} of {2}, which has no such point", node->Owner().name,
                    connection.pointIndex, spline.Owner().name);
      }
      const Vec2 point = spline.PointPosition(connection.pointIndex);
      if (glm::distance(point, node->Owner().WorldPosition()) > kOnPointTolerance) {
        throw Error("node {0} is not where point {1} of {2} is", node->Owner().name, connection.pointIndex,
                    spline.Owner().name);
      }
    }
  }
}

// --- PathDrawer ---

PathDrawer::PathDrawer(SceneObject& parent, const quorbit::Path& path, const Tube& model) : Path(path) {
  SceneObject& object = The<World>().Create(path.Id, &parent);
  Tube& tube = object.Add<Tube>();
  tube.spline = path.Spline;
  tube.thickness = model.thickness * kDrawnThicknessFactor;
  tube.tint = model.tint;
  tube.clipFrom = tube.clipTo = 0;
  Generator = tube;
}

// A node that is not A is taken for B, so the caller must pass one of the two ends. With APercent
// 0.6 and BPercent 0.2, AToBDirection is -1; a stroke starting at B gets 1 and grows upward from
// 0.2.
void PathDrawer::SetDirectionUsingStartNode(const SplineNode& node) {
  _direction = Path.A.Get() == &node ? Path.AToBDirection : -Path.AToBDirection;
}

void PathDrawer::SetClip(double from, double to) {
  Generator->clipFrom = from;
  Generator->clipTo = to;
}

// On a stretch from 0.2 to 0.6 with the finger at 0.3, a positive direction shows 0.2 to 0.3 and
// any other shows 0.3 to 0.6. The end where the stroke entered stays put.
void PathDrawer::Draw(Vec2 point) {
  const double percent = std::clamp(Path.Project(point).percent, Path.StartPercent, Path.FinishPercent);
  if (_direction > 0) {
    SetClip(Path.StartPercent, percent);
  } else {
    SetClip(percent, Path.FinishPercent);
  }
}

// Collapses the span onto the end where the stroke entered, so the next Draw grows from there.
void PathDrawer::Clear() {
  const double end = _direction > 0 ? Path.StartPercent : Path.FinishPercent;
  SetClip(end, end);
}

void PathDrawer::Fill() { SetClip(Path.StartPercent, Path.FinishPercent); }

Task PathDrawer::AnimateDraw() {
  const double start = Path.StartPercent;
  const double finish = Path.FinishPercent;
  double t = 0;
  while (t < 1) {
    const double done = std::clamp(t, 0.0, 1.0);
    if (_direction > 0) {
      SetClip(start, start + (finish - start) * done);
    } else {
      SetClip(finish + (start - finish) * done, finish);
    }
    t += The<Clock>().PreciseDeltaTime();
    co_await NextFrame();
  }
  // The loop ends as soon as t reaches 1, without drawing that last step, so the remaining gap is
  // closed here.
  Fill();
}

void PathDrawer::SetVisible(bool visible) { Generator->Owner().SetActive(visible); }

bool PathDrawer::IsVisible() const { return Generator->Owner().IsActive(); }

void PathDrawer::SetColor(Color color) { Generator->tint = color; }

// --- ShapeBuilder ---

void ShapeBuilder::Describe(Type<ShapeBuilder>& type) {
  type.Field("splineShape", &ShapeBuilder::splineShape)
      .Field("nodeParent", &ShapeBuilder::nodeParent)
      .Field("splineParent", &ShapeBuilder::splineParent)
      .Field("nodeBundlingDistanceThreshold", &ShapeBuilder::nodeBundlingDistanceThreshold)
      .Field("sampleRate", &ShapeBuilder::sampleRate)
      .Field("thickness", &ShapeBuilder::thickness)
      .Field("shapeColor", &ShapeBuilder::shapeColor)
      .Handler("Build", &ShapeBuilder::Build)
      .Handler("ResetList", &ShapeBuilder::ResetList);
}

void ShapeBuilder::Build() {
  if (!splineParent || !nodeParent) throw Error("a shape builder needs its nodeParent and splineParent");
  const std::vector<Spline*> splines = splineParent->FindAllInChildren<Spline>(Search::IncludeInactive);
  for (Spline* spline : splines) spline->SetSampleRate(sampleRate);

  _createdNodes.clear();
  // Nodes already below the builder are gathered first, so building again joins points to them
  // where they are close enough.
  for (SplineNode* node : Owner().FindAllInChildren<SplineNode>(Search::IncludeInactive)) _createdNodes.push_back(node);
  for (Spline* spline : splines) {
    for (int i = 0; i < spline->PointCount(); ++i) {
      const Vec2 point = spline->PointPosition(i);
      // The first node found within the threshold takes the point, even if a later one is nearer.
      // With a threshold of 10, a point 9 away joins and a point exactly 10 away gets a node of
      // its own.
      const auto near = std::ranges::find_if(_createdNodes, [&](const Handle<SplineNode>& node) {
        return node && glm::distance(node->Owner().WorldPosition(), point) < nodeBundlingDistanceThreshold;
      });
      if (near != _createdNodes.end()) {
        (*near)->AddConnection(*spline, i);
        continue;
      }
      // The letter follows createdCount, which runs on from one build to the next until ResetList:
      // after A, B and C, a further build starts at D.
      SceneObject& object =
          The<World>().Create(std::string(1, static_cast<char>('A' + createdCount++)), nodeParent.Get());
      object.SetWorldPosition(point);
      SplineNode& node = object.Add<SplineNode>();
      node.AddConnection(*spline, i);
      _createdNodes.push_back(node);
    }
    Tube& tube = spline->Owner().GetOrAdd<Tube>();
    tube.thickness = thickness;
    tube.tint = shapeColor;
    tube.clipFrom = 0;
    tube.clipTo = 1;
  }
  // The shape's lists are read again last, once all new nodes and tubes exist.
  if (splineShape) splineShape->CaptureReferences();
}

// Splines and their tubes stay; the nodes go and naming starts again at A.
void ShapeBuilder::ResetList() {
  for (SplineNode* node : Owner().FindAllInChildren<SplineNode>(Search::IncludeInactive)) node->Owner().Destroy();
  _createdNodes.clear();
  createdCount = 0;
  if (splineShape) splineShape->CaptureReferences();
}

// --- UpdateSplineSampleRate ---

void UpdateSplineSampleRate::Describe(Type<UpdateSplineSampleRate>&) {}

void UpdateSplineSampleRate::OnStart() {
  for (Spline* spline : Owner().FindAllInChildren<Spline>(Search::IncludeInactive)) spline->SetSampleRate(kSampleRate);
}

}  // namespace quorbit
