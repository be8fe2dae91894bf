/*
 * Trades rewarded videos for spins of the slot machine and pays out what they win. A tap shows the
 * video, PlayGacha then spins and hides the button, and the machine answers with Missed, which
 * offers another spin or closes the screen, or with PrizeGained, which pays, shows the popup and
 * closes. Close may also pay a win, so both ways go through GrantPrize, where prizeGranted keeps
 * the payment to one.
 */
#include "game/bonus/slot/slot_screen_controller.h"

#include <string>

#include "engine/motion/tweens.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "game/ads/ad_manager.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/inventory/duskel_item_ids.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;

constexpr std::string_view kSlotTitle = "It\u2019s your lucky moment Spin to win!";
constexpr std::string_view kSpin = "Spin";
constexpr std::string_view kGuaranteedSpin = "Spin again for a guaranteed grand prize!";
constexpr std::string_view kRespin = "Re-spin";
constexpr std::string_view kGrandPrize = "Congratulations! You\u2019ve won the grand prize!";

}  // namespace

void SlotScreenController::Describe(Type<SlotScreenController>& type) {
  type.Base<GambleScreenController<SlotMachineController>>()
      .Field("_titleText", &SlotScreenController::_titleText)
      .Field("_buttonText", &SlotScreenController::_buttonText)
      .Field("_prizeImage", &SlotScreenController::_prizeImage)
      .Field("_playButton", &SlotScreenController::_playButton)
      .Field("_hintSprite", &SlotScreenController::_hintSprite)
      .Field("_skipSprite", &SlotScreenController::_skipSprite)
      .Field("_vuzedSprite", &SlotScreenController::_vuzedSprite);
}

void SlotScreenController::SetText(const Handle<Text>& text, std::string_view key, std::string_view fallback) {
  if (!text) return;
  // The screen's words change with its state: the key the text was drawn with must not bring the first one back.
  if (LocalizedText* localized = text->Owner().Find<LocalizedText>()) localized->SetEnabled(false);
  text->text = The<Localization>().Translate(key, fallback);
}

void SlotScreenController::Initialize() {
  GambleScreenController::Initialize();
  if (_playButton) _playButton->onTap.Subscribe(this, [this] { OnPlayButtonClicked(); });
  if (GambleController) {
    GambleController->PrizeGained.Subscribe(this, [this](int amount) { OnPrizeGained(amount); });
    GambleController->Missed.Subscribe(this, [this] { GambleControllerOnMissed(); });
  }
  SetText(_titleText, "SlotTitle", kSlotTitle);
  SetText(_buttonText, "Spin", kSpin);
}

void SlotScreenController::OnPlayButtonClicked() {
  // No action is given for a failed video, so the button stays as it was and can be tapped again.
  AdManager::Instance()->ShowRewardedVideo(
      std::string(kRewardedFrom), [this] { PlayGacha(); }, nullptr);
}

void SlotScreenController::PlayGacha() {
  // The machine's events come only after its delays, so the button is put away before a miss
  // brings it back.
  if (GambleController) GambleController->PlayGamble();
  ShowPlayButton(false);
}

void SlotScreenController::ShowPlayButton(bool shown) {
  if (!_playButton) return;
  SceneObject& button = _playButton->Owner();
  // A second tap while the button shrinks would buy a spin that the machine no longer gives.
  _playButton->interactable = shown;
  if (shown) {
    button.scale = Vec2(0);
    ScaleTo(button, Vec2(1), kButtonTweenSeconds).SetEase(Ease::InSine).OnStart([&button] { button.SetActive(true); });
  } else {
    ScaleTo(button, Vec2(0), kButtonTweenSeconds).SetEase(Ease::InSine).OnComplete([&button] {
      button.SetActive(false);
    });
  }
}

void SlotScreenController::GambleControllerOnMissed() {
  // With the default limits the second spin wins, so this is reached only under other settings,
  // such as a _tryLimit of 2 with a _guaranteedWinTurn of 3.
  if (GambleController && !GambleController->HasSpinsLeft()) {
    // No spin is left to pay for: the screen goes as after a prize.
    View().CloseNoThanksButton();
    CloseAfterPrize();
    return;
  }
  // The promise holds while the next spin is the guaranteed one: with _guaranteedWinTurn at 2,
  // spin 2 follows a miss on spin 1.
  SetText(_titleText, "GuaranteedSpin", kGuaranteedSpin);
  SetText(_buttonText, "Respin", kRespin);
  ShowPlayButton(true);
}

PictureRef SlotScreenController::GrantPrize(int amount) {
  const int stop = GambleController ? GambleController->SuccessStopTarget : -1;
  // The exchange returns the old flag: false on the first call, which may pay, and true on later
  // ones, which only return the picture.
  const bool grant = !std::exchange(prizeGranted, true);
  const auto pay = [&](std::string_view item) {
    if (grant) Duskel::AddItem(item, amount);
  };
  switch (stop) {
    case 0: pay(DuskelItemIds::Skip); return _skipSprite;
    case 1: pay(DuskelItemIds::Hint); return _hintSprite;
    case 2: pay(DuskelItemIds::Brainpoint); return _vuzedSprite;
    default: return _hintSprite;
  }
}

void SlotScreenController::OnPrizeGained(int amount) {
  SetText(_titleText, "GrandPrizeCongrats", kGrandPrize);
  if (_playButton) _playButton->Owner().SetActive(false);
  View().CloseNoThanksButton();
  const PictureRef picture = GrantPrize(amount);
  for (const Handle<Image>& image : _prizeImage) {
    if (image) image->art = picture;
  }
  View().OpenPrizePopup(amount);
  CloseAfterPrize();
}

// A win is decided before the reels turn, so leaving in mid-spin is paid too; leaving during the
// lever's delay is not, as no stops are drawn yet.
void SlotScreenController::Close() {
  // Leaving while the lights flash still pays what the reels have shown.
  if (!IsClosed() && GambleController && GambleController->IsSucceeded() && !prizeGranted) {
    // The amount is the one the machine raises, and the flag set in this call keeps a PrizeGained
    // that still arrives from paying again.
    GrantPrize(SlotMachineController::kPrizeAmount);
  }
  GambleScreenController::Close();
}

}  // namespace quorbit
