/*
 * Moves the map's camera along the road and turns a short, still press into a click on the map
 * object beneath it. OnUpdate follows press and release, asks the road for more tiles and switches
 * the arrows; OnLateUpdate applies the drag. Taps and drags both use ScreenToRoad to get from the
 * screen to the road. SetDefaultPosition should come before other positioning, because it fits
 * minY and maxY to the screen and the moves are clamped to them.
 */
#include "game/features/map/camera_scroll_control.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/input/fingers.h"
#include "engine/motion/tweens.h"
#include "engine/physics/physics.h"
#include "engine/render/hit_test.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "game/features/map/map_button_click_manager.h"
#include "game/features/map/map_pointer_control.h"
#include "game/features/map/map_road_controls.h"
#include "game/flow/game_manager.h"
#include "game/screens/map/map_level_controls.h"

namespace quorbit {

void CameraScrollControl::Describe(Type<CameraScrollControl>& type) {
  type.Field("minY", &CameraScrollControl::minY)
      .Field("maxY", &CameraScrollControl::maxY)
      .Field("upPointer", &CameraScrollControl::upPointer)
      .Field("downPointer", &CameraScrollControl::downPointer)
      .Field("camera", &CameraScrollControl::camera)
      .Field("Sensitivity", &CameraScrollControl::Sensitivity)
      .Field("Damping", &CameraScrollControl::Damping)
      .Field("ignoredRaycaster", &CameraScrollControl::ignoredRaycaster)
      .Handler("StartTouch", &CameraScrollControl::StartTouch)
      .Handler("EndTouch", &CameraScrollControl::EndTouch);
}

double CameraScrollControl::Now() { return The<Clock>().RealTime(); }

void CameraScrollControl::SetDefaultPosition(Vec2 defaultPosition) {
  // Starts the tap gap, so taps are ignored for the first quarter second.
  touchTime = Now();
  // Must precede the positioning, which clamps to the limits changed here.
  ArrangeCameraSize();
  SetCameraPosition(defaultPosition, false);
  cameraArrangeFinished.Raise();
}

// Refits the limits from the reference half height to the real one, so the view's edges stop where
// they did. With limits 0 and 80 and a size of 50 they become 4.5 and 75.5. The fields change in
// place, so a second call would shift them again.
void CameraScrollControl::ArrangeCameraSize() {
  if (!camera) return;
  minY -= kReferenceSize;
  maxY += kReferenceSize;
  const Vec2 view = camera->ViewSize();
  const float aspect = view.y > 0 ? view.x / view.y : 9.0f / 16;
  // The size is half the view's height, chosen to keep the width fixed: at 9:16 it is 25.59375 /
  // 0.5625 = 45.5, the reference size.
  camera->orthographicSize = kHalfWidth / aspect;
  minY += camera->orthographicSize;
  maxY -= camera->orthographicSize;
  const float size = camera->orthographicSize;
  if (upPointer && upPointer->Owner().Parent()) upPointer->Owner().Parent()->position = Vec2(0, size - kArrowInset);
  if (downPointer && downPointer->Owner().Parent()) {
    SceneObject& holder = *downPointer->Owner().Parent();
    // Shifts the holder by the change in half height, which keeps its distance from the lower
    // edge.
    holder.position = Vec2(0, holder.position.y + kReferenceSize - size);
  }
}

void CameraScrollControl::SetCameraPosition(Vec2 defaultPosition, bool isCheckNewBg) {
  if (isCheckNewBg) CheckToAddBg();
  // On a tall screen the limits can cross, and std::clamp needs its upper bound no lower than its
  // lower one. The camera then stays at minY.
  Owner().position = Vec2(0, std::clamp(defaultPosition.y, minY, std::max(minY, maxY)));
}

void CameraScrollControl::TweenCameraToPosition(float y) {
  tween.Kill();
  tween = MoveTo(Owner(), Vec2(0, std::clamp(y, minY, std::max(minY, maxY))), kTweenTime);
}

// An arrow is due once the marker is more than 6 units outside the view. With the marker at 100
// and a size of 45.5, that is below 48.5 or above 151.5.
void CameraScrollControl::SetChracterThreshold(float markerY) {
  const float size = camera ? camera->orthographicSize : kReferenceSize;
  upPointerThreshold = markerY - size - kPointerMargin;
  downPointerThreshold = markerY + size + kPointerMargin;
}

void CameraScrollControl::StartTouch() {
  if (const Finger* finger = The<Fingers>().Primary()) {
    isInput = true;
    touchPos = finger->position;
  }
}

void CameraScrollControl::EndTouch() {
  // A control and OnUpdate may both report one release. Clearing isInput afterwards makes the
  // second report do nothing.
  if (isInput) CheckButtonTicks();
  isInput = false;
}

void CameraScrollControl::OnUpdate() {
  if (const Finger* finger = The<Fingers>().Primary()) {
    if (finger->down) StartTouch();
    if (finger->up) EndTouch();
  }
  CheckToAddBg();
}

void CameraScrollControl::CheckToAddBg() {
  const Handle<MapRoadControls> road = MapRoadControls::Instance();
  if (!road || !road->IsRoadKnown()) return;
  const float height = Owner().position.y;
  if (height > road->UpThreshold) road->AddNewBgUp();
  if (height < road->DownThreshold) road->AddNewBgDown();
  if (height < upPointerThreshold) {
    SetPanel(upPointer, true);
  } else if (height > downPointerThreshold) {
    SetPanel(downPointer, true);
  } else {
    SetPanel(upPointer, false);
    SetPanel(downPointer, false);
  }
}

void CameraScrollControl::SetPanel(const Handle<MapUpDownPointerControls>& arrow, bool on) {
  if (!arrow) return;
  if (on) {
    arrow->ShowCharacter();
  } else {
    arrow->HideCharacter();
  }
}

Handle<Image> CameraScrollControl::Mirror() {
  if (!camera || !camera->target) return nullptr;
  // The found image is kept for as long as it shows the camera's target; otherwise the whole world
  // is searched again.
  if (mirror && mirror->texture == camera->target) return mirror;
  mirror = nullptr;
  for (Image* image : The<World>().FindAll<Image>()) {
    if (image->texture == camera->target) mirror = image;
  }
  return mirror;
}

std::optional<Vec2> CameraScrollControl::ScreenToRoad(Vec2 screenPoint) {
  const Handle<Image> shown = Mirror();
  const Rect bounds = shown ? shown->Owner().WorldBounds() : Rect{};
  const float size = camera ? camera->orthographicSize : 0;
  const bool known = screenToCamera && screenToCamera->mirrorBounds.min == bounds.min &&
                     screenToCamera->mirrorBounds.max == bounds.max && screenToCamera->orthographicSize == size;
  if (!known) {
    const auto toScreen = ToScreen(Owner());
    const auto fromScreen = toScreen ? toScreen->Inverse() : std::nullopt;
    if (!fromScreen) {
      // Forgets the old mapping, so the next call tries again.
      screenToCamera.reset();
      return std::nullopt;
    }
    screenToCamera = ScreenToCamera{bounds, size, *fromScreen};
  }
  // The stored mapping ends in the camera's own space. The camera's current place is applied on
  // each call, so scrolling does not make the stored part stale.
  return Owner().ToParent().Point(screenToCamera->map.Point(screenPoint));
}

bool CameraScrollControl::IsOverMap(Vec2 screenPoint) {
  const Handle<Image> shown = Mirror();
  const auto under = GraphicsAt(screenPoint);
  return shown && !under.empty() && under.front() == shown.Get();
}

bool CameraScrollControl::IsBlocked(Vec2 screenPoint) {
  if (ignoredRaycaster.empty()) return false;
  const auto under = GraphicsAt(screenPoint);
  return std::ranges::any_of(under, [&](const Graphic* graphic) {
    return std::ranges::any_of(ignoredRaycaster, [&](const Handle<SceneObject>& blocker) {
      return blocker && blocker->IsActiveInHierarchy() && graphic->Owner().IsWithin(*blocker);
    });
  });
}

void CameraScrollControl::CheckButtonTicks() {
  const Finger* finger = The<Fingers>().Primary();
  if (!finger) return;
  const Vec2 point = finger->position;
  if (IsBlocked(point)) return;
  // Measured from the last tap that got through to the end of this method, even if it hit nothing.
  if (Now() - touchTime <= kTapGap) return;
  // Compared in window pixels, the unit of kDragDistance. A finger that ends 15 or more from where
  // it landed has dragged.
  const float pixels = glm::length(The<Screen>().ToWindow(point) - The<Screen>().ToWindow(touchPos));
  if (pixels >= kDragDistance) return;

  const auto onRoad = ScreenToRoad(point);
  const SceneObject* frame = Owner().Parent();
  MapButtonClickManager* clicked = nullptr;
  if (onRoad) {
    const Vec2 world = frame ? frame->ToWorld().Point(*onRoad) : *onRoad;
    // What answers a tap, past whatever else lies there. Tovan stands in front of the road, over the buttons near
    // his level, so he answers first.
    for (Collider* collider : The<Physics>().CollidersAt(world)) {
      if (frame && !collider->Owner().IsWithin(*frame)) continue;
      MapButtonClickManager* found = collider->Owner().Find<MapButtonClickManager>();
      if (!found) continue;
      const bool tovan = dynamic_cast<MapPointerControl*>(found) != nullptr;
      if (!clicked || tovan) clicked = found;
      if (tovan) break;
    }
  }
  if (clicked) {
    const Handle<MapLevelControls> map = MapLevelControls::Instance();
    // A refused click returns before touchTime is set, so it does not hold up the next tap.
    if ((map && map->mapState != MapState::Idle) || !IsOverMap(point)) return;
    clicked->OnClick();
  }
  touchTime = Now();
}

void CameraScrollControl::OnLateUpdate() {
  if (GameManager::Instance()->IsPopupActive()) {
    // A finger held down while a popup shows loses its claim and must land on the map again before
    // it can drag.
    admitted.clear();
    return;
  }
  Drag();
}

void CameraScrollControl::Drag() {
  // Fingers that started over anything but the map are not the map's.
  std::vector<const Finger*> fingers;
  for (const Finger* finger : The<Fingers>().All()) {
    // Decided once, at the press, and kept until release, so a drag may wander over other
    // controls. An index with no entry reads as false.
    if (finger->down) admitted[finger->index] = IsOverMap(finger->startPosition);
    if (admitted[finger->index]) fingers.push_back(finger);
    if (finger->up) admitted.erase(finger->index);
  }
  Vec2 now{0};
  Vec2 before{0};
  for (const Finger* finger : fingers) {
    // Both averages cover the same fingers, so a second finger landing does not make the map jump.
    now += finger->position / static_cast<float>(fingers.size());
    before += finger->lastPosition / static_cast<float>(fingers.size());
  }
  Vec2 delta{0};
  if (!fingers.empty() && now != before) {
    const auto to = ScreenToRoad(now);
    const auto from = ScreenToRoad(before);
    if (to && from) delta = *to - *from;
  }
  if (delta == Vec2(0) && remainingDelta == Vec2(0)) return;

  const Vec2 old = Owner().position;
  // The camera moves against the finger, which makes the road follow it.
  remainingDelta += -delta * Sensitivity;
  const float dt = static_cast<float>(The<Clock>().PreciseDeltaTime());
  // A negative Damping applies the whole movement at once. Otherwise a share that depends on the
  // frame's length is applied: with Damping 10 and 0.02 seconds it is 1 - e^-0.2, about 0.18, so
  // of 5 units 0.9 move now and 4.1 are kept for later frames.
  const float factor = Damping < 0 ? 1 : std::clamp(1 - std::exp(-Damping * dt), 0.0f, 1.0f);
  const Vec2 kept = remainingDelta * (1 - factor);
  const Vec2 moved = old + remainingDelta - kept;
  Owner().position = Vec2(0, std::clamp(moved.y, minY, std::max(minY, maxY)));
  remainingDelta = kept;
}

}  // namespace quorbit
