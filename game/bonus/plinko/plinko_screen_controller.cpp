/*
 * Takes the plinko screen from the play button to the prize: a tap asks for a rewarded video, the
 * reward drops the ball, and the amount the board reports is granted as Hint items before the
 * screen closes.
 */
#include "game/bonus/plinko/plinko_screen_controller.h"

#include "game/ads/ad_manager.h"
#include "sdk/services/inventory/duskel.h"

namespace quorbit {

void PlinkoScreenController::Describe(Type<PlinkoScreenController>& type) {
  type.Base<GambleScreenController<PlinkoCanvasController>>().Field("_playButton",
                                                                    &PlinkoScreenController::_playButton);
}

void PlinkoScreenController::Initialize() {
  GambleScreenController::Initialize();
  if (_playButton) _playButton->onTap.Subscribe(this, [this] { OnPlayButtonClicked(); });
  if (GambleController) GambleController->PrizeGained.Subscribe(this, [this](int amount) { OnPrizeGained(amount); });
}

// The reward sets dropped, not the tap, so a video that brings no reward leaves the button usable.
void PlinkoScreenController::OnPlayButtonClicked() {
  if (dropped || IsClosed()) return;
  // The video may end after the player has left: then it buys nothing.
  const Handle<PlinkoScreenController> self = this;
  AdManager::Instance()->ShowRewardedVideo(
      std::string(kRewardedFrom),
      [self] {
        if (self && !self->IsClosed()) self->PlayGacha();
      },
      nullptr);
}

// One ball a screen: a second reward for the same drop buys nothing.
void PlinkoScreenController::PlayGacha() {
  // The exchange sets the flag and returns its old value, so only the first call passes.
  if (std::exchange(dropped, true)) return;
  if (GambleController) GambleController->PlayGamble();
  if (_playButton) _playButton->Owner().SetActive(false);
}

void PlinkoScreenController::OnPrizeGained(int amount) {
  // A prize of zero opens no popup and grants nothing, but the screen still closes.
  if (amount > 0) {
    View().OpenPrizePopup(amount);
    View().CloseNoThanksButton();
    OrteliaGames::DuskelModule::Duskel::AddItem(OrteliaGames::DuskelModule::DuskelItemIds::Hint, amount);
  }
  CloseAfterPrize();
}

void PlinkoScreenController::Close() {
  if (IsClosed()) return;
  // The board stands outside this screen's objects, so it is released here, before the base
  // closes.
  if (GambleController) GambleController->ReleaseResources();
  GambleScreenController::Close();
}

void PlinkoScreenController::OnBackButtonClicked(const std::string& ui) {
  if (ui != UINames::GambleUI) return;
  UIManager::Instance()->History.TryPopUI(std::string(UINames::GambleUI));
  Close();
}

}  // namespace quorbit
