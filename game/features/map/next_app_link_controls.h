#pragma once

#include "engine/render/image.h"
#include "game/features/map/map_button_click_manager.h"

namespace quorbit {

// A sign on the map for another of our games. Its first showing on an installation is reported to the game's
// impression link once; a tap opens the game's store page and reports again.
class NextAppLinkControls : public MapButtonClickManager {
 public:
  static void Describe(Type<NextAppLinkControls>& type);

  void OnClick() override;

  PictureRef appIconNoggora;
  Handle<Image> appButton;
  Handle<SceneObject> left, text, right;

 protected:
  void OnStart() override;

 private:
  static void ReportImpression();
};

}  // namespace quorbit
