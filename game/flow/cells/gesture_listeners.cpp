#include "game/flow/cells/gesture_listeners.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "engine/ui/pointer.h"
#include "game/startup/utilities/screen_location_utility.h"

namespace quorbit {

namespace {

// The angle from `from` to `to`, as compass bearings, in -180 to 180.
float SignedDifference(float from, float to) {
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

void HeavyPush::Describe(Type<HeavyPush>& type) {
  type.Base<FingerListener>()
      .Field("fingersNeeded", &HeavyPush::fingersNeeded)
      .Field("give", &HeavyPush::give)
      .Field("onStrain", &HeavyPush::onStrain)
      .Field("onTooFew", &HeavyPush::onTooFew)
      .Field("onPushLeft", &HeavyPush::onPushLeft)
      .Field("onPushRight", &HeavyPush::onPushRight);
}

void HeavyPush::HandleDown(Finger& finger) {
  if (pushed) return;
  // A finger that lands while it slides home takes it from where it was let go.
  if (fingers.empty() && !returning) home = Owner().position;
  std::erase_if(fingers, [](const Handle<Finger>& held) { return !held; });
  fingers.emplace_back(finger);
}

void HeavyPush::HandleUpdate(Finger& finger) {
  if (pushed || TryPush()) return;
  if (static_cast<int>(fingers.size()) >= fingersNeeded) return;
  const Vec2 way = finger.SwipeDelta();
  if (glm::length(way) < kStrainDistance) return;
  if (!straining) {
    straining = true;
    onStrain.Raise();
  }
  // It gives less and less the farther the finger goes.
  const Vec2 moved = MovementOf(Owner(), way);
  const float length = glm::length(moved);
  if (length > 0) Owner().position = home + moved / length * give * (1 - std::exp(-length / (4 * give)));
  returning = false;
}

bool HeavyPush::TryPush() {
  if (static_cast<int>(fingers.size()) < fingersNeeded) return false;
  Vec2 mean(0);
  for (const Handle<Finger>& held : fingers) {
    if (!held || glm::length(held->SwipeDelta()) < kPushDistance) return false;
    if (glm::dot(held->SwipeDelta(), fingers.front()->SwipeDelta()) <= 0) return false;
    mean += held->SwipeDelta();
  }
  pushed = true;
  straining = returning = false;
  Owner().position = home;
  (mean.x > 0 ? onPushRight : onPushLeft).Raise();
  return true;
}

void HeavyPush::HandleUp(Finger& finger) {
  std::erase_if(fingers, [&](const Handle<Finger>& held) { return !held || held.Get() == &finger; });
  if (pushed || !fingers.empty()) return;
  returning = true;
  if (std::exchange(straining, false)) onTooFew.Raise();
}

void HeavyPush::OnUpdate() {
  if (!returning) return;
  Vec2& position = Owner().position;
  position += (home - position) * std::min(1.0f, kHomeRate * The<Clock>().DeltaTime());
  if (glm::distance(position, home) < 0.5f) {
    position = home;
    returning = false;
  }
}

void HeavyPush::OnDisable() {
  FingerListener::OnDisable();
  fingers.clear();
  straining = false;
}

void SwipeListener::Describe(Type<SwipeListener>& type) {
  type.Field("SwipeAreas", &SwipeListener::SwipeAreas).Handler("OnFingerSwipe", &SwipeListener::OnFingerSwipe);
}

void SwipeListener::OnStart() {
  SwipeAreaRects = SwipeAreas;
  Fingers& fingers = The<Fingers>();
  previousTapThreshold = std::exchange(fingers.tapThreshold, kSwipeTapThreshold);
  thresholdChanged = true;
  ScreenLocationUtility::CalculateAdjustments(Owner(), PositionAdjustment, ScaleAdjustment);
}

void SwipeListener::OnEnable() {
  The<Fingers>().swiped.Subscribe(this, [this](Finger& finger) { OnFingerSwipe(finger); });
}

void SwipeListener::OnDisable() { The<Fingers>().swiped.UnsubscribeAll(this); }

void SwipeListener::OnDestroy() {
  if (thresholdChanged) The<Fingers>().tapThreshold = previousTapThreshold;
}

void SwipeListener::OnFingerSwipe(Handle<Finger> finger) {
  if (!finger || !OnFingerSwipeEvent.HasSubscribers()) return;
  const char direction = GetSwipeDirection(finger->position - finger->startPosition);
  for (int i = 0; i < static_cast<int>(SwipeAreaRects.size()); ++i) {
    const Handle<SceneObject>& area = SwipeAreaRects[i];
    if (area &&
        ScreenLocationUtility::IsInsideRect(*area, finger->startPosition, PositionAdjustment, ScaleAdjustment)) {
      OnFingerSwipeEvent.Raise(direction, i);
    }
  }
}

}  // namespace quorbit
