#pragma once

#include <string>

#include "engine/render/image.h"
#include "engine/text/text.h"
#include "game/startup/controls/base_controls.h"

namespace quorbit {

// The body of the simple text popups: one text or one picture. While it is open it holds the game manager's popup
// gate; a hint closes itself when its level is solved.
class PopupControls : public BaseControls {
 public:
  static void Describe(Type<PopupControls>& type);

  void SetText(std::string input);
  void SetImage(PictureRef input);
  // The close buttons: of a hint or a plain popup, and of the popup that says no rewarded ad is there.
  void HintClose();
  void NotAvailablePopupClose();

  Handle<Text> text;
  Handle<Image> image;
  bool isHint = false;

 protected:
  void OnEnable() override;
  void OnFixedUpdate() override;
  void OnDestroy() override;
};

}  // namespace quorbit
