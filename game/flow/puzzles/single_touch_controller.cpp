/*
 * Follows one finger across the screen and turns its path into the points of a line. The base
 * class takes a finger when it lands and lets go when that same finger lifts, through events
 * subscribed while the component is enabled. The drawing class narrows this to the area between
 * two corners: a landing inside it clears the line and starts a sampling task, which ends at its
 * next frame once the finger is gone or drawing is off. The held finger is the state they share:
 * the handlers set and clear it, the task and the distance queries read it.
 */
#include "game/flow/puzzles/single_touch_controller.h"

#include "engine/render/hit_test.h"

namespace quorbit {
namespace {

// Where the object's own zero point falls on the screen, or the screen's zero when the object has
// no mapping to it.
Vec2 ScreenPointOf(const SceneObject& object) {
  const auto toScreen = ToScreen(object);
  return toScreen ? toScreen->Point(Vec2(0)) : Vec2(0);
}

}  // namespace

void SingleTouchController::Describe(Type<SingleTouchController>& type) {
  type.Field("PositionAdjustment", &SingleTouchController::PositionAdjustment)
      .Field("ScaleAdjustment", &SingleTouchController::ScaleAdjustment);
}

void SingleTouchController::OnStart() { CalculateAdjustments(); }

// The object's own units against screen points, as its canvas and its ancestors place and scale it.
void SingleTouchController::CalculateAdjustments() {
  const auto toScreen = ToScreen(Owner());
  // Without a mapping the values from the last successful call stay in use.
  if (!toScreen) return;
  // The length of an axis is its scale. The origin is divided by it too, because Adjusted
  // subtracts after scaling: on an unrotated object with origin (300, 200) and scale 2 the offset
  // is (150, 100), and a finger at (340, 260) gives (170, 130) less that, (20, 30).
  ScaleAdjustment = {glm::length(toScreen->x), glm::length(toScreen->y)};
  PositionAdjustment = toScreen->origin / ScaleAdjustment;
}

void SingleTouchController::OnEnable() {
  Fingers& fingers = The<Fingers>();
  // The handlers are virtual, so these pointers to the base's methods reach a derived class's
  // overrides, which need no subscription of their own.
  fingers.up.Subscribe(this, &SingleTouchController::HandleFingerUp);
  fingers.down.Subscribe(this, &SingleTouchController::HandleFingerDown);
  fingers.tapped.Subscribe(this, &SingleTouchController::HandleFingerTap);
}

void SingleTouchController::OnDisable() {
  Fingers& fingers = The<Fingers>();
  fingers.up.Unsubscribe(this, &SingleTouchController::HandleFingerUp);
  fingers.down.Unsubscribe(this, &SingleTouchController::HandleFingerDown);
  fingers.tapped.Unsubscribe(this, &SingleTouchController::HandleFingerTap);
}

void SingleTouchController::HandleFingerDown(Finger& finger) {
  if (!currentFinger) currentFinger = &finger;
}

void SingleTouchController::HandleFingerUp(Finger& finger) {
  // Other fingers may lift during a stroke; comparing identity keeps them from ending it.
  if (currentFinger.Get() == &finger) currentFinger = nullptr;
}

// --- Drawing ---

void DrawLineController::Describe(Type<DrawLineController>& type) {
  type.Base<SingleTouchController>()
      .Field("LineRendererGo", &DrawLineController::LineRendererGo)
      .Field("MinDrawThreshold", &DrawLineController::MinDrawThreshold)
      .Field("LineThickness", &DrawLineController::LineThickness)
      .Field("LineList", &DrawLineController::LineList)
      .Field("LineCaps", &DrawLineController::LineCaps)
      .Field("UpRightLimit", &DrawLineController::UpRightLimit)
      .Field("DownLeftLimit", &DrawLineController::DownLeftLimit);
}

void DrawLineController::OnStart() {
  // Found before SetEnabled, which clears the line and makes it visible through this handle.
  if (LineRendererGo) LineRenderer = LineRendererGo->Find<AdditiveUILineRenderer>();
  SetEnabled(true);
  if (LineRenderer) {
    LineRenderer->lineThickness = LineThickness;
    LineRenderer->SetLineList(LineList);
    LineRenderer->SetLineCaps(LineCaps);
  }
  SingleTouchController::OnStart();
}

// Switching off leaves the tint and the held finger as they are; the sampling task notices the
// flag at its next frame.
void DrawLineController::SetEnabled(bool enabled) {
  isEnabled = enabled;
  ResetPoints();
  if (enabled) MakeDrawingVisible(true);
}

void DrawLineController::MakeDrawingVisible(bool setVisible) {
  if (LineRenderer) LineRenderer->tint.a = setVisible ? 1.0f : 0.0f;
}

void DrawLineController::ResetPoints() {
  if (LineRenderer) LineRenderer->ResetPoints();
}

bool DrawLineController::CheckIfPointerInsideLimits(Vec2 position) const {
  // Without both corners no point counts as inside, so no stroke can start.
  if (!UpRightLimit || !DownLeftLimit) return false;
  const Vec2 upRight = ScreenPointOf(*UpRightLimit);
  const Vec2 downLeft = ScreenPointOf(*DownLeftLimit);
  return position.x > downLeft.x && position.x < upRight.x && position.y > downLeft.y && position.y < upRight.y;
}

void DrawLineController::HandleFingerDown(Finger& finger) {
  if (!isEnabled || !CheckIfPointerInsideLimits(finger.position)) return;
  // Takes the finger before the task starts, since the task gives up at once when none is held.
  SingleTouchController::HandleFingerDown(finger);
  ResetPoints();
  // The layout may have moved the area since the last stroke.
  CalculateAdjustments();
  sampling = StartTask(C_Sample());
}

// Wherever it lifts, and whether drawing is on or not: a finger that stayed held would keep every later stroke from
// starting.
void DrawLineController::HandleFingerUp(Finger& finger) { SingleTouchController::HandleFingerUp(finger); }

// A finger that leaves the area ends its stroke there.
void DrawLineController::OnUpdate() {
  // Letting go leaves the points alone: the line stays on view until the next stroke or a reset.
  if (currentFinger && !CheckIfPointerInsideLimits(currentFinger->position)) {
    SingleTouchController::HandleFingerUp(*currentFinger);
  }
}

void DrawLineController::OnDisable() {
  SingleTouchController::OnDisable();
  // With the events unsubscribed no lift can arrive any more, so the finger is dropped by hand.
  currentFinger = nullptr;
  ResetPoints();
}

// The line may sit on another object than this one, so the point goes through the inverse of the
// line's own mapping; this object's adjustments serve when there is no inverse.
Vec2 DrawLineController::LinePoint(Vec2 screenPosition) const {
  const SceneObject& line = LineRenderer ? LineRenderer->Owner() : Owner();
  const auto toScreen = ToScreen(line);
  const auto toLine = toScreen ? toScreen->Inverse() : std::nullopt;
  return toLine ? toLine->Point(screenPosition) : Adjusted(screenPosition);
}

Task DrawLineController::C_Sample() {
  if (!currentFinger) co_return;
  Vec2 lastSampled = currentFinger->position;
  LastKnownScreenPosition = lastSampled;
  if (LineRenderer) LineRenderer->AddNewPoint(LinePoint(lastSampled));
  while (true) {
    co_await NextFrame();
    if (!currentFinger || !isEnabled) co_return;
    // Updated each frame, even when no point is added, so distance queries after the lift start
    // from the newest position seen.
    LastKnownScreenPosition = currentFinger->position;
    // Measured in screen points from the last point added, not from the last frame, so slow
    // movement adds up: with a threshold of 100, a move of 60 adds nothing and a further 50 the
    // same way adds a point at 110.
    if (glm::distance(currentFinger->position, lastSampled) < MinDrawThreshold) continue;
    lastSampled = currentFinger->position;
    if (LineRenderer) LineRenderer->AddNewPoint(LinePoint(lastSampled));
  }
}

// Scaled by the vertical axis alone: 80 screen points at a scale of 2 are 40 units. The infinite
// answer keeps IsInsideTarget false for any finite radius.
float DrawLineController::GetScreenDistance(Vec2 aScreenPosition, bool aGetLastKnownIfNull) const {
  if (currentFinger) return glm::distance(currentFinger->position, aScreenPosition) / ScaleAdjustment.y;
  if (aGetLastKnownIfNull) return glm::distance(LastKnownScreenPosition, aScreenPosition) / ScaleAdjustment.y;
  return std::numeric_limits<float>::infinity();
}

bool DrawLineController::IsLineFormsCircle(float maxDistanceOfFinishingPoints) const {
  return LineRenderer && LineRenderer->IsLineFormsCircle(maxDistanceOfFinishingPoints);
}

Vec2 DrawLineController::GetCenterOfPoints() const {
  // The check for points matters, because the renderer divides by their number.
  return LineRenderer && !LineRenderer->Points().empty() ? LineRenderer->GetCenterOfPoints() : Vec2(0);
}

}  // namespace quorbit
