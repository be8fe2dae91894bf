#pragma once

#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "game/features/map/camera_scroll_control.h"

namespace quorbit {

// Lets the map camera draw into a texture that an image on the map page shows, so that the map slides with the
// home pager like any page. When the game has a camera for its canvases, the map camera takes its zoom.
class SyncWithUICamera : public Component {
 public:
  static void Describe(Type<SyncWithUICamera>& type);

  void OnCameraArrangeFinished();
  // The pager's page events: the map scrolls only on its own page.
  void OnSwipeDetected(int index);

  Handle<Camera> uiCamera;
  Handle<Camera> mapCamera;
  Handle<Image> mapMirror;
  Handle<CameraScrollControl> cameraScrollControl;

 protected:
  void OnCreate() override;

 private:
};

}  // namespace quorbit
