/*
 * Lets the player trace a figure in one stroke and judges the result. The world controller
 * translates finger events and raises them; SingleStrokeDrawer subscribes to them, starts at the
 * nearest node, picks paths by the finger's direction and records finished ones in _traversed.
 * Reaching the end of the last line wins; a dead end, a retraced line or a lifted finger fails,
 * and both outcomes go back through the controller. Stroke, hint and blinking of missed lines
 * share the same path drawers, so each stops or clears the others before it takes over. Initialize
 * must run before any of them.
 */
#include "game/flow/puzzles/single_stroke_drawer.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/text_utilities.h"
#include "engine/motion/transition.h"
#include "engine/motion/tweens.h"
#include "game/flow/game_manager.h"
#include "sdk/framework/utilities/date_time_utility.h"

namespace quorbit {
namespace {

using OrteliaGames::Toolery::DateTimeUtility;

// Shorter than this, a direction is no direction.
constexpr float kNoLength = 0.00001f;
// A figure is some thousand units across. A stroke that reaches a node goes on as if from this far past it...
constexpr float kNudge = 5;
// ...and a stroke that carries straight on through a node takes the next path only within this much of the node.
constexpr float kStraightOnReach = 10;

// A vector too short to have a direction becomes zero instead of being divided by almost nothing.
// Its dot product with any path is then 0, so a finger that barely moves favours no path.
Vec2 Normalized(Vec2 vector) {
  const float length = glm::length(vector);
  return length > kNoLength ? vector / length : Vec2(0);
}

Vec2 PositionOf(const SplineNode& node) { return node.Owner().WorldPosition(); }

bool Touches(const Path& path, const SplineNode& node) { return path.A.Get() == &node || path.B.Get() == &node; }

// A line switched off is not part of the figure until it is switched on: a stroke cannot take it, and the figure is
// complete without it. A level changes its figure so, as the scene changes.
bool InFigure(const Path& path) { return path.Spline && path.Spline->Owner().IsActiveInHierarchy(); }

// Splits at commas, trims and drops empty names: "A, B,,C" gives A, B and C.
std::vector<std::string> HintNames(const std::string& hintPath) {
  std::vector<std::string> names;
  for (const std::string& name : Split(hintPath, ',')) {
    if (!Trim(name).empty()) names.emplace_back(Trim(name));
  }
  return names;
}

}  // namespace

// --- ShakeObjectBehaviour ---

void ShakeObjectBehaviour::Describe(Type<ShakeObjectBehaviour>& type) {
  type.Field("shakeDirection", &ShakeObjectBehaviour::shakeDirection)
      .Field("shakePower", &ShakeObjectBehaviour::shakePower)
      .Field("shakeDuration", &ShakeObjectBehaviour::shakeDuration);
}

void ShakeObjectBehaviour::ShakeTransform(std::function<void()> callback) {
  PunchPosition(Owner(), shakeDirection * shakePower, shakeDuration, kVibrato).OnComplete(std::move(callback));
}

// --- DrawOneLineWorldController ---

void DrawOneLineWorldController::Describe(Type<DrawOneLineWorldController>& type) {
  type.Base<WorldController>()
      .Field("_drawer", &DrawOneLineWorldController::_drawer)
      .Field("payoff", &DrawOneLineWorldController::payoff)
      .Field("failure", &DrawOneLineWorldController::failure)
      .Field("deadEnd", &DrawOneLineWorldController::deadEnd)
      .Field("deadEndMark", &DrawOneLineWorldController::deadEndMark)
      .Field("payoffTime", &DrawOneLineWorldController::payoffTime)
      .Handler("ShowHint", &DrawOneLineWorldController::ShowHint)
      .Handler("OnSuccess", &DrawOneLineWorldController::OnSuccess)
      .Handler("OnFailure", &DrawOneLineWorldController::OnFailure);
}

// A drawer set in the content wins over one found among the children. Without either, the world
// simply has nothing to draw.
void DrawOneLineWorldController::OnCreate() {
  if (!_drawer) _drawer = Owner().FindInChildren<SingleStrokeDrawer>(Search::IncludeInactive);
  if (_drawer) _drawer->Initialize(*this);
}

namespace {

// Only the first chain is played; a missing object or one without chains is passed over.
void PlayFirstChainOf(const Handle<SceneObject>& object) {
  if (!object) return;
  if (const std::vector<Transition*> chains = Transition::ChainsOf(*object); !chains.empty()) chains.front()->PlaySet();
}

}  // namespace

void DrawOneLineWorldController::PlayPayoff() { PlayFirstChainOf(payoff); }

void DrawOneLineWorldController::PlayFailure() { PlayFirstChainOf(failure); }

// Without a playable dead-end transition the ordinary failure plays instead. The mark is moved
// before the transition starts, so it is already at the node where the stroke got stuck.
void DrawOneLineWorldController::PlayDeadEnd(const SplineNode& node) {
  if (!deadEnd || Transition::ChainsOf(*deadEnd).empty()) return PlayFailure();
  if (deadEndMark) deadEndMark->SetWorldPosition(PositionOf(node));
  PlayFirstChainOf(deadEnd);
}

void DrawOneLineWorldController::OnFingerDown(Vec2 fingerPosition) {
  if (!CanDraw) return;
  IsTouchOn = true;
  TranslateInput(fingerPosition);
  BeginDrag.Raise(TranslatedTouchPosition, IsInputInsideLimits);
}

void DrawOneLineWorldController::OnFingerDrag(Vec2 fingerPosition) {
  if (!CanDraw) return;
  // Kept before TranslateInput replaces it, so that the delta is measured in translated units.
  // OnFingerDown translates the press too, which gives the first drag its starting point.
  const Vec2 last = TranslatedTouchPosition;
  TranslateInput(fingerPosition);
  Drag.Raise(TranslatedTouchPosition, TranslatedTouchPosition - last, IsInputInsideLimits);
}

// No position comes with the lift, so the event carries the one from the last press or drag.
void DrawOneLineWorldController::OnFingerUp() {
  if (!CanDraw) return;
  IsTouchOn = false;
  EndDrag.Raise(TranslatedTouchPosition, IsInputInsideLimits);
}

void DrawOneLineWorldController::ShowHint() {
  if (CanDraw && _drawer) _drawer->ShowHint();
}

void DrawOneLineCellController::Describe(Type<DrawOneLineCellController>& type) {
  type.Base<CanvasCellController>().Handler("ShowHint", &DrawOneLineCellController::ShowHint);
}

// The cast gives null for any other kind of world, and the request is then dropped.
void DrawOneLineCellController::ShowHint() {
  if (auto* world = dynamic_cast<DrawOneLineWorldController*>(WorldControllerInUse().Get())) world->ShowHint();
}

// --- SingleStrokeDrawer ---

void SingleStrokeDrawer::Describe(Type<SingleStrokeDrawer>& type) {
  type.Field("shape", &SingleStrokeDrawer::shape)
      .Field("allowSwitchThreshold", &SingleStrokeDrawer::allowSwitchThreshold)
      .Field("endpointReachThreshold", &SingleStrokeDrawer::endpointReachThreshold)
      .Field("shaker", &SingleStrokeDrawer::shaker)
      .Field("hintPath", &SingleStrokeDrawer::hintPath)
      .Field("drawColor", &SingleStrokeDrawer::drawColor)
      .Field("successColor", &SingleStrokeDrawer::successColor)
      .Field("failColor", &SingleStrokeDrawer::failColor)
      .Field("hintColor", &SingleStrokeDrawer::hintColor)
      .Field("showMissed", &SingleStrokeDrawer::showMissed)
      .Field("missedColor", &SingleStrokeDrawer::missedColor)
      .Handler("ShowHint", &SingleStrokeDrawer::ShowHint)
      .Handler("KillHint", &SingleStrokeDrawer::KillHint);
}

// A hint that names a path the figure lacks would stop at it, so the build refuses it.
void SingleStrokeDrawer::CheckContent() const {
  // Works from the nodes alone and builds its own paths, so the shape need not have generated its
  // graph yet.
  if (!shape) throw Error("a SingleStrokeDrawer needs its shape");
  std::vector<Handle<SplineNode>> nodes = shape->Nodes();
  if (nodes.empty()) {
    for (SplineNode* node : shape->Owner().FindAllInChildren<SplineNode>(Search::IncludeInactive))
      nodes.push_back(node);
  }
  const std::vector<Path> paths = BuildPaths(nodes);
  const std::vector<std::string> names = HintNames(hintPath);
  // Starts at 1 because names are checked in neighbouring pairs: "A,B,C" asks for a line between A
  // and B and one between B and C, in either sense. A hint of one name or none asks for nothing.
  for (std::size_t i = 1; i < names.size(); ++i) {
    const bool found = std::ranges::any_of(paths, [&](const Path& path) {
      const std::string& a = path.A->Owner().name;
      const std::string& b = path.B->Owner().name;
      return (a == names[i - 1] && b == names[i]) || (a == names[i] && b == names[i - 1]);
    });
    if (!found) throw Error("the hint goes from {0} to {1}, and the figure has no such line", names[i - 1], names[i]);
  }
}

// Safe to repeat in this order: the shape fills its lists and graph first, since the model tube
// and the paths are read from them, and what pointed into the old drawers is reset before new ones
// are made.
void SingleStrokeDrawer::Initialize(DrawOneLineWorldController& worldController) {
  if (!shape) throw Error("{0} has no shape to draw", Owner().Path());
  shape->GenerateConnections();
  if (shape->TubeGenerators().empty() || !shape->TubeGenerators().front()) {
    throw Error("{0} has no line to model the drawn ones on", Owner().Path());
  }
  const Tube& model = *shape->TubeGenerators().front();
  _traversed.clear();
  _drawers.clear();
  _currentDrawer = _previousDrawer = nullptr;
  // Each drawer copies its path, so a later rebuild of the shape's graph does not reach it.
  // _currentDrawer and _previousDrawer point into this map, so its entries must stay in place
  // during a stroke.
  for (const Path& path : shape->Paths()) _drawers.try_emplace(path.Id, Owner(), path, model);
  Clear();
  SetColor(drawColor);
  // Done while _surface still names the old controller. Otherwise its events would keep arriving,
  // or the same controller would call each handler twice.
  Unsubscribe();
  _surface = worldController;
  Subscribe();
}

void SingleStrokeDrawer::Subscribe() {
  if (!_surface) return;
  _surface->BeginDrag.Subscribe(this, &SingleStrokeDrawer::BeginDrawing);
  _surface->Drag.Subscribe(this, &SingleStrokeDrawer::Draw);
  _surface->EndDrag.Subscribe(this, &SingleStrokeDrawer::EndDrawing);
}

void SingleStrokeDrawer::Unsubscribe() {
  if (!_surface) return;
  _surface->BeginDrag.Unsubscribe(this, &SingleStrokeDrawer::BeginDrawing);
  _surface->Drag.Unsubscribe(this, &SingleStrokeDrawer::Draw);
  _surface->EndDrag.Unsubscribe(this, &SingleStrokeDrawer::EndDrawing);
}

void SingleStrokeDrawer::OnDestroy() { Unsubscribe(); }

void SingleStrokeDrawer::SetColor(Color color) {
  _color = color;
  // Drawers whose tube no longer exists are skipped, here and in the other loops over all of them.
  for (auto& [id, drawer] : _drawers) {
    if (drawer.Generator) drawer.SetColor(color);
  }
}

const PathDrawer* SingleStrokeDrawer::DrawerOf(const std::string& id) const {
  const auto found = _drawers.find(id);
  return found == _drawers.end() ? nullptr : &found->second;
}

// Counted anew at each call, because lines can be switched on or off while the level runs.
std::size_t SingleStrokeDrawer::LinesInFigure() const {
  return static_cast<std::size_t>(std::ranges::count_if(shape->Paths(), InFigure));
}

bool SingleStrokeDrawer::IsTraversed(const PathDrawer& drawer) const {
  return std::ranges::count(_traversed, drawer.Path.Id) > 0;
}

// Null while no path is being drawn or no start node is set.
SplineNode* SingleStrokeDrawer::FarNode() const {
  return _currentDrawer && _sourceNode ? _currentDrawer->Path.GetEndPoint(*_sourceNode) : nullptr;
}

// Measures from the point's projection on the path, not from the finger, so a finger well to the
// side of the line can still count as near the node.
bool SingleStrokeDrawer::NearNode(const PathDrawer& drawer, Vec2 point, const SplineNode& node, float distance) const {
  return glm::distance(drawer.Project(point), PositionOf(node)) <= distance;
}

// The direction is derived from _sourceNode, so a caller moving on to another node must set that
// first.
void SingleStrokeDrawer::SwitchTo(PathDrawer& drawer) {
  _currentDrawer = &drawer;
  if (_sourceNode) drawer.SetDirectionUsingStartNode(*_sourceNode);
  drawer.SetVisible(true);
}

// Compares the heading of the current path, from source to far node, with the way from the far
// node to the candidate. When the two nearly line up, a finger still short of the node would
// already seem to be on the next line, so the candidate must wait until the stroke is within
// kStraightOnReach. A candidate that turns off is free to compete at once.
bool SingleStrokeDrawer::ShouldQueryPath(const PathDrawer& candidate, Vec2 point) const {
  SplineNode* far = FarNode();
  if (!_currentDrawer || !far) return true;
  const Vec2 u = Normalized(PositionOf(*far) - PositionOf(*_sourceNode));
  const Vec2 v = Normalized(candidate.Project(point) - PositionOf(*far));
  if (glm::dot(u, v) > kStraightOn) return NearNode(*_currentDrawer, point, *far, kStraightOnReach);
  return true;
}

// Scores each path at the node by how well the finger's direction agrees with the way to its
// projection. For a finger moving right, a path to the right scores 1, one at 45 degrees about
// 0.71 and one straight up 0. Drawn paths lose kTraversedPenalty but stay in the running. The
// first of equal scores wins, and null comes back when none exceeds kBestScoreToChoose.
PathDrawer* SingleStrokeDrawer::FindPathWithInputDirection(const SplineNode& node, Vec2 point, Vec2 direction) {
  PathDrawer* result = nullptr;
  float best = -1;
  for (const Path& path : shape->Paths()) {
    if (!Touches(path, node) || !InFigure(path)) continue;
    PathDrawer& candidate = _drawers.at(path.Id);
    if (!ShouldQueryPath(candidate, point)) {
      LogInfo("[SingleStrokeDrawer] Skipping path: {0}", path.Id);
      continue;
    }
    const Vec2 way = Normalized(candidate.Project(point) - PositionOf(node));
    float score = glm::dot(direction, way);
    if (IsTraversed(candidate)) score -= kTraversedPenalty;
    if (score > kBestScoreToChoose && score > best) {
      best = score;
      result = &candidate;
    }
  }
  return result;
}

void SingleStrokeDrawer::BeginDrawing(Vec2 point, bool inside) {
  // The blinking has to stop first: its task ends with a Clear, which would wipe the new stroke.
  // The hint goes too, even when the press itself is then refused.
  _missedBlink.Stop();
  KillHint();
  const GameManager* manager = GameManager::IsCreated() ? GameManager::Instance().Get() : nullptr;
  if (!inside || (manager && (manager->isSettingsActive || manager->IsPopupActive()))) return;
  _latestFingerDownTime = DateTimeUtility::Now();
  _sourceNode = nullptr;
  // No largest distance applies: a press anywhere inside the limits starts from the nearest active
  // node. Only a figure without active nodes leaves _draw false.
  float nearest = std::numeric_limits<float>::max();
  for (const Handle<SplineNode>& node : shape->Nodes()) {
    if (!node || !node->Owner().IsActiveInHierarchy()) continue;
    const float distance = glm::distance(PositionOf(*node), point);
    if (distance < nearest) {
      nearest = distance;
      _sourceNode = node;
    }
  }
  _draw = static_cast<bool>(_sourceNode);
}

void SingleStrokeDrawer::Draw(Vec2 point, Vec2 delta, bool inside) {
  if (!_draw) return;
  // Leaving the allowed area is judged just like lifting the finger.
  if (!inside) return EndDrawing(point, inside);
  const Vec2 direction = Normalized(delta);
  // Keeps the stroke from turning straight back onto the line it has just finished.
  const auto isNotPrevious = [this](const PathDrawer& drawer) {
    return !_previousDrawer || drawer.Path.Id != _previousDrawer->Path.Id;
  };

  // The first line is chosen once the finger has moved far enough to show a direction. Drawing on
  // it begins with the next drag event.
  if (!_currentDrawer) {
    PathDrawer* candidate = FindPathWithInputDirection(*_sourceNode, point, direction);
    if (candidate && isNotPrevious(*candidate)) SwitchTo(*candidate);
    return;
  }

  // Near the node it came from, the stroke may still change its mind.
  if (NearNode(*_currentDrawer, point, *_sourceNode, allowSwitchThreshold)) {
    PathDrawer* old = _currentDrawer;
    PathDrawer* candidate = FindPathWithInputDirection(*_sourceNode, point, direction);
    if (candidate && isNotPrevious(*candidate)) SwitchTo(*candidate);
    // The abandoned line is emptied unless it was finished earlier in the stroke, in which case it
    // must stay visible.
    if (_currentDrawer != old && !IsTraversed(*old)) old->Clear();
  }

  SplineNode* far = FarNode();
  if (far && !IsTraversed(*_currentDrawer) && NearNode(*_currentDrawer, point, *far, endpointReachThreshold)) {
    // The last line wins as soon as it is complete, with the finger still down.
    if (LinesInFigure() == _traversed.size() + 1) return CompleteWithSuccess();
    const bool anyLeftHere = std::ranges::any_of(shape->Paths(), [&](const Path& path) {
      return Touches(path, *far) && InFigure(path) && path.Id != _currentDrawer->Path.Id && std::ranges::count(_traversed, path.Id) == 0;
    });
    // Lines remain, but none of them starts here, so the stroke cannot go on. The current line is
    // filled up to the node before the failure shows.
    if (!anyLeftHere) {
      _currentDrawer->Fill();
      return CompleteWithFailure(far);
    }
    // At the node itself every path would project to the same spot, leaving no way to compare. A
    // point 5 units further along the finger's direction separates them, and the drawing below
    // uses it as well.
    point = PositionOf(*far) + kNudge * direction;
    PathDrawer* candidate = FindPathWithInputDirection(*far, point, direction);
    // Without a suitable candidate the stroke stays on this line, unrecorded, and may try again
    // with the next event.
    if (candidate && candidate->Path.Id != _currentDrawer->Path.Id && isNotPrevious(*candidate)) {
      // The finished line is filled and recorded while _currentDrawer still points to it. Then
      // _sourceNode moves on, as SwitchTo takes the new line's direction from it.
      _currentDrawer->Fill();
      _previousDrawer = _currentDrawer;
      _traversed.push_back(_currentDrawer->Path.Id);
      _sourceNode = far;
      SwitchTo(*candidate);
    }
  }

  if (!IsTraversed(*_currentDrawer)) {
    _currentDrawer->Draw(point);
  } else if (!NearNode(*_currentDrawer, point, *_sourceNode, allowSwitchThreshold)) {
    // Going back over a drawn line.
    CompleteWithFailure();
  }
}

void SingleStrokeDrawer::EndDrawing(Vec2 point, bool /*inside*/) {
  if (!_draw) return;
  // A touch shorter than kTapSeconds counts as a tap: it clears the figure without a failure.
  if ((DateTimeUtility::Now() - _latestFingerDownTime).TotalSeconds() < kTapSeconds) {
    _draw = false;
    SetColor(drawColor);
    Clear();
    return;
  }
  // Lifting the finger close to the end of the last missing line still wins, by the same count and
  // reach as in Draw.
  SplineNode* far = FarNode();
  if (_currentDrawer && far && LinesInFigure() == _traversed.size() + 1 &&
      NearNode(*_currentDrawer, point, *far, endpointReachThreshold)) {
    return CompleteWithSuccess();
  }
  CompleteWithFailure();
}

// Stops listening first, so that the lift of the finger, or a new touch, cannot disturb the
// finished figure. Only another Initialize subscribes again. The result is reported at once, or
// after payoffTime when that is above zero.
void SingleStrokeDrawer::CompleteWithSuccess() {
  Unsubscribe();
  _draw = false;
  if (_currentDrawer) _currentDrawer->Fill();
  SetColor(successColor);
  if (!_surface) return;
  _surface->PlayPayoff();
  if (_surface->payoffTime <= 0) return _surface->OnSuccessDelegate.Raise();
  StartTaskWhileActive(ReportWinTask(_surface->payoffTime));
}

Task SingleStrokeDrawer::ReportWinTask(float delay) {
  co_await Seconds(delay);
  // The controller is tested again, since it may be gone after the wait.
  if (_surface) _surface->OnSuccessDelegate.Raise();
}

// With _draw off, the rest of the same touch is ignored until a new press. A node is passed only
// when the stroke got stuck there, and it selects the dead-end transition.
void SingleStrokeDrawer::CompleteWithFailure(const SplineNode* deadEnd) {
  _draw = false;
  SetColor(failColor);
  if (_surface) {
    if (deadEnd) {
      _surface->PlayDeadEnd(*deadEnd);
    } else {
      _surface->PlayFailure();
    }
    _surface->OnFailureDelegate.Raise();
  }
  if (shaker) {
    // The shake ends later, so the callback holds a handle and tests it, in case the drawer has
    // been destroyed meanwhile. When missed lines are shown, restoring the colour is left to
    // MissedTask.
    const Handle<SingleStrokeDrawer> self = this;
    const bool recolour = !showMissed;
    shaker->ShakeTransform([self, recolour] {
      if (self && recolour) self->SetColor(self->drawColor);
    });
  }
  if (!showMissed) return Clear();
  // What was drawn stays in the failure's colour; every line it left out lights up in full.
  std::vector<std::string> missed;
  for (auto& [id, drawer] : _drawers) {
    // Finished lines and the partly drawn current one keep the failure's colour; lines switched
    // off are not missed.
    if (!drawer.Generator || IsTraversed(drawer) || &drawer == _currentDrawer || !InFigure(drawer.Path)) continue;
    missed.push_back(id);
    drawer.Fill();
    drawer.SetColor(missedColor);
    drawer.SetVisible(true);
  }
  // The stroke is forgotten by hand because Clear would also empty the tubes, which must stay
  // visible while the missed lines blink.
  _sourceNode = nullptr;
  _currentDrawer = _previousDrawer = nullptr;
  _traversed.clear();
  _missedBlink.Stop();
  _missedBlink = StartTask(MissedTask(std::move(missed)));
}

// Each blink hides the lines and shows them again, so the last one leaves them visible for one
// more interval before all is cleared. The ids are taken by value, as the task outlives the call
// that started it.
Task SingleStrokeDrawer::MissedTask(std::vector<std::string> missed) {
  for (int blink = 0; blink < kMissedBlinks; ++blink) {
    for (const bool visible : {false, true}) {
      co_await Seconds(kMissedBlinkSeconds);
      for (const std::string& id : missed) _drawers.at(id).SetVisible(visible);
    }
  }
  co_await Seconds(kMissedBlinkSeconds);
  Clear();
  SetColor(drawColor);
}

// Empties and hides every drawn line and forgets the stroke, but leaves the colour and _draw to
// the caller.
void SingleStrokeDrawer::Clear() {
  _sourceNode = nullptr;
  _currentDrawer = _previousDrawer = nullptr;
  _traversed.clear();
  for (auto& [id, drawer] : _drawers) {
    if (!drawer.Generator) continue;
    drawer.Clear();
    drawer.SetVisible(false);
  }
}

// --- The hint ---

std::vector<SingleStrokeDrawer::HintStep> SingleStrokeDrawer::HintSteps() const {
  // With drawers "A-B" and "C-B", the hint "A,B,C" gives "A-B" from its A end, then "C-B" from its
  // B end.
  const std::vector<std::string> names = HintNames(hintPath);
  std::vector<HintStep> steps;
  for (std::size_t i = 1; i < names.size(); ++i) {
    // A line drawn against its id is found under the id read the other way round, name by name.
    const std::string forward = names[i - 1] + "-" + names[i];
    if (_drawers.contains(forward)) {
      steps.push_back({forward, true});
    } else {
      // Taken without a lookup; HintTask reports the id if there is no such line.
      steps.push_back({names[i] + "-" + names[i - 1], false});
    }
  }
  return steps;
}

void SingleStrokeDrawer::ShowHint() {
  // Asking again while the hint plays does not restart it.
  if (_hintDrawer.IsRunning()) return;
  _missedBlink.Stop();
  std::vector<HintStep> steps = HintSteps();
  SetColor(hintColor);
  _hintDrawer = StartTask(HintTask(std::move(steps)));
}

// Plays the steps over and over until KillHint stops the task; an unknown line is logged and ends
// it.
Task SingleStrokeDrawer::HintTask(std::vector<HintStep> steps) {
  while (true) {
    for (const HintStep& step : steps) {
      const auto found = _drawers.find(step.id);
      if (found == _drawers.end()) {
        LogError("{0}: the hint names {1}, which the figure lacks", Owner().Path(), step.id);
        co_return;
      }
      PathDrawer& drawer = found->second;
      // Set before the animation, so that the line grows from the node where the hint enters it.
      drawer.SetDirectionUsingStartNode(step.fromA ? *drawer.Path.A : *drawer.Path.B);
      drawer.SetVisible(true);
      co_await drawer.AnimateDraw();
    }
    // Leaves the complete figure on view for a while. The wait also keeps a hint without steps
    // from looping endlessly within one frame.
    co_await Seconds(kHintPause);
    Clear();
  }
}

void SingleStrokeDrawer::KillHint() {
  // Stopped before clearing, or the task would go on drawing over the emptied figure.
  _hintDrawer.Stop();
  Clear();
  SetColor(drawColor);
}

}  // namespace quorbit
