#pragma once

#include <string>

#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "game/screens/popups/game_popup_controller.h"
#include "sdk/framework/popups/view.h"

namespace quorbit {

// The question whether to leave the game, which springs open from its middle line. While it is open the screen
// history holds "LeaveGame", so the back key closes it again.
class LeavingGameConfirmationView : public OrteliaGames::BasaltoCore::View<> {
 public:
  static constexpr float kDuration = 0.234f;

  static void Describe(Type<LeavingGameConfirmationView>& type);

  void ResetView() override {}
  void Open() override;
  void Close() override;

  Event<> OnContinueButtonClick;
  Event<> OnReturnButtonClick;
  Event<> OnCloseCompleted;

  Handle<SceneObject> _panel;
  Handle<SceneObject> _inputLock;
  Handle<Button> _continueButton;
  Handle<Button> _returnButton;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetLocked(bool locked) {
    if (_inputLock) _inputLock->SetActive(locked);
  }
  Tween ScalePanel(float to, Ease ease);
};

// Mounted for each showing by the back key on the map, and gone once its view has closed. Its continue button ends
// the game; its return button and the back key close it.
class LeavingGameConfirmationController : public GamePopupController<LeavingGameConfirmationView> {
 public:
  void Open() override;

  void OnSystemExitClick(const std::string& activeUi);
  void OnReturn();
  void OnContinue();
  void OnCloseCompleted();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void AddHandlers() override {}
};

}  // namespace quorbit
