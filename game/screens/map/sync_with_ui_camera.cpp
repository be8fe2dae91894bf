/*
 * Gives the camera on this object and the mirror image one shared texture as large as the window,
 * then copies the UI camera's zoom once the scroll control reports the camera arranged, and
 * switches scrolling on or off as pages change.
 */
#include "game/screens/map/sync_with_ui_camera.h"

#include <memory>

#include "engine/render/screen.h"
#include "game/screens/home/fixed_scroll_rect.h"

namespace quorbit {

void SyncWithUICamera::Describe(Type<SyncWithUICamera>& type) {
  type.Field("uiCamera", &SyncWithUICamera::uiCamera)
      .Field("mapMirror", &SyncWithUICamera::mapMirror)
      .Field("cameraScrollControl", &SyncWithUICamera::cameraScrollControl)
      .Handler("OnSwipeDetected", &SyncWithUICamera::OnSwipeDetected);
}

// Before the road's start, which sizes the camera by its texture.
void SyncWithUICamera::OnCreate() {
  mapCamera = Owner().Find<Camera>();
  if (!mapCamera) return;
  mapCamera->target.reset();
  if (mapMirror) mapMirror->texture.reset();
  const Vec2 pixels = The<Screen>().windowPixels;
  // The lower bound of 1 keeps the texture valid when the window reports no size: 0 by 720 gives 1
  // by 720.
  const auto texture =
      std::make_shared<const Texture>(std::max(1, static_cast<int>(pixels.x)), std::max(1, static_cast<int>(pixels.y)));
  mapCamera->target = texture;
  if (mapMirror) mapMirror->texture = texture;
  if (cameraScrollControl) {
    cameraScrollControl->OnCameraArrangeFinished().Subscribe(this, &SyncWithUICamera::OnCameraArrangeFinished);
  }
}

void SyncWithUICamera::OnCameraArrangeFinished() {
  // Replaces the size left by the arranging; with no UI camera that size stays.
  if (uiCamera && mapCamera) mapCamera->orthographicSize = uiCamera->orthographicSize;
}

void SyncWithUICamera::OnSwipeDetected(int index) {
  if (cameraScrollControl) cameraScrollControl->SetEnabled(index == FixedScrollRect::kHomePage);
}

}  // namespace quorbit
