#pragma once

#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/motion/spline.h"

// A figure of lines that meet at nodes, for the puzzles that are traced in one stroke. Its lines are splines, and its
// nodes are junctions that record which spline points they sit on. The figure's path graph has one path for each
// stretch of a spline between two neighbouring nodes, and each path has a tube of its own that shows how much of it
// the player has drawn.
namespace quorbit {

// One stretch of a spline between two nodes. A and B are named by their objects, so "A-B" is the path's id.
struct Path {
  Path(SplineNode& a, SplineNode& b, Spline& spline, double aPercent, double bPercent);

  // The same object, or the same two nodes in either order.
  bool Match(const Path& other) const;
  // The end opposite `source`, or null when `source` is neither end.
  SplineNode* GetEndPoint(const SplineNode& source) const;
  // The nearest point of the stretch: a point beyond either end lands on that end, never on the spline beyond it.
  Polyline::Sample Project(Vec2 point) const;
  const std::string& ToString() const { return Id; }

  Handle<SplineNode> A;
  Handle<SplineNode> B;
  Handle<quorbit::Spline> Spline;
  double APercent = 0;
  double BPercent = 0;
  double StartPercent = 0;
  double FinishPercent = 0;
  int AToBDirection = 0;  // The sign of BPercent - APercent.
  std::string Id;
};

// The graph of the nodes' connections. For each connection of each node, in order, the neighbouring points of its
// spline that carry a node give a path, unless the same two nodes have one already. A closed spline's last point
// neighbours its first, through percent 1.
std::vector<Path> BuildPaths(const std::vector<Handle<SplineNode>>& nodes);

// The figure at run time: its nodes in order, the tubes of its plain lines (the first is the model for drawn
// stretches), and the graph of paths between the nodes.
class SplineShape : public Component {
 public:
  static void Describe(Type<SplineShape>& type);

  // Builds the graph afresh from the nodes' connections.
  void GenerateConnections();
  // Every node and every tube below the shape, in tree order.
  void CaptureReferences();

  const std::vector<Path>& Paths() const { return _paths; }
  const std::vector<Handle<SplineNode>>& Nodes() const { return nodes; }
  const std::vector<Handle<Tube>>& TubeGenerators() const { return tubeGenerators; }

  void CheckContent() const override;

  std::vector<Handle<SplineNode>> nodes;
  std::vector<Handle<Tube>> tubeGenerators;

 protected:
  void OnStart() override;

 private:
  bool _generated = false;
  std::vector<Path> _paths;
};

// The tube that shows the drawn stretch of one path. It grows from the end at which the stroke entered the path.
class PathDrawer {
 public:
  // Makes the tube as an object named after the path, under `parent`: a third thicker than the model, and empty.
  PathDrawer(SceneObject& parent, const quorbit::Path& path, const Tube& model);

  void SetDirectionUsingStartNode(const SplineNode& node);
  // Up to the point's projection onto the path.
  void Draw(Vec2 point);
  void Clear();
  void Fill();
  Vec2 Project(Vec2 point) const { return Path.Project(point).position; }
  // Grows the tube over the whole path in about a second, from the start end.
  Task AnimateDraw();

  void SetVisible(bool visible);
  bool IsVisible() const;
  void SetColor(Color color);
  // The drawn stretch, as percents of the spline.
  double ClipFrom() const { return Generator->clipFrom; }
  double ClipTo() const { return Generator->clipTo; }
  int Direction() const { return _direction; }

  quorbit::Path Path;
  Handle<Tube> Generator;

 private:
  void SetClip(double from, double to);

  int _direction = 1;
};

// Builds a figure's nodes from its splines: spline points closer together than `nodeBundlingDistanceThreshold` share
// a node, and the nodes are named A, B, C and on in the order they are made. Each spline gets its plain tube.
class ShapeBuilder : public Component {
 public:
  static void Describe(Type<ShapeBuilder>& type);

  void Build();
  // Destroys the nodes below the builder.
  void ResetList();
  bool ShowShapeProps() const { return static_cast<bool>(splineShape); }

  Handle<SplineShape> splineShape;
  Handle<SceneObject> nodeParent;
  Handle<SceneObject> splineParent;
  float nodeBundlingDistanceThreshold = 10;
  int sampleRate = 16;
  float thickness = 40;
  Color shapeColor;

 private:
  std::vector<Handle<SplineNode>> _createdNodes;
  int createdCount = 0;
};

// Raises the sample rate of every spline below it, for curves that must look smooth when seen up close.
class UpdateSplineSampleRate : public Component {
 public:
  static constexpr int kSampleRate = 240;

  static void Describe(Type<UpdateSplineSampleRate>& type);

 protected:
  void OnStart() override;
};

}  // namespace quorbit
