#pragma once

#include "engine/motion/transition.h"
#include "engine/motion/tween.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "game/screens/popups/popup_controls.h"

namespace quorbit {

// The frame of the hint panel: it stands in the screen history while it is open, so that the back key closes it.
class HintPanelController : public Component {
 public:
  static void Describe(Type<HintPanelController>& type);

  void Close();

  Handle<SceneObject> hintPanel;
  Handle<Transition> playSoundTransition;
  Handle<PopupControls> hintPopup;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnBackButtonClicked(const std::string& ui);
};

// A button that now and then slides in from the edge during a level and offers two hints for a rewarded video,
// with a draining ring for the seconds it stays. It is never offered on two levels in a row.
class HintRewardSideButtonControls : public Component {
 public:
  static void Describe(Type<HintRewardSideButtonControls>& type);

  void SetUp();
  void Stop();
  void ShowButton();
  void HideButton(float interval);

  Handle<SceneObject> rewardButton;
  Handle<Image> bg;
  Handle<Button> button;
  float openPosX = 0;
  float closePosX = 0;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Draw();
  void Slide(float x, float seconds);

  Sequence seqTimer;
  Sequence seqImage;
};

}  // namespace quorbit
