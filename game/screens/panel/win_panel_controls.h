#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/motion/animator.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/features/cosmetics/cosmetic_item.h"
#include "game/features/promo/cross_promo_card_with_sprite.h"
#include "game/screens/panel/win_panel_event_manager.h"
#include "game/screens/panel/win_panel_state.h"
#include "game/startup/scene_singletons.h"

namespace quorbit {

class WinPanelWheelControls;

// The level-complete panel: the level's compliment, the player's brain points, a claim that grants brain points (a
// first claim of 25, then a second of 50, each for a rewarded ad, or the very first of an installation free), and the
// next button that hands the game back to the game manager. Every few levels a wheel multiplies the claim.
//
// The game manager makes the panel and then calls, in this order: SetLevelUpText, latestLevel,
// ArrangeUIAccordingToWinPanelState, EnableButtons, SetVuzedPointText and, for a level already rated, ShowRateButtons.
class WinPanelControls : public SceneSingleton<WinPanelControls> {
 public:
  static constexpr std::string_view kFreeClaimKey = "freeWPClaimCount";
  static constexpr std::string_view kRewardedFrom = "WinPanel";

  static void Describe(Type<WinPanelControls>& type);

  // The game manager's set-up.
  void SetLevelUpText(const std::string& text);
  void ArrangeUIAccordingToWinPanelState(int levelNo);
  // Shows the next button after the configured delay, unless the free claim is still to be taken.
  void EnableButtons();
  void SetVuzedPointText(int brain);
  // False hides both thumbs; true leaves them.
  void ShowRateButtons(bool show);

  // The buttons.
  void NextLevel();
  void Home();
  void WatchRewardedAds();
  void ThumbsUp();
  void ThumbsDown();

  void EnableNextButtons();
  void SetTicketStatus();
  void SetFreeWpClaimStatus();
  void SetClaimButtonText(int vuzedPoint);
  // What a claim pays now: the wheel's total in wheel mode, else the plain amount.
  int GetCalculatedVuzedPoints() const;
  void UpdateVuzedPoints();

  // The brain-point animation's events (WinPanelVuzedPointAnimationControl).
  void VuzedAnimationStarted();
  void FirstVuzedAnimationReached();
  void VuzedAmountPopupAnimationStarted();
  void VuzedAnimationFinished();
  // The rewarded ad of a claim has started.
  void HalvaneOnRewardedVideoShown();

  WinPanelState State() const { return winPanelStateControl.State(); }
  int RewardedAdWatchCount() const { return rewardedAdWatchCount; }

  // The extra gift that the level-complete schedules offer after some levels in place of the claim: a cosmetic
  // that the player does not own, or else keys, each for a rewarded video (or the free claim).
  static constexpr std::string_view kFirstKeyTag = "ComplimentKey1RW";
  static constexpr std::string_view kSecondKeyTag = "ComplimentKey2RW";
  using CosmeticGivenEvent = Event<const std::string&>;
  // Raised with the inventory id of the cosmetic given.
  static CosmeticGivenEvent& OnCosmeticGiven() { return The<ComplimentEvents>().cosmeticGiven; }
  bool IsOpenComplimentCosmetic();
  void CosmeticComplimentGiftRewarded();
  bool IsOpenRewardedKey();
  void ComplimentKeyRewarded();

  Handle<CanvasGroup> complimentCosmeticPanels;
  Handle<Image> cosmeticGift;
  Handle<SceneObject> giftTick;
  const CosmeticItem* cosmeticGiftItem = nullptr;
  Handle<CanvasGroup> keyRewardedPanels;
  Handle<SceneObject> keyRewardedEvent;
  Handle<Text> keyRewardedText;
  bool secondKeyRewarded = false;
  // What each gift gives, shown on the card in place of the brain points.
  Handle<SceneObject> cosmeticGiftCard, keyRewardedCard;

  // The top area, which shows Tovan's medallion unless the level's schedules put something else there: a one-question
  // survey with the answers' (pre-set) shares, a big card for one of our other games, or an MREC. A small card for
  // our games may come above it.
  bool IsOpenSurveyPanel();
  // The answer buttons.
  void SurveySelectAnswer(int buttonNumb);
  // The survey's countdown has run out: the medallion comes back unless an answer was given.
  void SurveyTimeDone();
  void CrossPromoPanelsUpdate();

  Handle<SceneObject> surveyPanel;
  Handle<Text> questionText;
  std::vector<Handle<Text>> answerTexts, valueTexts, resultAnswerTexts;
  std::vector<Handle<Image>> resultImages;
  Handle<SceneObject> insCounter, instagramCounter, timeDoneTransition;
  int activeSurveyQcode = 0;

  Handle<SceneObject> topImagePanel, backCard;
  std::vector<Handle<SceneObject>> frontCards;
  Handle<SceneObject> crossPromoSmallPanel, crossPromoHighPanel;
  Handle<CrossPromoCardWithSprite> crossPromoSmall, crossPromoHigh;
  Handle<Text> gameTitle, gameIdText;
  Handle<Image> promoPlayButton;
  std::vector<PictureRef> promoPlayButtonSprite;  // By the game's number in the series, from 1.
  Handle<Text> crossPromoMessageText, crossPromoMessageTextLast;
  // Made room for the MREC.
  std::vector<Handle<SceneObject>> moveableElements;
  bool isReadyToPlaceMREC = true;

  // Read by nothing; the game manager sets it.
  bool latestLevel = false;

  int vuzedClaimCount = 25;
  bool isWatchedRewarded = false;
  bool isFreeWPClaimUsed = true;
  int rewardedAdWatchCount = 0;
  int rewardedAdWatchLimit = 1;
  int willShowMREC = 0;

  Handle<SceneObject> thumbsUpButton, thumbsDownButton;
  Handle<Text> levelUpText;
  Handle<Text> levelTitleText;  // "Level 7 solved!"
  Handle<SceneObject> NextButton;
  Handle<Button> nextButton;
  Handle<Animator> brainFlowObject;       // Brain points that fly from the claim to the total.
  Handle<Animator> vuzedPointAnimObject;  // The total's own brain.
  Handle<Text> coinText, dampingText, popupText;
  Handle<CanvasGroup> claimImage;
  Handle<Button> claimButton;
  Handle<WinPanelWheelControls> winPanelWheelControls;
  Handle<SceneObject> wheel, pin, questionMark;
  Handle<Image> wheelImage, pinImage;
  Handle<SceneObject> starAnimation;
  Handle<SceneObject> nextAndAdsButtonTransitions, panelsPosCahange, panelsPosRecycling;
  Handle<Animator> midVuzedAnimObject;
  std::vector<Handle<Image>> rewardedIcons;
  std::vector<Handle<SceneObject>> freeRVBadges;
  Handle<SceneObject> bottomButtonPanel;
  PictureRef ticketSprite, playSprite;
  std::vector<Handle<SceneObject>> oldButtons, newButtons;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  struct ComplimentEvents {
    CosmeticGivenEvent cosmeticGiven;
  };
  // A compliment gift's claim: free while the free claim is pending, else for a video or a held ticket.
  void ClaimCompliment(std::string_view tag, std::function<void()> grant);
  void GrantComplimentCosmetic();
  void GrantComplimentKeys(int keys, std::string_view event);
  void HideClaimForCompliment();
  // The top area's pieces.
  void ShowBigCrossPromo(int gameNumb);
  void ShowSmallCrossPromo(int gameNumb);
  void PlaceMrec();
  bool MrecMayShow() const;
  // A game of the series that the panel has a picture for.
  bool IsKnownGame(int gameNumb) const;

  void CheckLanguage();
  bool FreeClaimPending();
  void RewardSequence(bool rewarded);
  void PlayRewardTransition();
  void GreyOutClaim();
  void SetNextInteractable(bool interactable);
  void SetVuzedPointTextWithAnimation(int brain);
  Task CountUp(int from, int to);
  void OnInterstitialClosedAction();
  void OnInterstitialClosed(bool) { OnInterstitialClosedAction(); }
  void ListenForInterstitial(bool listen);
  void OnNextLevel();
  void Leave();

  WinPanelStateControl winPanelStateControl;
  bool isThaiFontEnabled = false;
  bool waitingForInterstitial = false;
  bool hasLeft = false;
  // A claim's ad has been asked for, and its start not yet reported.
  bool awaitingRewardedShow = false;
  int shownVuzedPoints = 0;
};

}  // namespace quorbit
