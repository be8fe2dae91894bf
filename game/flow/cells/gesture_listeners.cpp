/*
 * Turns finger input into clicks on menu buttons, played transitions and swipe reports. The menu
 * button listener polls the first finger each update: the press decides whether a button was hit,
 * and the release decides whether it was a click. The swipe listener works from the shared swipe
 * signal while it is enabled, reduces the way of the swipe to a letter, and tests where it began
 * against its areas. It also changes the shared tap threshold from its start until its
 * destruction.
 */
#include "game/flow/cells/gesture_listeners.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/physics/physics.h"
#include "game/startup/utilities/screen_location_utility.h"

namespace quorbit {

namespace {

// The angle from `from` to `to`, as compass bearings, in -180 to 180.
float SignedDifference(float from, float to) {
  // The remainder lies between -360 and 360, so one turn added or taken away is enough. From -90
  // to 270 the difference is 360, which becomes 0: this is how a swipe to the left matches 'W'.
  const float difference = std::fmod(to - from, 360.0f);
  if (difference > 180) return difference - 360;
  if (difference < -180) return difference + 360;
  return difference;
}

}  // namespace

char GetSwipeDirection(Vec2 way) {
  constexpr float kHalfQuarter = 45;
  constexpr std::pair<float, char> kCompass[] = {{0, 'N'}, {90, 'E'}, {180, 'S'}, {270, 'W'}};
  if (way == Vec2(0)) return 'U';
  // With x before y the angle runs clockwise from up, as a compass does: a swipe to the right, (1,
  // 0), gives 90.
  const float angle = glm::degrees(std::atan2(way.x, way.y));
  for (const auto& [bearing, letter] : kCompass) {
    if (std::abs(SignedDifference(angle, bearing)) <= kHalfQuarter) return letter;
  }
  return 'U';
}

void MenuButtonClickListener::Describe(Type<MenuButtonClickListener>& type) {
  type.Field("clickTranstions", &MenuButtonClickListener::clickTranstions)
      .Handler("Click", &MenuButtonClickListener::Click)
      .Handler("Reset", &MenuButtonClickListener::Reset)
      .Handler("SetClickTransitions", &MenuButtonClickListener::SetClickTransitions);
}

// Besides answering, it stores the result in isOverUI for the release. The flag is cleared first,
// so no finger or no collider under it leaves it false.
bool MenuButtonClickListener::OnFingerTap() {
  isOverUI = false;
  const Finger* finger = The<Fingers>().Primary();
  if (!finger) return false;
  if (const Collider* hit = The<Physics>().ColliderAt(finger->position)) {
    isOverUI = hit->Owner().Find<MenuButtonClickListener>() != nullptr;
  }
  return isOverUI;
}

void MenuButtonClickListener::Click() {
  if (clickTranstions) clickTranstions->PlaySet();
}

void MenuButtonClickListener::OnUpdate() {
  const Finger* finger = The<Fingers>().Primary();
  if (!finger) return;
  if (finger->down) {
    if (!OnFingerTap()) return;
    touchPos = finger->position;
  }
  if (finger->up) {
    // The distance must be less than the limit: a release 9 across and 12 up from the press is
    // exactly 15 away and does not click.
    if (isOverUI && glm::distance(finger->position, touchPos) < kClickSlop) Click();
    isOverUI = false;
  }
}

void MultiSwipeListener::Describe(Type<MultiSwipeListener>& type) {
  type.Field("targetObject", &MultiSwipeListener::targetObject)
      .Handler("OnMultiSwipe", &MultiSwipeListener::OnMultiSwipe);
}

void MultiSwipeListener::OnMultiSwipe(Vec2 /*way*/) {
  if (!targetObject) return;
  if (Transition* transition = targetObject->Find<Transition>()) transition->PlaySet();
}

void SwipeListener::Describe(Type<SwipeListener>& type) {
  type.Field("SwipeAreas", &SwipeListener::SwipeAreas)
      .Field("OnFingerSwipeEvent", &SwipeListener::OnFingerSwipeEvent)
      .Handler("OnFingerSwipe", &SwipeListener::OnFingerSwipe);
}

void SwipeListener::OnStart() {
  SwipeAreaRects = SwipeAreas;
  Fingers& fingers = The<Fingers>();
  // The old threshold is kept so that OnDestroy can put it back. The flag is needed beside it,
  // since a listener destroyed before its start would otherwise write the unset 0.
  previousTapThreshold = std::exchange(fingers.tapThreshold, kSwipeTapThreshold);
  thresholdChanged = true;
  ScreenLocationUtility::CalculateAdjustments(Owner(), PositionAdjustment, ScaleAdjustment);
}

void SwipeListener::OnEnable() {
  // Subscribed under `this`, so that OnDisable can remove the lambda, which uses this component.
  The<Fingers>().swiped.Subscribe(this, [this](Finger& finger) { OnFingerSwipe(finger); });
}

void SwipeListener::OnDisable() { The<Fingers>().swiped.UnsubscribeAll(this); }

void SwipeListener::OnDestroy() {
  if (thresholdChanged) The<Fingers>().tapThreshold = previousTapThreshold;
}

void SwipeListener::OnFingerSwipe(Handle<Finger> finger) {
  if (!finger || (!OnFingerSwipeEvent.HasSubscribers() && OnFingerSwipeEvent.calls.empty())) return;
  const std::string direction(1, GetSwipeDirection(finger->position - finger->startPosition));
  for (int i = 0; i < static_cast<int>(SwipeAreaRects.size()); ++i) {
    const Handle<SceneObject>& area = SwipeAreaRects[i];
    // The start of the swipe is tested, not its end. Empty entries are skipped but keep their
    // place: in a list of three with the second one empty, the third still reports 2.
    if (area &&
        ScreenLocationUtility::IsInsideRect(*area, finger->startPosition, PositionAdjustment, ScaleAdjustment)) {
      OnFingerSwipeEvent.Raise(direction, i);
    }
  }
}

}  // namespace quorbit
