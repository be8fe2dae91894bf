/*
 * Turns the rays a little each frame and offers a rewarded video that shows the hint. Both
 * outcomes of the video close the popup, but only success gives the hint.
 */
#include "game/screens/popups/hint_rewarded_popup.h"

#include "game/ads/ad_manager.h"

namespace quorbit {

void GamePlayHintRewardedPopUpController::Describe(Type<GamePlayHintRewardedPopUpController>& type) {
  type.Base<OrteliaGames::BasaltoCore::Controller<GamePlayHintRewardedPopUpView>>()
      .Field("watchRewardedButton", &GamePlayHintRewardedPopUpController::watchRewardedButton)
      .Field("closeButton", &GamePlayHintRewardedPopUpController::closeButton)
      .Field("backgroundImage", &GamePlayHintRewardedPopUpController::backgroundImage);
}

void GamePlayHintRewardedPopUpController::AddHandlers() {
  if (closeButton) closeButton->onTap.Subscribe(this, [this] { Close(); });
  if (watchRewardedButton) watchRewardedButton->onTap.Subscribe(this, [this] { WatchRewarded(); });
}

// The step is per frame, not per second: at 60 frames a second, 0.2 degrees a frame makes 12
// degrees a second.
void GamePlayHintRewardedPopUpController::OnUpdate() {
  if (backgroundImage) backgroundImage->rotation += kTurnPerFrame;
}

void GamePlayHintRewardedPopUpController::WatchRewarded() {
  const Handle<GamePlayHintRewardedPopUpController> self = this;
  // The hint is shown through the game manager, so it arrives even if the popup has gone by then.
  const auto succeeded = [self] {
    GameManager::Instance()->ShowHintAfterRVPopup();
    if (self) self->Close();
  };
  const auto failed = [self] {
    if (self) self->Close();
  };
  AdManager::Instance()->ShowRewardedVideo(std::string(kRewardedFrom), succeeded, failed);
}

}  // namespace quorbit
