#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "game/flow/puzzles/path_graph.h"
#include "game/flow/puzzles/world_to_canvas.h"

// The puzzle of tracing a figure in one stroke: every line once, without lifting the finger. The figure is a world
// shown in a canvas cell; its controller turns the cell's finger into stroke events, and the drawer judges them.
namespace quorbit {

class SingleStrokeDrawer;

// Shakes its object, as a punch of its position, when a stroke fails.
class ShakeObjectBehaviour : public Component {
 public:
  static constexpr int kVibrato = 10;

  static void Describe(Type<ShakeObjectBehaviour>& type);

  void ShakeTransform(std::function<void()> callback);

  Vec2 shakeDirection{1, 0};
  float shakePower = 30;
  float shakeDuration = 0.4f;
};

// The world of a draw-one-line level: the finger, as points on the figure's plane, while drawing is allowed.
class DrawOneLineWorldController : public WorldController {
 public:
  static void Describe(Type<DrawOneLineWorldController>& type);

  void OnFingerDown(Vec2 fingerPosition) override;
  void OnFingerUp() override;
  void OnFingerDrag(Vec2 fingerPosition) override;
  void ShowHint();
  // For bindings in a level asset.
  void OnSuccess() { OnSuccessDelegate.Raise(); }
  void OnFailure() { OnFailureDelegate.Raise(); }
  // Starts the transitions of `payoff`, when it has some: the scene's answer to a finished figure, played while the
  // win is on its way.
  void PlayPayoff();
  // Starts the transitions of `failure`, when it has some: the scene's answer to a stroke that fails.
  void PlayFailure();
  // The answer to a stroke that runs dry at `node`, a corner with nothing left to draw while lines remain elsewhere:
  // `deadEndMark`, when set, is first put on that corner, and `deadEnd` plays. Without a `deadEnd` it is a failure.
  void PlayDeadEnd(const SplineNode& node);

  Handle<SingleStrokeDrawer> Drawer() const { return _drawer; }

  Event<Vec2, bool> BeginDrag;   // The point, and whether it is inside the view.
  Event<Vec2, Vec2, bool> Drag;  // The point, its way since the last, and whether it is inside.
  Event<Vec2, bool> EndDrag;     // The last point.
  bool CanDraw = true;
  Handle<SceneObject> payoff;
  Handle<SceneObject> failure;
  Handle<SceneObject> deadEnd;
  Handle<SceneObject> deadEndMark;
  // Seconds the payoff plays on the stage before the level counts as won and the panel covers it.
  float payoffTime = 0;

 protected:
  void OnCreate() override;

 private:
  Handle<SingleStrokeDrawer> _drawer;
};

// The cell of the draw-one-line levels.
class DrawOneLineCellController : public CanvasCellController {
 public:
  static void Describe(Type<DrawOneLineCellController>& type);

  void ShowHint();
};

// The stroke rules. A stroke begins at the node nearest the finger and follows the path whose direction the finger
// takes; at the path's far node it goes on along the next path the finger heads for. It wins the moment the last
// undrawn path is complete (a path whose line is switched off is not part of the figure), and fails on going back over a drawn path, on reaching a node with nothing left to draw
// while paths remain elsewhere, and on lifting the finger early. A touch shorter than a tap draws nothing.
class SingleStrokeDrawer : public Component {
 public:
  // Within this much of straight on, a stroke that has only just reached a node keeps to the next path only once
  // it is at that node.
  static constexpr float kStraightOn = 0.8f;
  static constexpr float kBestScoreToChoose = 0.6f;
  static constexpr float kTraversedPenalty = 0.35f;
  static constexpr double kTapSeconds = 0.2;
  static constexpr double kHintPause = 0.5;

  static void Describe(Type<SingleStrokeDrawer>& type);
  void CheckContent() const override;

  void Initialize(DrawOneLineWorldController& worldController);
  // Animates the solution, over and over, until the next touch.
  void ShowHint();
  void KillHint();
  bool IsHintShowing() const { return _hintDrawer.IsRunning(); }

  void BeginDrawing(Vec2 point, bool inside);
  void Draw(Vec2 point, Vec2 delta, bool inside);
  void EndDrawing(Vec2 point, bool inside);
  void Clear();

  const std::vector<std::string>& Traversed() const { return _traversed; }
  const PathDrawer* Current() const { return _currentDrawer; }
  const PathDrawer* DrawerOf(const std::string& id) const;
  Color CurrentColor() const { return _color; }

  Handle<SplineShape> shape;
  float allowSwitchThreshold = 60;
  float endpointReachThreshold = 40;
  Handle<ShakeObjectBehaviour> shaker;
  std::string hintPath;
  Color drawColor{1, 0.745f, 0.278f, 1};
  Color successColor{0.282f, 0.773f, 0.251f, 1};
  Color failColor{0.996f, 0.404f, 0.404f, 1};
  Color hintColor{0.203f, 0.867f, 1, 1};
  // Whether a failed stroke stays a moment in the failure's colour while the lines it left undrawn blink, so that the
  // player sees where it went wrong, rather than the figure clearing at once.
  bool showMissed = false;
  Color missedColor{1, 1, 1, 1};
  static constexpr int kMissedBlinks = 3;
  static constexpr double kMissedBlinkSeconds = 0.22;

 protected:
  void OnDestroy() override;

 private:
  // The ids of the paths a hint walks, each with the end it starts from.
  struct HintStep {
    std::string id;
    bool fromA = true;
  };

  PathDrawer* FindPathWithInputDirection(const SplineNode& node, Vec2 point, Vec2 direction);
  bool ShouldQueryPath(const PathDrawer& candidate, Vec2 point) const;
  SplineNode* FarNode() const;
  bool IsTraversed(const PathDrawer& drawer) const;
  // The paths whose lines are switched on: those a stroke must draw.
  std::size_t LinesInFigure() const;
  bool NearNode(const PathDrawer& drawer, Vec2 point, const SplineNode& node, float distance) const;
  void SwitchTo(PathDrawer& drawer);
  void CompleteWithSuccess();
  // `deadEnd` is the corner where the stroke ran dry, if that is why it failed.
  void CompleteWithFailure(const SplineNode* deadEnd = nullptr);
  void Subscribe();
  void Unsubscribe();
  void SetColor(Color color);
  std::vector<HintStep> HintSteps() const;
  Task HintTask(std::vector<HintStep> steps);
  // Blinks the lines that a failed stroke left undrawn, then clears the figure.
  Task MissedTask(std::vector<std::string> missed);
  // Tells of the win once the payoff has played for `delay` seconds.
  Task ReportWinTask(float delay);

  Handle<DrawOneLineWorldController> _surface;
  TaskHandle _hintDrawer;
  TaskHandle _missedBlink;
  std::map<std::string, PathDrawer> _drawers;
  std::vector<std::string> _traversed;
  PathDrawer* _currentDrawer = nullptr;
  PathDrawer* _previousDrawer = nullptr;
  Handle<SplineNode> _sourceNode;
  bool _draw = false;
  DateTime _latestFingerDownTime;
  Color _color;
};

}  // namespace quorbit
