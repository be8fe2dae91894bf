#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/motion/transition.h"
#include "engine/motion/tween.h"
#include "engine/render/image.h"
#include "engine/scene/resources.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/track.h"
#include "game/analytics/feature_type.h"
#include "game/features/quests/quest.h"
#include "sdk/framework/popups/controller.h"

namespace quorbit {

// One row of the panel: what the quest asks, how far it is, and a button that goes to play it or claims it.
class QuestElement : public Component {
 public:
  static void Describe(Type<QuestElement>& type);

  void Initialize(QuestType q, int progress, int target, const std::string& descriptionLKey,
                  const std::string& descriptionFallback);
  void LocalizeTexts(const std::string& key);
  // Nothing once claimed. The go-to button while below the target, the claim button at it.
  void UpdateProgress(int progress, int target, bool instant);
  void SetClaimedVisuals(bool isClaimed);
  bool IsClaimed() const;

  Event<QuestType> ClaimClicked;
  Event<QuestType> GoToClicked;
  QuestType QType = QuestType::None;

  Handle<Button> _goToButton, _claimButton;
  Handle<SceneObject> _buttonsParent, _barParent, _claimedOverlay, _claimedText;
  Handle<Text> _descriptionText, _progressTMP;
  Handle<Slider> _progressFillImage;
  // Plays as the row is claimed, with its sound.
  Handle<Transition> _claimAnimation;

  static constexpr float kFillTime = 0.3f;

 protected:
  void OnCreate() override;

 private:
  void OnGoToButtonClicked();
  void OnClaimButtonClicked();

  std::string _descriptionKey, _descriptionFallback;
  int _target = 1;
  Tween fill;
};

// The daily-quest panel: a row for each quest, an experience bar that each claim fills, the chest that the full
// bar opens once a day, and the time left until the quests start again. It is built afresh at each mounting from
// what is stored, and follows the counts and the reset while it is open.
class QuestController : public OrteliaGames::BasaltoCore::Controller<> {
 public:
  static constexpr std::string_view XpProgressKey = "QuestController_XpProgress";
  // On the screen history while open, so that the back key closes the panel rather than what lies under it.
  static constexpr std::string_view kScreenName = "DailyQuest";
  static constexpr std::string_view kTimeLeftKey = "TimeLeft";
  static constexpr std::string_view kTimeLeftFallback = "Time Left";
  // What the chest holds.
  static constexpr int kChestBrainPoints = 100;
  static constexpr int kChestHints = 1;
  static constexpr int kChestSkips = 1;

  static void Describe(Type<QuestController>& type);

  static int XpProgress();
  static void SetXpProgress(int xp);

  void Open() override;
  void Close() override;
  void OnOkButtonClicked();
  void OnChestButtonClicked();
  void OnElementClaimClicked(QuestType qt);
  void OnElementGoToClicked(QuestType qt);
  void OnQuestUpdated(Quest& q);
  void ResetProgress();
  void UpdateChest();
  void UpdateFillBar();

  // The rows by type, for whoever needs to reach one.
  const std::map<QuestType, Handle<QuestElement>>& Elements() const { return _questElements; }

  Handle<SceneObject> _prizePopup;
  Handle<Button> _okButton, _closeButton, _closeScreenButton, _chestButton;
  Handle<Slider> _progressFillImage;
  Handle<Image> _chestImage;
  PictureRef _closedChestSprite, _openedChestSprite;
  int _xpGainPerQuest = 20;
  int _xpTarget = 100;
  Handle<SceneObject> _questElementContainer;
  TemplateRef _questElementTemplate;
  Handle<Text> _countdownText;
  // The panel springing in, and the chest bursting open with its sound.
  Handle<Transition> _openAnimation, _chestOpenAnimation;

  static constexpr float kBarFillTime = 0.4f;
  static constexpr float kChestPulseScale = 1.1f;
  static constexpr float kChestPulseTime = 0.6f;

 protected:
  void Initialize() override;
  void AddHandlers() override {}
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PlayChestAnimations();
  void ResetChestAnimations();
  void OnBackButtonClicked(const std::string& uiName);
  // Once for each level number, by a flag in the preferences.
  static void ReportOnce(const std::string& key);
  Task UpdateUITimer();

  std::map<QuestType, Handle<QuestElement>> _questElements;
  Tween _chestAnimation;
  Tween barFill;
  TaskHandle _uiTimerHandle;
  bool closing = false;
};

// The map's way into the panel, with a badge while a quest waits to be claimed. Hidden while the feature is off.
class QuestMenuButton : public Component {
 public:
  static void Describe(Type<QuestMenuButton>& type);

  void OnButtonClicked();
  void OpenQuestMenu();
  void UpdateNotificationIcon();

  Handle<Button> _button;
  Handle<SceneObject> _notification;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnQuestCompleted(Quest&) { UpdateNotificationIcon(); }
  void OnQuestClaimed(Quest&) { UpdateNotificationIcon(); }

  bool listening = false;
};

}  // namespace quorbit
