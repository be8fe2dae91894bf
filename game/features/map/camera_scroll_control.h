#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "game/features/map/map_pointer_control.h"

namespace quorbit {

// The map's camera, moved up and down the road by a finger, within limits. It also tells a tap from a drag and
// hands a tap to the map object under it: map objects are world objects with colliders, which no control sees.
//
// Heights are in the camera's parent's space, which is the road's. The camera shows the map through an image on the
// map page; a finger counts only where the topmost thing under it is that image, so controls over the map keep
// their touches and a finger that landed on them never drags the map.
class CameraScrollControl : public Component {
 public:
  // The visible width of the map in world units, whatever the shape of the screen.
  static constexpr float kHalfWidth = 25.59375f;
  static constexpr float kReferenceSize = 45.5f;
  static constexpr double kTapGap = 0.25;
  static constexpr float kDragDistance = 15;  // Screen pixels.

  static void Describe(Type<CameraScrollControl>& type);

  // Sizes the camera for the screen and puts it at the height of that point.
  void SetDefaultPosition(Vec2 defaultPosition);
  void SetCameraPosition(Vec2 defaultPosition, bool isCheckNewBg);
  void TweenCameraToPosition(float y);
  void SetChracterThreshold(float markerY);
  // The press and release of a finger, for controls that pass them on.
  void StartTouch();
  void EndTouch();

  Event<>& OnCameraArrangeFinished() { return cameraArrangeFinished; }
  // The image on a canvas that shows what the camera sees, if any.
  Handle<Image> Mirror();
  // A screen point on the road's plane, through the mirror.
  std::optional<Vec2> ScreenToRoad(Vec2 screenPoint);

  float minY = 0;
  float maxY = 80;
  Handle<MapUpDownPointerControls> upPointer;
  Handle<MapUpDownPointerControls> downPointer;
  Handle<Camera> camera;
  float Sensitivity = 1;
  float Damping = -1;
  // What is under these blocks map taps.
  std::vector<Handle<SceneObject>> ignoredRaycaster;

  float upPointerThreshold = 0;
  float downPointerThreshold = 0;
  double touchTime = 0;

 protected:
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  static constexpr float kPointerMargin = 6;
  static constexpr float kArrowInset = 10;
  static constexpr float kTweenTime = 0.75f;

  void ArrangeCameraSize();
  void CheckToAddBg();
  void CheckButtonTicks();
  void Drag();
  bool IsOverMap(Vec2 screenPoint);
  bool IsBlocked(Vec2 screenPoint);
  static double Now();
  static void SetPanel(const Handle<MapUpDownPointerControls>& arrow, bool on);

  Event<> cameraArrangeFinished;
  bool isInput = false;
  Vec2 touchPos{0};
  Vec2 remainingDelta{0};
  // The fingers that landed on the map, by index.
  std::map<int, bool> admitted;
  Handle<Image> mirror;
  // From the screen into the camera's own space, which stays the same as the camera moves: worked out again only
  // when the mirror or the camera's size changes, for the search for them is not cheap.
  struct ScreenToCamera {
    Rect mirrorBounds;
    float orthographicSize = 0;
    Affine map;
  };
  std::optional<ScreenToCamera> screenToCamera;
  Tween tween;
};

}  // namespace quorbit
