/*
 * Runs two parts of the gameplay screen's hint offer. The panel controller keeps its panel in the
 * screen history while enabled and closes it when the back key names that panel. The side button
 * follows the game manager's events: SetUp starts a delay, Draw rolls the chance, ShowButton
 * slides the button in and drains its ring, and Stop kills both sequences and puts the button
 * back. A stored flag for each level that had an offer keeps the next level from having one too.
 */
#include "game/screens/gameplay/hint_side_button.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/motion/tweens.h"
#include "game/flow/game_manager.h"
#include "game/screens/navigation/ui_manager.h"
#include "game/screens/navigation/ui_names.h"
#include "game/startup/app_constants.h"
#include "game/startup/init.h"

namespace quorbit {
namespace {

constexpr float kOfferDelay = 10;
constexpr int kChancePercent = 25;  // A draw of 0 to 99 at most this: 26 in 100.
constexpr float kSlideSeconds = 0.5f;
constexpr int kShownSeconds = 10;
constexpr float kDrainStep = 0.1f;
constexpr float kRefillDelay = 1;

std::string OfferedFlag(int level) { return std::string(AppConstants::PlayerPrefKeyExtraHint) + std::to_string(level); }

}  // namespace

void HintPanelController::Describe(Type<HintPanelController>& type) {
  type.Field("hintPanel", &HintPanelController::hintPanel)
      .Field("playSoundTransition", &HintPanelController::playSoundTransition)
      .Field("hintPopup", &HintPanelController::hintPopup)
      .Handler("Close", &HintPanelController::Close);
}

void HintPanelController::OnEnable() {
  UIManager::Instance()->History.PushUI(std::string(UINames::HintPanel));
  UIManager::BackButtonClicked().Subscribe(this, &HintPanelController::OnBackButtonClicked);
}

void HintPanelController::OnDisable() {
  UIManager::BackButtonClicked().Unsubscribe(this, &HintPanelController::OnBackButtonClicked);
  // The manager may already be gone when the panel is disabled, so it is looked up only while it
  // exists.
  if (UIManager::IsCreated()) UIManager::Instance()->History.TryPopUI(std::string(UINames::HintPanel));
}

void HintPanelController::OnBackButtonClicked(const std::string& ui) {
  if (ui == UINames::HintPanel) Close();
}

void HintPanelController::Close() {
  if (hintPanel) hintPanel->SetActive(false);
  if (playSoundTransition) playSoundTransition->PlaySet();
  if (hintPopup) hintPopup->HintClose();
}

void HintRewardSideButtonControls::Describe(Type<HintRewardSideButtonControls>& type) {
  type.Field("rewardButton", &HintRewardSideButtonControls::rewardButton)
      .Field("bg", &HintRewardSideButtonControls::bg)
      .Field("button", &HintRewardSideButtonControls::button)
      .Handler("SetUp", &HintRewardSideButtonControls::SetUp)
      .Handler("Stop", &HintRewardSideButtonControls::Stop)
      .Handler("ShowButton", &HintRewardSideButtonControls::ShowButton);
}

void HintRewardSideButtonControls::OnCreate() {
  if (!rewardButton) return;
  closePosX = rewardButton->position.x;
  // The position found at creation is the closed one, and the open one lies a button's width lower
  // on x: closed at 600 with a width of 200 opens at 400.
  openPosX = closePosX - rewardButton->LocalRect().Size().x;
}

void HintRewardSideButtonControls::OnEnable() {
  GameManager::HintRewardButtonEvent().Subscribe(this, &HintRewardSideButtonControls::SetUp);
  GameManager::HintRewardButtonStopEvent().Subscribe(this, &HintRewardSideButtonControls::Stop);
}

void HintRewardSideButtonControls::OnDisable() {
  GameManager::HintRewardButtonEvent().Unsubscribe(this, &HintRewardSideButtonControls::SetUp);
  GameManager::HintRewardButtonStopEvent().Unsubscribe(this, &HintRewardSideButtonControls::Stop);
}

void HintRewardSideButtonControls::SetUp() {
  const Handle<AppConfig>& config = Init::Instance()->Config;
  if (!config || !config->doubleHintEnabled) return;
  // An earlier wait is dropped first, so repeated events restart the delay instead of stacking up
  // draws.
  seqTimer.Kill();
  seqTimer = Sequence(*this);
  seqTimer.AppendInterval(kOfferDelay).AppendCallback([this] { Draw(); });
  // The wait runs on unscaled time, so slowing the game's clock does not stretch it.
  seqTimer.SetUnscaled();
  seqTimer.Play();
}

// The runtime's chance decides, as it does everywhere else.
void HintRewardSideButtonControls::Draw() {
  const bool lucky = The<Random>().Range(0, 100) <= kChancePercent;
  // The state is read after the delay, so a game that has left Playing in the meantime gets no
  // offer.
  if (lucky && GameManager::Instance()->State() == GameState::Playing) ShowButton();
}

void HintRewardSideButtonControls::ShowButton() {
  if (button) button->interactable = true;
  Preferences& preferences = The<Preferences>();
  const int level = GameManager::User().LevelIndex;
  // The flag is written only when the button does slide in. Offered on level 7, it is refused on
  // 8; as 8 then leaves no flag, 9 may have it again.
  if (preferences.GetInt(OfferedFlag(level - 1), 0) == 1) return;
  preferences.SetInt(OfferedFlag(level), 1);
  Slide(openPosX, kSlideSeconds);
  seqImage.Kill();
  seqImage = Sequence(*this);
  // Ten ticks, a second apart, take a tenth of the ring each, so a ring that starts full at 1 is
  // empty when the button slides out.
  for (int second = 0; second < kShownSeconds; ++second) {
    seqImage.AppendInterval(1).AppendCallback([this] {
      if (bg) bg->SetFillAmount(bg->fillAmount - kDrainStep);
    });
  }
  seqImage.AppendCallback([this] {
    Slide(closePosX, kSlideSeconds);
    // The refill comes after 1 second, later than the end of the 0.5 second slide, so the ring is
    // not seen jumping back to full.
    After(kRefillDelay, [this] {
      if (bg) bg->SetFillAmount(1);
    });
  });
  seqImage.SetUnscaled();
  seqImage.Play();
}

void HintRewardSideButtonControls::HideButton(float interval) { Slide(closePosX, interval); }

void HintRewardSideButtonControls::Stop() {
  // Success is the one state in which stopping also blocks taps; ShowButton allows them again.
  if (button && GameManager::Instance()->State() == GameState::Success) button->interactable = false;
  if (rewardButton) rewardButton->position.x = closePosX;
  seqTimer.Kill();
  seqImage.Kill();
  if (bg) bg->SetFillAmount(1);
}

void HintRewardSideButtonControls::Slide(float x, float seconds) {
  if (!rewardButton) return;
  // Only x moves, as y is taken from where the button stands now. The goal is rounded to a whole
  // unit: 412.6 becomes 413.
  const Vec2 to{std::round(x), rewardButton->position.y};
  Tween slide = TweenTo(*rewardButton, rewardButton->position, to, seconds);
  slide.Play();
}

}  // namespace quorbit
