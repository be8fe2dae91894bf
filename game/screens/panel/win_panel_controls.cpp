/*
 * Drives the level-complete panel from set-up to departure. OnCreate, OnEnable and OnStart prepare
 * texts, buttons, subscriptions and the top area; a claim then goes through WatchRewardedAds, and
 * its success runs RewardSequence, which pays brain points into the inventory after a short delay
 * and raises the next claim. The count of settled claims ties these together: it goes into the
 * analytics and decides whether the wheel comes back and when the claim is closed. NextLevel and
 * Home are the two ways out, both guarded by hasLeft so that the panel leaves once, and both end
 * in Leave.
 */
#include "game/screens/panel/win_panel_controls.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/motion/transition.h"
#include "engine/text/localization.h"
#include "game/ads/ad_manager.h"
#include "game/analytics/game_events.h"
#include "game/flow/game_manager.h"
#include "game/flow/popup_manager.h"
#include "game/screens/navigation/ui_manager.h"
#include "game/screens/navigation/ui_names.h"
#include "game/screens/panel/win_panel_wheel_controls.h"
#include "game/screens/vibration/vibration.h"
#include "game/startup/app_manager.h"
#include "game/startup/audio/audio_manager.h"
#include "game/startup/catalog/asset_catalog_extensions.h"
#include "game/startup/init.h"
#include "game/startup/utilities/helpers.h"
#include "game/startup/utilities/utility_extensions.h"
#include "sdk/ads/halvane.h"
#include "sdk/analytics/firebase_analytics_service.h"
#include "sdk/analytics/kestrune.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/inventory/duskel_item_ids.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;
using OrteliaGames::HalvaneModule::Halvane;

// The first claim is worth 25 points and a second 50 when no wheel decides the amount;
// RewardSequence switches from one to the other.
constexpr int kFirstClaim = 25;
constexpr int kSecondClaim = 50;
constexpr int kFirstClaimLimit = 1;
// Seconds from a claim. The grant must come before the settling, since settling raises the amount
// for the next claim.
constexpr double kGrantDelay = 0.25;
constexpr double kClaimSettled = 3.5;
constexpr double kRateButtonsHidden = 0.2;
constexpr double kTotalCountUp = 2.5;
constexpr float kReleaseDelay = 3;
constexpr float kGreyedOut = 0.5f;
// The random next-button delay: 0, 2, 4 or 6 seconds.
constexpr int kRandomDelaySteps = 4;
constexpr double kRandomDelayStep = 2;
// A player who has opened no later level sees no win-panel interstitial, where that is switched on.
constexpr int kLastLevelWithoutInterstitial = 5;
// The languages whose texts fit the older button set better.
constexpr std::array<std::string_view, 5> kOldButtonLanguages = {"Arabic", "Japanese", "Korean", "Taiwanese", "Hebrew"};
constexpr std::string_view kSolvedKey = "LevelSolved";
constexpr std::string_view kCollectingSound = "vuzed_point_collecting";
constexpr std::string_view kAmountSound = "vuzed_point";

void SendWithSnapShot(std::string_view event) { SendToFirebase(event, GameManager::Instance()->GetProfileSnapShot()); }

void Trigger(const Handle<Animator>& animator, std::string_view trigger) {
  if (animator) animator->SetTrigger(std::string(trigger));
}

void SetActive(const Handle<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void PlayTransitions(const Handle<SceneObject>& set) {
  if (set) Transition::PlayAll(*set);
}

const AppConfig* Config() { return Init::Instance()->Config.Get(); }

}  // namespace

void WinPanelControls::Describe(Type<WinPanelControls>& type) {
  // SetTicketStatus is also started and cancelled by its name, in OnEnable and OnDisable, so those
  // strings must change together with the one registered here.
  type.Field("thumbsUpButton", &WinPanelControls::thumbsUpButton)
      .Field("thumbsDownButton", &WinPanelControls::thumbsDownButton)
      .Field("levelUpText", &WinPanelControls::levelUpText)
      .Field("levelTitleText", &WinPanelControls::levelTitleText)
      .Field("NextButton", &WinPanelControls::NextButton)
      .Field("nextButton", &WinPanelControls::nextButton)
      .Field("brainFlowObject", &WinPanelControls::brainFlowObject)
      .Field("vuzedPointAnimObject", &WinPanelControls::vuzedPointAnimObject)
      .Field("coinText", &WinPanelControls::coinText)
      .Field("dampingText", &WinPanelControls::dampingText)
      .Field("popupText", &WinPanelControls::popupText)
      .Field("claimImage", &WinPanelControls::claimImage)
      .Field("claimButton", &WinPanelControls::claimButton)
      .Field("winPanelWheelControls", &WinPanelControls::winPanelWheelControls)
      .Field("wheel", &WinPanelControls::wheel)
      .Field("pin", &WinPanelControls::pin)
      .Field("questionMark", &WinPanelControls::questionMark)
      .Field("wheelImage", &WinPanelControls::wheelImage)
      .Field("pinImage", &WinPanelControls::pinImage)
      .Field("starAnimation", &WinPanelControls::starAnimation)
      .Field("nextAndAdsButtonTransitions", &WinPanelControls::nextAndAdsButtonTransitions)
      .Field("panelsPosCahange", &WinPanelControls::panelsPosCahange)
      .Field("panelsPosRecycling", &WinPanelControls::panelsPosRecycling)
      .Field("midVuzedAnimObject", &WinPanelControls::midVuzedAnimObject)
      .Field("rewardedIcons", &WinPanelControls::rewardedIcons)
      .Field("freeRVBadges", &WinPanelControls::freeRVBadges)
      .Field("bottomButtonPanel", &WinPanelControls::bottomButtonPanel)
      .Field("ticketSprite", &WinPanelControls::ticketSprite)
      .Field("playSprite", &WinPanelControls::playSprite)
      .Field("oldButtons", &WinPanelControls::oldButtons)
      .Field("newButtons", &WinPanelControls::newButtons)
      .Field("complimentCosmeticPanels", &WinPanelControls::complimentCosmeticPanels)
      .Field("cosmeticGift", &WinPanelControls::cosmeticGift)
      .Field("giftTick", &WinPanelControls::giftTick)
      .Field("keyRewardedPanels", &WinPanelControls::keyRewardedPanels)
      .Field("keyRewardedEvent", &WinPanelControls::keyRewardedEvent)
      .Field("keyRewardedText", &WinPanelControls::keyRewardedText)
      .Field("cosmeticGiftCard", &WinPanelControls::cosmeticGiftCard)
      .Field("keyRewardedCard", &WinPanelControls::keyRewardedCard)
      // The top area.
      .Field("surveyPanel", &WinPanelControls::surveyPanel)
      .Field("questionText", &WinPanelControls::questionText)
      .Field("answerTexts", &WinPanelControls::answerTexts)
      .Field("valueTexts", &WinPanelControls::valueTexts)
      .Field("resultAnswerTexts", &WinPanelControls::resultAnswerTexts)
      .Field("resultImages", &WinPanelControls::resultImages)
      .Field("insCounter", &WinPanelControls::insCounter)
      .Field("instagramCounter", &WinPanelControls::instagramCounter)
      .Field("timeDoneTransition", &WinPanelControls::timeDoneTransition)
      .Field("topImagePanel", &WinPanelControls::topImagePanel)
      .Field("backCard", &WinPanelControls::backCard)
      .Field("frontCards", &WinPanelControls::frontCards)
      .Field("crossPromoSmallPanel", &WinPanelControls::crossPromoSmallPanel)
      .Field("crossPromoHighPanel", &WinPanelControls::crossPromoHighPanel)
      .Field("crossPromoSmall", &WinPanelControls::crossPromoSmall)
      .Field("crossPromoHigh", &WinPanelControls::crossPromoHigh)
      .Field("gameTitle", &WinPanelControls::gameTitle)
      .Field("gameIdText", &WinPanelControls::gameIdText)
      .Field("promoPlayButton", &WinPanelControls::promoPlayButton)
      .Field("promoPlayButtonSprite", &WinPanelControls::promoPlayButtonSprite)
      .Field("crossPromoMessageText", &WinPanelControls::crossPromoMessageText)
      .Field("crossPromoMessageTextLast", &WinPanelControls::crossPromoMessageTextLast)
      .Field("moveableElements", &WinPanelControls::moveableElements)
      .Handler("SurveySelectAnswer", &WinPanelControls::SurveySelectAnswer)
      .Handler("SurveyTimeDone", &WinPanelControls::SurveyTimeDone)
      .Handler("CosmeticComplimentGiftRewarded", &WinPanelControls::CosmeticComplimentGiftRewarded)
      .Handler("ComplimentKeyRewarded", &WinPanelControls::ComplimentKeyRewarded)
      .Handler("NextLevel", &WinPanelControls::NextLevel)
      .Handler("Home", &WinPanelControls::Home)
      .Handler("WatchRewardedAds", &WinPanelControls::WatchRewardedAds)
      .Handler("ThumbsUp", &WinPanelControls::ThumbsUp)
      .Handler("ThumbsDown", &WinPanelControls::ThumbsDown)
      .Handler("SetTicketStatus", &WinPanelControls::SetTicketStatus)
      .Handler("EnableNextButtons", &WinPanelControls::EnableNextButtons);
}

// --- Life cycle ---

void WinPanelControls::OnCreate() {
  // A panel that is not the singleton's instance stops after this and leaves the stored MREC flag
  // for the one that is.
  SceneSingleton::OnCreate();
  if (!IsTheInstance()) return;
  Preferences& preferences = The<Preferences>();
  // Read once and cleared, so a stored 1 counts for this panel and not for the next.
  willShowMREC = preferences.GetInt(AdManager::kWillShowMrecKey, 0);
  if (willShowMREC == 1) preferences.SetInt(AdManager::kWillShowMrecKey, 0);
  CheckLanguage();
  SetClaimButtonText(vuzedClaimCount);
  isWatchedRewarded = false;
  rewardedAdWatchCount = 0;
  rewardedAdWatchLimit = kFirstClaimLimit;
}

void WinPanelControls::OnEnable() {
  The<Localization>().changed.Subscribe(this, &WinPanelControls::CheckLanguage);
  // A lambda cannot be named again for a single Unsubscribe, which is why OnDisable uses
  // UnsubscribeAll for this event.
  Halvane::RewardedVideo().Shown.Subscribe(this, [this](auto) { HalvaneOnRewardedVideoShown(); });
  vuzedClaimCount = kFirstClaim;
  SetVuzedPointText(kFirstClaim);
  SetFreeWpClaimStatus();
  // Runs at once and then each second, so the icons follow tickets that are gained or spent while
  // the panel is open.
  InvokeRepeating("SetTicketStatus", 0, 1);
}

void WinPanelControls::OnStart() {
  // A survey in the top area leaves no room for our other games or an MREC.
  if (!IsOpenSurveyPanel()) CrossPromoPanelsUpdate();
  // After some levels a cosmetic, or else keys, are offered in place of the claim.
  if (!IsOpenComplimentCosmetic()) IsOpenRewardedKey();
  if (std::ranges::find(kOldButtonLanguages, The<Localization>().CurrentLanguage()) == kOldButtonLanguages.end()) {
    return;
  }
  for (const Handle<SceneObject>& button : oldButtons) SetActive(button, true);
  for (const Handle<SceneObject>& button : newButtons) SetActive(button, false);
}

void WinPanelControls::OnDisable() {
  The<Localization>().changed.Unsubscribe(this, &WinPanelControls::CheckLanguage);
  Halvane::RewardedVideo().Shown.UnsubscribeAll(this);
  if (AdManager::IsCreated()) AdManager::Instance()->HideMRECAd();
  CancelInvoke("SetTicketStatus");
}

// Runs at creation and at each language change. The old Thai-font state goes in and the new one
// comes out, so the field must keep the last result. The two button sets are opposites: one is
// shown and the other hidden.
void WinPanelControls::CheckLanguage() {
  isThaiFontEnabled = UtilityExtensions::OrganiseTextViewByLang(isThaiFontEnabled, Owner());
  const bool old =
      std::ranges::find(kOldButtonLanguages, The<Localization>().CurrentLanguage()) != kOldButtonLanguages.end();
  for (const Handle<SceneObject>& button : oldButtons) SetActive(button, old);
  for (const Handle<SceneObject>& button : newButtons) SetActive(button, !old);
}

// --- The game manager's set-up ---

void WinPanelControls::SetLevelUpText(const std::string& text) {
  if (!levelUpText) return;
  levelUpText->text = text;
  AppManager::Instance()->CheckAndFixRTL(*levelUpText, text);
}

// UpdateState picks the layout from the level number. Wheel, pin and question mark come and go
// together, and a state that is neither NORMAL nor WITHWHEELS plays no position transition.
void WinPanelControls::ArrangeUIAccordingToWinPanelState(int levelNo) {
  const WinPanelState state = winPanelStateControl.UpdateState(levelNo);
  const bool withWheel = state == WinPanelState::WITHWHEELS;
  SetActive(wheel, withWheel);
  SetActive(pin, withWheel);
  SetActive(questionMark, withWheel);
  if (state == WinPanelState::NORMAL) PlayTransitions(panelsPosRecycling);
  if (withWheel) PlayTransitions(panelsPosCahange);
  if (levelTitleText) {
    // The level just played: the last level passes the number below it, so the game manager's own is preferred.
    const int level = GameManager::IsCreated() && GameManager::Instance()->ActiveLevel.LN > 0
                          ? GameManager::Instance()->ActiveLevel.LN
                          : levelNo;
    const std::string title = Format(The<Localization>().Translate(kSolvedKey, "Level {0}"), level);
    levelTitleText->text = title;
    AppManager::Instance()->CheckAndFixRTL(*levelTitleText, title);
  }
}

// Also refreshes isFreeWPClaimUsed from the preferences on each call, so a claim spent by a
// compliment gift counts at once. Without a config, or with the feature off, there is no free
// claim.
bool WinPanelControls::FreeClaimPending() {
  isFreeWPClaimUsed = The<Preferences>().GetInt(kFreeClaimKey, 0) != 0;
  const AppConfig* config = Config();
  return config && config->freeWPClaimEnabled && !isFreeWPClaimUsed;
}

// While the free claim waits, this changes nothing: SetFreeWpClaimStatus keeps the whole bottom
// panel hidden. Otherwise the next button is hidden and comes back after the delay.
void WinPanelControls::EnableButtons() {
  if (FreeClaimPending()) return;
  SetActive(NextButton, false);
  const AppConfig* config = Config();
  double delay = config ? config->ButtonDelaySeconds() : 0;
  // Replaces the configured delay and does not add to it. A draw of 3 gives 2 * 3 = 6 seconds, the
  // longest wait.
  if (config && config->randomNextButtonDelay) delay = kRandomDelayStep * The<Random>().Range(0, kRandomDelaySteps);
  const Handle<WinPanelControls> self = this;
  StartTask(Helpers::DelayedRoutine(delay, [self] {
    if (self) self->EnableNextButtons();
  }));
}

void WinPanelControls::EnableNextButtons() {
  if (!NextButton) return;
  NextButton->SetActive(true);
  PlayTransitions(nextAndAdsButtonTransitions);
}

// Remembers the number as well as showing it, as the next count starts from it.
void WinPanelControls::SetVuzedPointText(int brain) {
  shownVuzedPoints = brain;
  if (coinText) coinText->text = Format("{0}", brain);
}

void WinPanelControls::SetVuzedPointTextWithAnimation(int brain) {
  // Two counts at once would write different numbers into the same text, so a running one is
  // stopped first.
  StopTasks("count");
  StartTask(CountUp(shownVuzedPoints, brain), "count");
}

// Runs on game time, unlike the opening show. From 25 to 125, 1.25 of the 2.5 seconds gives 25 +
// 100 * 0.5 = 75. The cast drops fractions, and the last call shows the exact total and stores it.
Task WinPanelControls::CountUp(int from, int to) {
  for (double elapsed = 0; elapsed < kTotalCountUp; elapsed += The<Clock>().PreciseDeltaTime()) {
    // The digits roll on their way, and settle on the total.
    if (coinText) coinText->text = Format("{0}", from + static_cast<int>((to - from) * (elapsed / kTotalCountUp)));
    co_await NextFrame();
  }
  SetVuzedPointText(to);
}

void WinPanelControls::ShowRateButtons(bool show) {
  if (show) return;
  SetActive(thumbsUpButton, false);
  SetActive(thumbsDownButton, false);
}

// --- Claims ---

void WinPanelControls::SetClaimButtonText(int vuzedPoint) {
  const std::string amount = Format("+{0}", vuzedPoint);
  if (dampingText) dampingText->text = amount;
  if (popupText) popupText->text = amount;
}

void WinPanelControls::SetTicketStatus() {
  const PictureRef& icon = Duskel::HasItem(DuskelItemIds::Ticket) ? ticketSprite : playSprite;
  for (const Handle<Image>& image : rewardedIcons) {
    if (image) image->art = icon;
  }
}

// Turns the panel between its two faces. While the free claim waits, the bottom buttons and ad
// icons are hidden and the free badges shown; once it is spent, the reverse. The ticket icons are
// refreshed first because they are needed even when the feature is off and the rest is passed
// over. Both claim paths call this before and after they spend the free claim.
void WinPanelControls::SetFreeWpClaimStatus() {
  SetTicketStatus();
  const AppConfig* config = Config();
  if (!config || !config->freeWPClaimEnabled) return;
  isFreeWPClaimUsed = The<Preferences>().GetInt(kFreeClaimKey, 0) != 0;
  SetActive(bottomButtonPanel, isFreeWPClaimUsed);
  EnableButtons();
  for (const Handle<Image>& icon : rewardedIcons) {
    if (icon) icon->Owner().SetActive(isFreeWPClaimUsed);
  }
  for (const Handle<SceneObject>& badge : freeRVBadges) SetActive(badge, !isFreeWPClaimUsed);
}

// The amount is worked out afresh on each call, so payment and popup text agree only if neither
// the wheel's total nor vuzedClaimCount changes between them.
int WinPanelControls::GetCalculatedVuzedPoints() const {
  if (State() == WinPanelState::WITHWHEELS && winPanelWheelControls) return winPanelWheelControls->totalVuzedPoint;
  return vuzedClaimCount;
}

void WinPanelControls::UpdateVuzedPoints() { Duskel::AddItem(DuskelItemIds::Brainpoint, GetCalculatedVuzedPoints()); }

void WinPanelControls::SetNextInteractable(bool interactable) {
  if (nextButton) nextButton->interactable = interactable;
}

// A free claim goes straight to RewardSequence without an ad. Otherwise a ticket will do even with
// no connection; without one, the player must be online with an ad loaded, or the tap ends with no
// event sent. The ad's answer comes back through succeeded or failed.
void WinPanelControls::WatchRewardedAds() {
  SetFreeWpClaimStatus();
  SetNextInteractable(false);
  if (FreeClaimPending()) {
    WinPanelEventManager::SendRewardedClickEvents(rewardedAdWatchCount, winPanelStateControl);
    The<Preferences>().SetInt(kFreeClaimKey, 1);
    SetFreeWpClaimStatus();
    RewardSequence(false);
    SetNextInteractable(true);
    return;
  }
  const bool canWatch =
      Duskel::HasItem(DuskelItemIds::Ticket) ||
      (GameManager::IsInternetConnection() && GameManager::IsRewardedLoaded(std::string(kRewardedFrom)));
  SetNextInteractable(true);
  if (!canWatch) return;
  // The event and the tag use the count of settled claims, so the first ad is number 0 here; the
  // completion events are sent after the count has gone up.
  WinPanelEventManager::SendRewardedClickEvents(rewardedAdWatchCount, winPanelStateControl);
  const std::string tag = WinPanelEventManager::GetAdmostEventName(rewardedAdWatchCount, winPanelStateControl);
  // One answer for each request, however the ad reports.
  const auto answered = std::make_shared<bool>(false);
  const Handle<WinPanelControls> self = this;
  const auto succeeded = [self, answered] {
    // The handle is tested first: a panel that is gone takes no answer and starts no reward
    // sequence.
    if (!self || std::exchange(*answered, true)) return;
    self->awaitingRewardedShow = false;
    self->SetFreeWpClaimStatus();
    self->RewardSequence(true);
  };
  const auto failed = [self, answered] {
    if (!self || std::exchange(*answered, true)) return;
    self->awaitingRewardedShow = false;
    self->SetFreeWpClaimStatus();
    SendWithSnapShot(AppConstants::FIRRewardedShow);
    SendWithSnapShot(AppConstants::FIRRewardedFailed);
  };
  // Set before the request, as Shown may arrive while ShowRewardedVideo is still running.
  awaitingRewardedShow = true;
  AdManager::Instance()->ShowRewardedVideo(std::string(kRewardedFrom), succeeded, failed, tag);
}

// The flag picks out the ad that this claim asked for, and taking it down at once means one show
// event per request. Compliment ads do not set it and report their shows in ClaimCompliment.
void WinPanelControls::HalvaneOnRewardedVideoShown() {
  if (!std::exchange(awaitingRewardedShow, false)) return;
  WinPanelEventManager::SendRewardedShowEvents(rewardedAdWatchCount, winPanelStateControl);
}

// The wheel is stopped at once, the points are paid after 0.25 seconds, and the claim settles
// after 3.5. The argument is false for the free claim, which then sends no completion events,
// though the count and the next amount move on just the same.
void WinPanelControls::RewardSequence(bool rewarded) {
  const Handle<WinPanelControls> self = this;
  if (winPanelWheelControls) {
    winPanelWheelControls->WinPanelWheelStopped([self] {
      if (self && self->popupText) self->popupText->text = Format("+ {0}", self->GetCalculatedVuzedPoints());
    });
  }
  Trigger(midVuzedAnimObject, "backToIdle");
  After(kGrantDelay, [self] {
    self->PlayRewardTransition();
    self->UpdateVuzedPoints();
    if (GameManager::IsCreated()) GameManager::Instance()->UpdateUIText();
  });
  After(kClaimSettled, [self, rewarded] {
    if (self->brainFlowObject) self->brainFlowObject->Owner().SetActive(false);
    // Raised before the events, so the first completed ad is reported as number 1.
    ++self->rewardedAdWatchCount;
    if (rewarded) {
      WinPanelEventManager::SendAnalyticsEvents(self->rewardedAdWatchCount, self->winPanelStateControl);
      WinPanelEventManager::SendRewardedCompleteEvents(self->rewardedAdWatchCount, self->winPanelStateControl);
    }
    // Must follow the payment: raised sooner, the first claim would pay 50 in place of 25 on a
    // panel without a wheel.
    self->vuzedClaimCount = kSecondClaim;
    self->SetClaimButtonText(kSecondClaim);
    Trigger(self->midVuzedAnimObject, "hopMidVuzed");
  });
  // Set for the free claim too; NextLevel then shows no interstitial.
  isWatchedRewarded = true;
  // The count still holds the claims settled before this one: the first claim tests 0 >= 1 and
  // leaves the button live, the second tests 1 >= 1 and greys it out.
  if (rewardedAdWatchCount >= rewardedAdWatchLimit) GreyOutClaim();
}

void WinPanelControls::PlayRewardTransition() {
  if (!brainFlowObject) return;
  brainFlowObject->Owner().SetActive(true);
  brainFlowObject->SetTrigger("flow");
}

void WinPanelControls::GreyOutClaim() {
  if (claimImage) claimImage->alpha = kGreyedOut;
  const Color faded(1, 1, 1, kGreyedOut);
  if (wheelImage) wheelImage->tint = faded;
  if (pinImage) pinImage->tint = faded;
  if (claimButton) claimButton->interactable = false;
}

// --- The brain-point animation ---

void WinPanelControls::VuzedAnimationStarted() {
  SetActive(starAnimation, true);
  AudioManager::Instance()->PlaySFX(std::string(kCollectingSound));
}

// Counts to the inventory's total, so the points must have been added before this event comes, or
// the number would stop short.
void WinPanelControls::FirstVuzedAnimationReached() {
  SetVuzedPointTextWithAnimation(Duskel::GetOwnedQuantity(DuskelItemIds::Brainpoint));
}

void WinPanelControls::VuzedAmountPopupAnimationStarted() {
  AudioManager::Instance()->PlaySFX(std::string(kAmountSound));
}

// The count goes up 3.5 seconds after a claim, so the wheel comes back only if the animation ends
// before that.
void WinPanelControls::VuzedAnimationFinished() {
  SetActive(starAnimation, false);
  // Only the first claim's animation brings the wheel back for a second.
  if (rewardedAdWatchCount == 0 && winPanelWheelControls) winPanelWheelControls->WinPanelWheelRotating();
  Trigger(vuzedPointAnimObject, "vuzedPointScale");
}

// --- Leaving ---

void WinPanelControls::NextLevel() {
  Vibration::Vibrate(VibrationTypes::ImpactLight);
  if (winPanelWheelControls) winPanelWheelControls->WinPanelWheelStopped();
  AudioManager::Instance()->StopSFX(false);
  // Wheel and sound stop on each tap, but a tap during the wait for an ad, or after leaving, goes
  // no further.
  if (waitingForInterstitial || hasLeft) return;
  const AppConfig* config = Config();
  // One of these being true is enough to go straight on. The missing config is tested first
  // because later tests read it. OpenedLevel 5 still counts as an early level; 6 does not.
  const bool noInterstitial =
      !config || !config->InterstitialAfterWinEnabled || isWatchedRewarded ||
      (config->InterstitialFirstLevelsDisabled && GameManager::User().OpenedLevel <= kLastLevelWithoutInterstitial) ||
      !AdManager::Instance()->IsInterstitialReady() || !UtilityExtensions::IsHaveInternetConnection();
  if (noInterstitial) return OnNextLevel();
  // The ad manager's cap may keep the ad back, and then only PassInterstitial comes: any of the three goes on once.
  ListenForInterstitial(true);
  // Comes after listening starts, since the answer may arrive during this call.
  GameManager::Instance()->ShowInterstitial(std::string(AppConstants::WinPanelInterstitial));
}

// The flag and the three subscriptions change together, so a call with true needs one with false
// later; OnInterstitialClosedAction and Home make it.
void WinPanelControls::ListenForInterstitial(bool listen) {
  waitingForInterstitial = listen;
  auto& interstitial = Halvane::Interstitial();
  AdManager& ads = *AdManager::Instance();
  if (listen) {
    interstitial.Closed.Subscribe(this, &WinPanelControls::OnInterstitialClosed);
    interstitial.FailedToShow.Subscribe(this, &WinPanelControls::OnInterstitialClosedAction);
    ads.PassInterstitial.Subscribe(this, &WinPanelControls::OnInterstitialClosedAction);
  } else {
    interstitial.Closed.Unsubscribe(this, &WinPanelControls::OnInterstitialClosed);
    interstitial.FailedToShow.Unsubscribe(this, &WinPanelControls::OnInterstitialClosedAction);
    ads.PassInterstitial.Unsubscribe(this, &WinPanelControls::OnInterstitialClosedAction);
  }
}

// Listening ends before OnNextLevel, so a second signal for the same ad finds the flag down and
// does nothing.
void WinPanelControls::OnInterstitialClosedAction() {
  if (!waitingForInterstitial) return;
  ListenForInterstitial(false);
  OnNextLevel();
}

// Home sets the same flag, so whichever way out comes first is the only one taken.
void WinPanelControls::OnNextLevel() {
  if (std::exchange(hasLeft, true)) return;
  UIManager::Instance()->History.TryPopUI(std::string(UINames::SuccessUI));
  PopupManager::Instance()->ClearPopups();
  GameManager& game = *GameManager::Instance();
  game.SetIsPopupActive(false);
  AudioManager::Instance()->StopSFX(false);
  game.NextLevel();
  Leave();
}

void WinPanelControls::Home() {
  if (std::exchange(hasLeft, true)) return;
  // The flag above already stops a late OnNextLevel; dropping the listeners also keeps the ad's
  // events from reaching a panel on its way out.
  if (waitingForInterstitial) ListenForInterstitial(false);
  UIManager::Instance()->History.TryPopUI(std::string(UINames::SuccessUI));
  if (winPanelWheelControls) winPanelWheelControls->WinPanelWheelStopped();
  AudioManager::Instance()->StopSFX(false);
  Leave();
  GameManager::Instance()->SetState(GameState::Map);
}

// Hidden at once and given back to the catalog later. The next panel may come before then, so this one stops being
// the panel now.
void WinPanelControls::Leave() {
  SetIsCreated(false);
  Owner().SetActive(false);
  AssetCatalogExtensions::DisableAndReleaseWithDelay(&Owner(), 0, kReleaseDelay);
}

// The vote is sent at once and both buttons go 0.2 seconds later, whichever was pressed.
void WinPanelControls::ThumbsUp() {
  GameManager::Instance()->SendThumbUpEvent();
  const Handle<WinPanelControls> self = this;
  After(kRateButtonsHidden, [self] { self->ShowRateButtons(false); });
}

void WinPanelControls::ThumbsDown() {
  GameManager::Instance()->SendThumbDownEvent();
  const Handle<WinPanelControls> self = this;
  After(kRateButtonsHidden, [self] { self->ShowRateButtons(false); });
}

}  // namespace quorbit
