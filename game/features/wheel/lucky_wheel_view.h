#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/render/image.h"
#include "engine/scene/resources.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/features/wheel/lucky_wheel_manager.h"

namespace quorbit {

class PassPopupsControl;
class TimerView;
class LuckyWheelSfx;

// One section of the wheel: its picture and what it pays.
class SectionView : public Component {
 public:
  static void Describe(Type<SectionView>& type);

  void Set(const PictureRef& thumbnail, const std::string& value);

  Handle<Image> thumbnailView;
  Handle<Text> textView;
};

// The popup that shows what a spin paid: a picture, an amount, and for a gift box the two halves of the box.
class RewardView : public Component {
 public:
  static void Describe(Type<RewardView>& type);

  void EnableGiftBox();
  void SetRewardImage(const PictureRef& picture);
  void SetRewardAmount(const std::string& amount);
  void DisableRewardAmount();
  void TriggerAnimation(const std::string& state);

  Handle<Image> rewardImage;
  Handle<SceneObject> giftTop, giftBottom;
  Handle<Animator> animator;
  Handle<SceneObject> amountContainer;

 protected:
  void OnStart() override;
};

// The screen of the lucky wheel. One class serves the wheel that the map's button opens, and the wheel that comes
// between levels (a pass popup, whose every spin is paid by a rewarded video and whose second chance pays double).
// It shows the sections, spends and earns spins, turns the wheel onto the drawn section, grants it at the claim and
// drives the free-spin countdown.
class LuckyWheelView : public Component {
 public:
  static constexpr std::string_view OpenReward = "OpenReward";
  static constexpr std::string_view OpenGift = "OpenGift";
  static constexpr std::string_view kRewardedFrom = "LuckyWheel";
  static constexpr int kMaxRewardedSpins = 2;
  static constexpr int kLevelOfTheWheel = 5;

  static void Describe(Type<LuckyWheelView>& type);

  // Raised as a spin starts.
  static Event<>& Spin() { return The<Events>().spin; }
  // With the id of a cosmetic won on the wheel.
  static Event<const std::string&>& OnRewardGiven() { return The<Events>().rewardGiven; }
  // Set when the bonus-level popup sends a new player to the wheel.
  static bool& tutorialActive() { return The<Events>().tutorialActive; }

  static RandomGift GetRandomGiftChoice() { return quorbit::GetRandomGiftChoice(); }

  void OpenUI();
  void OnRollClick();
  void StartRoll();
  void RollRoutine(int index, std::optional<LuckyWheelReward> reward);
  void SetRotation(float z);
  void OnOkClick();
  void OnRewardedSpin();
  void LuckyWheelReady();
  void LuckyWheelNotReady();
  void CheckLevel();
  void StartTimer();
  void ResetTimer();
  void SetSpinButtonReady();
  void UpdateRewardedSpinButtonActiveSelf();
  void CheckTicket();
  void OnItemAdded(const std::string& itemid, int quantity);
  void OnItemRemoved(const std::string& itemid, int quantity);
  void OnBlockSpin();
  void OnTimerFinished();
  void OnBackButtonClicked(const std::string& uiName);
  void OnExitClicked();
  void CloseMapLuckyWheel();
  void TutorialSpin();
  void OpenTutorialLuckyWheel();

  const std::optional<LuckyWheelReward>& CurrentReward() const { return currentReward; }
  int CurrentIndex() const { return currentIndex; }
  int RewardedClickCount() const { return _rewardedClickCount; }
  bool IsSecondChance() const { return isSecondChange; }
  bool IsShown() const { return _canvas && _canvas->IsActiveInHierarchy(); }

  // Set in the screen's file.
  Handle<TimerView> _timerView;
  Handle<SceneObject> wheel;
  TemplateRef rewardTemplate;
  float degreesPerSection = 45;
  std::vector<Handle<SectionView>> views;
  Handle<SceneObject> pin;
  Handle<Button> okButton, spinButton, rwButton, _exitButton;
  Handle<Text> spinText;
  Handle<SceneObject> _rewardedSpinRewardedIcon;
  // What the map's button shows and hides.
  Handle<SceneObject> _canvas;
  Handle<Text> messageText;
  Handle<Image> luckyWheelSpin;
  std::vector<PictureRef> luckyWheelSpinSprites;  // The plain wheel's, then the second chance's.
  Handle<SceneObject> secondLuckyWheelEvent, mapButtonTutorialEvent;
  Handle<Image> playIcon;
  PictureRef ticketSprite, defaultRVSprite;
  Handle<LuckyWheelSfx> sfx;
  bool IsPassPopup = false;

  // Set by the tutorial: the next spin is aimed, and the screen holds a spin.
  bool tutorialSpin = false;
  bool hasRoll = true;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  struct Events {
    Event<> spin;
    Event<const std::string&> rewardGiven;
    bool tutorialActive = false;
  };
  // What a claim shows once its popup is there.
  struct Shown {
    PictureRef picture;
    std::optional<std::string> amount;
    bool gift = false;
  };

  void DisplaySections(bool secondChance);
  void SetButtons(bool interactable);
  void ShowCountdown(bool shown);
  void Show(const Handle<Button>& button, bool shown);
  // Grants the current reward at once and says what the popup is to show.
  Shown Grant();
  PictureRef PictureOf(std::string_view thumbnailId) const;
  void ShowClaim(RewardView& view, Shown shown);
  void AfterClaim();
  void OnRewardedSuccess();
  void OnRewardedFailed();
  Task CheckTicketEverySecond();
  Task Vibrate();
  Task SecondChance();
  Task ShowGiftLater(Handle<RewardView> view, Shown shown);
  Task ClaimByItself();

  float maxProbability = 0;
  std::vector<LuckyWheelEntry> rewards;
  Handle<PassPopupsControl> _passPopupsControl;
  std::optional<LuckyWheelReward> currentReward;
  int currentIndex = 0;
  bool isTimerActive = false;
  bool isReady = false;  // Past the wheel's level, and set up for it.
  int popupRewardWatchCounter = 0;
  bool isSecondChange = false;
  int _rewardedClickCount = 0;
  Sequence pinSequence;
  Tween turn;
};

// Changes the music while the wheel is shown.
class LuckyWheelSfx : public Component {
 public:
  static void Describe(Type<LuckyWheelSfx>& type);

  void OnLuckyWheelShown(bool shown);

  Handle<SceneObject> sfxPlayer;
  bool pageChanged = true;
};

}  // namespace quorbit
