/*
 * Shows the daily quests as rows with an experience bar and a chest, and puts a badge on the map's
 * button. Initialize builds the rows from the manager's list and the board's stored state; after
 * that the board's QuestUpdated and the manager's Reset keep them current while the panel is
 * enabled. A claim travels from the row's event to the panel, which adds experience, slides the
 * bar and marks the quest on the board. The chest is judged again when the bar's slide ends, from
 * the stored experience and the stored prize flag.
 */
#include "game/features/quests/quest_controller.h"

#include "engine/core/format.h"
#include "engine/core/preferences.h"
#include "engine/core/runtime.h"
#include "engine/core/text_utilities.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scene_object.h"
#include "engine/text/localization.h"
#include "game/analytics/analytics_manager.h"
#include "game/features/quests/quest_manager.h"
#include "game/flow/game_manager.h"
#include "game/screens/navigation/ui_manager.h"
#include "game/startup/app_constants.h"
#include "game/startup/utilities/preferences_ext.h"
#include "sdk/framework/popups/basalto.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/inventory/duskel_item_ids.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;

// These helpers pass over an unset handle, so a template may leave out parts it does not need.
void Show(const Handle<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Show(const Handle<Button>& button, bool shown) {
  if (button) button->Owner().SetActive(shown);
}

void Bind(const Handle<Button>& button, const Object* owner, std::function<void()> handler) {
  if (button) button->onTap.Subscribe(owner, std::move(handler));
}

// Slides a bar to a fraction, or sets it at once for a duration of 0.
Tween FillTo(Slider& bar, float fraction, float duration) {
  // The lambdas outlive this call, so they copy a pointer to the bar instead of referring to
  // locals.
  Slider* target = &bar;
  return TweenProperty(
             bar, [target] { return target->GetValue(); }, [target](float value) { target->SetValueSilently(value); },
             [fraction](float) { return fraction; }, duration)
      .SetEase(Ease::Linear);
}

// Null without a manager and while the feature is off, so callers test the result before using it.
QuestBoard* Board() { return QuestManager::Instance() ? QuestManager::Instance()->Board() : nullptr; }

}  // namespace

// --- A row ---

void QuestElement::Describe(Type<QuestElement>& type) {
  type.Field("_goToButton", &QuestElement::_goToButton)
      .Field("_claimButton", &QuestElement::_claimButton)
      .Field("_buttonsParent", &QuestElement::_buttonsParent)
      .Field("_barParent", &QuestElement::_barParent)
      .Field("_claimedOverlay", &QuestElement::_claimedOverlay)
      .Field("_claimedText", &QuestElement::_claimedText)
      .Field("_descriptionText", &QuestElement::_descriptionText)
      .Field("_progressTMP", &QuestElement::_progressTMP)
      .Field("_progressFillImage", &QuestElement::_progressFillImage)
      .Field("_claimAnimation", &QuestElement::_claimAnimation);
}

void QuestElement::OnCreate() {
  Bind(_goToButton, this, [this] { OnGoToButtonClicked(); });
  Bind(_claimButton, this, [this] { OnClaimButtonClicked(); });
}

// The type and target are set before anything else, as IsClaimed asks the board by type and
// LocalizeTexts writes the target into the text. For a claimed quest UpdateProgress returns at
// once and leaves the template's bar and count, which SetClaimedVisuals then hides.
void QuestElement::Initialize(QuestType q, int progress, int target, const std::string& descriptionLKey,
                              const std::string& descriptionFallback) {
  QType = q;
  _target = target;
  _descriptionKey = descriptionLKey;
  _descriptionFallback = descriptionFallback;
  LocalizeTexts(descriptionLKey);
  UpdateProgress(progress, target, true);
  SetClaimedVisuals(IsClaimed());
}

void QuestElement::LocalizeTexts(const std::string& key) {
  const std::string text = The<Localization>().Translate(key, _descriptionFallback);
  // With a target of 3, "Use {0} hints" becomes "Use 3 hints".
  if (_descriptionText) _descriptionText->SetText(ReplaceAll(text, "{0}", ToText(_target)));
}

bool QuestElement::IsClaimed() const {
  const QuestBoard* board = Board();
  return board && board->GetIsClaimed(QType);
}

// The buttons are chosen from the raw count, which is then held to the target for display: 5 of 3
// shows the claim button, a full bar and "3/3".
void QuestElement::UpdateProgress(int progress, int target, bool instant) {
  if (IsClaimed()) return;
  Show(_goToButton, progress < target);
  Show(_claimButton, progress >= target);
  progress = std::min(progress, target);
  // A target of 0 counts as full, which also avoids dividing by zero.
  const float fraction = target > 0 ? static_cast<float>(progress) / static_cast<float>(target) : 1;
  if (_progressFillImage) {
    // A slide still under way would go on writing its own values to the bar against the new one.
    fill.Kill();
    fill = FillTo(*_progressFillImage, fraction, instant ? 0 : kFillTime);
    // Written directly as well, so the bar is right on return, whenever the tween takes its first
    // step.
    if (instant) _progressFillImage->SetValueSilently(fraction);
  }
  if (_progressTMP) _progressTMP->SetText(Format("{0}/{1}", progress, target));
}

void QuestElement::SetClaimedVisuals(bool isClaimed) {
  Show(_claimedOverlay, isClaimed);
  Show(_claimedText, isClaimed);
  Show(_barParent, !isClaimed);
  Show(_buttonsParent, !isClaimed);
}

void QuestElement::OnGoToButtonClicked() { GoToClicked.Raise(QType); }

// The row changes its look before the event goes out, which takes the claim button away at once.
// The claim itself is stored by the panel, in its handler of ClaimClicked.
void QuestElement::OnClaimButtonClicked() {
  SetClaimedVisuals(true);
  if (_claimAnimation) _claimAnimation->Play();
  ClaimClicked.Raise(QType);
}

// --- The panel ---

void QuestController::Describe(Type<QuestController>& type) {
  type.Base<Controller<>>()
      .Field("_prizePopup", &QuestController::_prizePopup)
      .Field("_okButton", &QuestController::_okButton)
      .Field("_closeButton", &QuestController::_closeButton)
      .Field("_closeScreenButton", &QuestController::_closeScreenButton)
      .Field("_chestButton", &QuestController::_chestButton)
      .Field("_progressFillImage", &QuestController::_progressFillImage)
      .Field("_chestImage", &QuestController::_chestImage)
      .Field("_closedChestSprite", &QuestController::_closedChestSprite)
      .Field("_openedChestSprite", &QuestController::_openedChestSprite)
      .Field("_xpGainPerQuest", &QuestController::_xpGainPerQuest)
      .Field("_xpTarget", &QuestController::_xpTarget)
      .Field("_questElementContainer", &QuestController::_questElementContainer)
      .Field("_questElementTemplate", &QuestController::_questElementTemplate)
      .Field("_countdownText", &QuestController::_countdownText)
      .Field("_openAnimation", &QuestController::_openAnimation)
      .Field("_chestOpenAnimation", &QuestController::_chestOpenAnimation);
}

int QuestController::XpProgress() { return The<Preferences>().GetInt(XpProgressKey, 0); }

void QuestController::SetXpProgress(int xp) { The<Preferences>().SetInt(XpProgressKey, xp); }

// The experience is worked out again from the claim flags, which overrule the stored number: two
// claimed quests at 20 each give 40, and the bar stands at 0.4 of a target of 100.
void QuestController::Initialize() {
  Show(_prizePopup, false);
  Bind(_okButton, this, [this] { OnOkButtonClicked(); });
  Bind(_closeButton, this, [this] { Close(); });
  Bind(_closeScreenButton, this, [this] { Close(); });
  Bind(_chestButton, this, [this] { OnChestButtonClicked(); });
  _questElements.clear();
  int sum = 0;
  QuestBoard* board = Board();
  const Handle<QuestManager> manager = QuestManager::Instance();
  if (board && manager && _questElementContainer && !_questElementTemplate.name.empty()) {
    // The manager's list keeps the designers' order, which a walk over the rows' map, sorted by
    // type, would lose.
    for (const QuestData& data : manager->OrderedQuestDatas()) {
      const int progress = board->GetProgress(data.QuestType);
      SceneObject& row = The<Resources>().Spawn(_questElementTemplate, _questElementContainer.Get());
      // Each row answers to its quest's type, as the rows are all alike.
      row.name = std::string(EnumName(data.QuestType));
      QuestElement* element = row.Find<QuestElement>();
      if (!element) continue;
      element->Initialize(data.QuestType, progress, data.TargetProgress, data.DescriptionLKey,
                          data.DescriptionFallback);
      if (board->GetIsClaimed(data.QuestType)) sum += _xpGainPerQuest;
      _questElements[data.QuestType] = element;
      element->ClaimClicked.Subscribe(this, &QuestController::OnElementClaimClicked);
      element->GoToClicked.Subscribe(this, &QuestController::OnElementGoToClicked);
    }
  }
  // Must come before UpdateChest, which reads the experience back from the preferences.
  SetXpProgress(sum);
  if (_progressFillImage) _progressFillImage->SetValueSilently(static_cast<float>(sum) / _xpTarget);
  UpdateChest();
  if (_openAnimation) _openAnimation->Play();
}

// The name pushed here is the one that Close pops and that OnBackButtonClicked compares with.
void QuestController::Open() {
  Controller::Open();
  UIManager::Instance()->History.PushUI(std::string(kScreenName));
}

void QuestController::OnBackButtonClicked(const std::string& uiName) {
  if (uiName == kScreenName) Close();
}

void QuestController::OnEnable() {
  UIManager::BackButtonClicked().Subscribe(this, &QuestController::OnBackButtonClicked);
  // Stopping the old task first keeps a single countdown running however often the panel is
  // enabled.
  _uiTimerHandle.Stop();
  _uiTimerHandle = StartTaskWhileActive(UpdateUITimer());
  if (QuestBoard* board = Board()) board->QuestUpdated.Subscribe(this, &QuestController::OnQuestUpdated);
  if (const Handle<QuestManager> manager = QuestManager::Instance()) {
    manager->Reset.Subscribe(this, &QuestController::ResetProgress);
  }
}

// Takes back what OnEnable subscribed. The manager can be gone before the panel, as when the game
// shuts down, and then its board and events are left alone.
void QuestController::OnDisable() {
  UIManager::BackButtonClicked().Unsubscribe(this, &QuestController::OnBackButtonClicked);
  _uiTimerHandle.Stop();
  if (!QuestManager::IsActive()) return;
  const Handle<QuestManager> manager = QuestManager::Instance();
  if (QuestBoard* board = manager->Board()) board->QuestUpdated.Unsubscribe(this, &QuestController::OnQuestUpdated);
  manager->Reset.Unsubscribe(this, &QuestController::ResetProgress);
}

// The close buttons, the OK button, the back key and a row's go-to button all end here, so the
// flag lets only the first through. It is not cleared again: an instance closes once, and the next
// opening needs a new mounting. Unmount comes last because the panel must not be used after it.
void QuestController::Close() {
  if (std::exchange(closing, true)) return;
  UIManager::Instance()->History.TryPopUI(std::string(kScreenName));
  Controller::Close();
  AnalyticsManager::Instance()->OnFeatureClose(std::string(QuestManager::kFeatureName));
  OrteliaGames::BasaltoCore::Unmount(*this);
}

void QuestController::OnOkButtonClicked() {
  Show(_prizePopup, false);
  Close();
}

void QuestController::OnChestButtonClicked() {
  // The button is interactable only while the chest may be opened; a second tap in the same frame takes nothing.
  if (QuestManager::QuestPrizeClaimed()) return;
  Show(_prizePopup, true);
  Duskel::AddItem(DuskelItemIds::Brainpoint, kChestBrainPoints);
  Duskel::AddItem(DuskelItemIds::Hint, kChestHints);
  Duskel::AddItem(DuskelItemIds::Skip, kChestSkips);
  // Set before UpdateChest, which reads the flag to show the opened chest, disable its button and
  // stop the pulse.
  QuestManager::SetQuestPrizeClaimed(true);
  UpdateChest();
  if (_chestOpenAnimation) _chestOpenAnimation->Play();
  ReportOnce(AppConstants::DailyQuestChestOpened(FeatureType::DailyQuest, GameManager::Instance()->ActiveLevel.LN));
}

// The new experience is stored first because UpdateFillBar reads it from the preferences. With 80
// stored and 20 a quest, the bar slides to 100 of 100, and only at the end of that slide does
// UpdateChest make the chest ready. Marking the claim on the board raises QuestClaimed, which
// reaches the map's badge through the manager.
void QuestController::OnElementClaimClicked(QuestType qt) {
  SetXpProgress(XpProgress() + _xpGainPerQuest);
  UpdateFillBar();
  if (QuestBoard* board = Board()) board->SetIsClaimed(qt, true);
}

void QuestController::OnElementGoToClicked(QuestType qt) {
  // The panel is unmounted by this call, so the rest uses only the argument and the game manager,
  // no members.
  Close();
  GameManager& game = *GameManager::Instance();
  if (qt == QuestType::FinishSpecialChapter) return game.ShowSpecialChaptersMenu();
  // Every type but the special chapter is played in ordinary levels, so the player goes to the
  // current one.
  game.SetActiveLevel(game.User().LevelIndex);
  game.GetLevel();
}

void QuestController::OnQuestUpdated(Quest& q) {
  const auto row = _questElements.find(q.QType);
  // The row's handle is tested too, as the row object may be gone while its entry remains. A
  // claimed row ignores the update.
  if (row != _questElements.end() && row->second) row->second->UpdateProgress(q.Progress(), q.TargetAmount, false);
}

// Runs on the manager's Reset, which is raised after the claim keys are deleted; otherwise
// UpdateProgress would still find the rows claimed and return early. The chest closes again when
// the emptied bar has finished its slide and calls UpdateChest.
void QuestController::ResetProgress() {
  SetXpProgress(0);
  UpdateFillBar();
  const Handle<QuestManager> manager = QuestManager::Instance();
  if (!manager) return;
  for (const QuestData& data : manager->OrderedQuestDatas()) {
    const auto row = _questElements.find(data.QuestType);
    if (row == _questElements.end() || !row->second) continue;
    row->second->SetClaimedVisuals(false);
    row->second->UpdateProgress(0, data.TargetProgress, false);
  }
}

void QuestController::UpdateChest() {
  const bool claimed = QuestManager::QuestPrizeClaimed();
  if (_chestImage) _chestImage->art = claimed ? _openedChestSprite : _closedChestSprite;
  // With the default 20 for each quest and a target of 100, the fifth claim makes the chest ready.
  const bool ready = XpProgress() >= _xpTarget && !claimed;
  if (_chestButton) _chestButton->SetInteractable(ready);
  if (!ready) return ResetChestAnimations();
  PlayChestAnimations();
  ReportOnce(AppConstants::DailyQuestXpReached(FeatureType::DailyQuest, GameManager::Instance()->ActiveLevel.LN));
}

void QuestController::UpdateFillBar() {
  if (!_progressFillImage) return;
  if (_progressFillImage->Owner().IsActive()) barFill.Kill();
  // The slide may end after the panel has been unmounted, so the completion goes through a handle
  // that it tests first.
  const Handle<QuestController> self = this;
  barFill = FillTo(*_progressFillImage, static_cast<float>(XpProgress()) / _xpTarget, kBarFillTime);
  barFill.OnComplete([self] {
    if (self) self->UpdateChest();
  });
}

void QuestController::PlayChestAnimations() {
  // Ends the earlier pulse, so that two endless ones do not work on the same scale.
  _chestAnimation.Kill();
  if (!_chestButton) return;
  _chestAnimation = ScaleTo(_chestButton->Owner(), Vec2(kChestPulseScale), kChestPulseTime);
  _chestAnimation.SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void QuestController::ResetChestAnimations() {
  _chestAnimation.Kill();
  // A killed pulse leaves the button at whatever size it had reached, up to 1.1, so the scale is
  // put back by hand.
  if (_chestButton) _chestButton->Owner().scale = Vec2(1);
}

void QuestController::ReportOnce(const std::string& key) {
  if (PreferencesExt::GetBool(key, false)) return;
  // The key is both the flag and the event's name, and the flag stays through the daily reset.
  PreferencesExt::SetBool(key, true);
  AnalyticsManager::Instance()->SendFirebaseEvent(key);
}

// Loops until OnDisable stops it through the handle. The wait is chosen anew on each turn, so the
// text goes from minute to second steps as the last hour begins. Without a manager the time left
// counts as zero and shows "00M:00S".
Task QuestController::UpdateUITimer() {
  while (true) {
    const Handle<QuestManager> manager = QuestManager::Instance();
    const TimeSpan remaining = manager ? manager->GetRemainingTime() : TimeSpan{};
    if (_countdownText) {
      _countdownText->SetText(The<Localization>().Translate(kTimeLeftKey, kTimeLeftFallback) + " " +
                              quest_clock::RemainingText(remaining));
    }
    co_await Seconds(quest_clock::PollSeconds(remaining));
  }
}

// --- The map's button ---

void QuestMenuButton::Describe(Type<QuestMenuButton>& type) {
  type.Field("_button", &QuestMenuButton::_button)
      .Field("_notification", &QuestMenuButton::_notification)
      .Handler("OnButtonClicked", &QuestMenuButton::OnButtonClicked);
}

void QuestMenuButton::OnCreate() {
  if (!QuestManager::IsFeatureEnabled()) {
    // Leaves listening false, by which OnEnable and OnDestroy know that nothing was subscribed.
    Owner().SetActive(false);
    return;
  }
  Bind(_button, this, [this] { OnButtonClicked(); });
  QuestManager& manager = *QuestManager::Instance();
  manager.QuestCompleted.Subscribe(this, &QuestMenuButton::OnQuestCompleted);
  manager.QuestClaimed.Subscribe(this, &QuestMenuButton::OnQuestClaimed);
  listening = true;
}

void QuestMenuButton::OnStart() {
  if (QuestManager::IsFeatureEnabled()) UpdateNotificationIcon();
}

void QuestMenuButton::OnEnable() {
  // Counts again on each return to view, which also takes in a daily reset, as that raises neither
  // of the two events followed here.
  if (listening) UpdateNotificationIcon();
}

void QuestMenuButton::OnDestroy() {
  if (!listening || !QuestManager::IsActive()) return;
  QuestManager& manager = *QuestManager::Instance();
  manager.QuestCompleted.Unsubscribe(this, &QuestMenuButton::OnQuestCompleted);
  manager.QuestClaimed.Unsubscribe(this, &QuestMenuButton::OnQuestClaimed);
}

void QuestMenuButton::UpdateNotificationIcon() {
  const QuestBoard* board = Board();
  // Claims are stored before QuestClaimed is raised, so claiming the last waiting quest turns the
  // badge off.
  Show(_notification, board && board->ClaimableQuestCount() > 0);
}

void QuestMenuButton::OnButtonClicked() {
  AnalyticsManager::Instance()->OnFeatureClick(std::string(QuestManager::kFeatureName));
  OpenQuestMenu();
}

// Opens the panel without reporting a click, which OnButtonClicked does for a tap.
void QuestMenuButton::OpenQuestMenu() { QuestManager::Instance()->OpenQuestPanel(); }

}  // namespace quorbit
