/*
 * Unfolds and folds the panel by its vertical scale and keeps the screen history in step with it.
 * The view turns button taps into events; the controller answers them by starting the fold or
 * asking the application to quit. When the fold ends, the view reports it and the controller
 * unmounts the popup, so closing has to go through the view.
 */
#include "game/screens/popups/leaving_game_confirmation.h"

#include "engine/core/log.h"
#include "engine/motion/tweens.h"
#include "engine/scene/application.h"
#include "game/screens/vibration/vibration.h"
#include "game/startup/app_constants.h"
#include "game/startup/audio/audio_manager.h"

namespace quorbit {

void LeavingGameConfirmationView::Describe(Type<LeavingGameConfirmationView>& type) {
  type.Base<View<>>()
      .Field("_panel", &LeavingGameConfirmationView::_panel)
      .Field("_inputLock", &LeavingGameConfirmationView::_inputLock)
      .Field("_continueButton", &LeavingGameConfirmationView::_continueButton)
      .Field("_returnButton", &LeavingGameConfirmationView::_returnButton);
}

void LeavingGameConfirmationView::OnEnable() {
  if (_continueButton) _continueButton->onTap.Subscribe(this, [this] { OnContinueButtonClick.Raise(); });
  if (_returnButton) _returnButton->onTap.Subscribe(this, [this] { OnReturnButtonClick.Raise(); });
}

void LeavingGameConfirmationView::OnDisable() {
  if (_continueButton) _continueButton->onTap.UnsubscribeAll(this);
  if (_returnButton) _returnButton->onTap.UnsubscribeAll(this);
}

// Animates from the panel's current height to the given one, leaving its width alone. The panel is
// used without a test here and in Open, so it must be assigned, unlike the input lock and the
// buttons.
Tween LeavingGameConfirmationView::ScalePanel(float to, Ease ease) {
  SceneObject& panel = *_panel;
  return TweenProperty(
             panel, [&panel] { return panel.scale.y; }, [&panel](float y) { panel.scale.y = y; },
             [to](float) { return to; }, kDuration)
      .SetEase(ease);
}

// The height is set to 0 first, so every showing unfolds from a line. OutBack carries it a little
// past 1 before it settles. IsOpen turns true only when the unfolding ends.
void LeavingGameConfirmationView::Open() {
  OnOpenBegin.Raise();
  IsAnimating = true;
  _panel->scale.y = 0;
  ScalePanel(1, Ease::OutBack).OnStart([this] { SetLocked(true); }).OnComplete([this] {
    SetLocked(false);
    IsAnimating = false;
    IsOpen = true;
    OnOpenEnd.Raise();
  });
  // Pushed at once, without waiting for the animation. This name is what OnSystemExitClick
  // compares with.
  UIManager::Instance()->History.PushUI(std::string(UINames::LeaveGameUI));
}

void LeavingGameConfirmationView::Close() {
  OnCloseBegin.Raise();
  IsAnimating = true;
  // Locked before the tween is made, so the buttons are covered from the first frame of the fold.
  SetLocked(true);
  ScalePanel(0, Ease::InBack).OnComplete([this] {
    SetLocked(false);
    IsAnimating = false;
    IsOpen = false;
    OnCloseEnd.Raise();
    OnCloseCompleted.Raise();
    UIManager::Instance()->History.TryPopUI(std::string(UINames::LeaveGameUI));
  });
}

// Skips the shared Open: this controller gives no screen name, and the view pushes the history
// entry itself.
void LeavingGameConfirmationController::Open() {
  Owner().SetActive(true);
  View().Open();
}

// Without a screen name the shared OnEnable subscribes nothing, so the back key needs its own
// handler here. OnDisable must undo each of these subscriptions.
void LeavingGameConfirmationController::OnEnable() {
  GamePopupController::OnEnable();
  UIManager::BackButtonClicked().Subscribe(this, &LeavingGameConfirmationController::OnSystemExitClick);
  View().OnReturnButtonClick.Subscribe(this, &LeavingGameConfirmationController::OnReturn);
  View().OnContinueButtonClick.Subscribe(this, &LeavingGameConfirmationController::OnContinue);
  View().OnCloseCompleted.Subscribe(this, &LeavingGameConfirmationController::OnCloseCompleted);
}

void LeavingGameConfirmationController::OnDisable() {
  GamePopupController::OnDisable();
  UIManager::BackButtonClicked().Unsubscribe(this, &LeavingGameConfirmationController::OnSystemExitClick);
  View().OnReturnButtonClick.Unsubscribe(this, &LeavingGameConfirmationController::OnReturn);
  View().OnContinueButtonClick.Unsubscribe(this, &LeavingGameConfirmationController::OnContinue);
  View().OnCloseCompleted.Unsubscribe(this, &LeavingGameConfirmationController::OnCloseCompleted);
}

void LeavingGameConfirmationController::OnSystemExitClick(const std::string& activeUi) {
  if (activeUi == UINames::LeaveGameUI) OnReturn();
}

// IsOpen stays true until the fold ends, so IsOpen and IsAnimating together mean that the panel is
// closing.
void LeavingGameConfirmationController::OnReturn() {
  // A second tap while it folds away would start the fold again.
  if (View().IsOpen && View().IsAnimating) return;
  Vibration::Vibrate(VibrationTypes::ImpactLight);
  AudioManager::Instance()->PlaySFX(std::string(AppConstants::SfxClick));
  View().Close();
}

// Asks to quit without folding the panel, so the popup stays up until the application ends.
void LeavingGameConfirmationController::OnContinue() {
  Vibration::Vibrate(VibrationTypes::ImpactHeavy);
  LogInfo("Application is shutting down..");
  The<Application>().RequestQuit();
}

void LeavingGameConfirmationController::OnCloseCompleted() { OrteliaGames::BasaltoCore::Unmount(*this); }

}  // namespace quorbit
