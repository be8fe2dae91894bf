/*
 * Owns the day's quest board and starts the quests again when the stored reset moment has passed.
 * Counts come in through Count, UpdateQuest or added inventory items and go on to the board, whose
 * completed and claimed events are raised again here for listeners. A background task compares the
 * clock with the reset moment and calls ResetQuests, which clears the stored day before it tells
 * the open panel. With the feature off, no board is built and no task runs.
 */
#include "game/features/quests/quest_manager.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"
#include "game/analytics/analytics_manager.h"
#include "game/features/quests/quest_controller.h"
#include "game/startup/init.h"
#include "game/startup/utilities/preferences_ext.h"
#include "sdk/framework/popups/basalto.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/inventory/duskel_item_ids.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;

}  // namespace

void QuestManager::Describe(Type<QuestManager>& type) {
  type.Field("_questDataObject", &QuestManager::_questDataObject)
      .Handler("OpenQuestPanel", &QuestManager::OpenQuestPanel)
      .Handler("ResetQuests", &QuestManager::ResetQuests);
}

bool QuestManager::IsFeatureEnabled() { return Init::RemoteConfigAdmost().dailyQuestEnabled; }

void QuestManager::Count(QuestType q, int progressAmount) {
  // The switch is tested before the instance is touched, so callers need no manager while the
  // feature is off.
  if (IsFeatureEnabled()) Instance()->UpdateQuest(q, progressAmount);
}

void QuestManager::OnCreate() {
  Singleton::OnCreate();
  // A duplicate must not build a board, as that would take the shared quests' callbacks from the
  // real one.
  if (IsTheInstance()) Initialize();
}

void QuestManager::OnEnable() {
  if (_initialized) Duskel::ItemAdded().Subscribe(this, &QuestManager::OnItemAdded);
}

void QuestManager::OnDisable() {
  if (_initialized) Duskel::ItemAdded().Unsubscribe(this, &QuestManager::OnItemAdded);
}

void QuestManager::Initialize() {
  if (!IsFeatureEnabled()) return;
  orderedDatas = _questDataObject ? _questDataObject->QuestDatas : std::vector<QuestData>{};
  _questBoard = std::make_unique<QuestBoard>(orderedDatas);
  QuestDatas.clear();
  std::vector<QuestData> unique;
  for (const QuestData& data : orderedDatas) {
    // Keeps the first entry of each type in the designers' order: types 4, 1, 4 become 4, 1. The
    // board follows the same rule, so rows and board agree on the targets.
    if (QuestDatas.emplace(data.QuestType, data).second) unique.push_back(data);
  }
  orderedDatas = std::move(unique);
  _questBoard->QuestCompleted.Subscribe(this, [this](Quest& quest) { QuestCompleted.Raise(quest); });
  _questBoard->QuestClaimed.Subscribe(this, [this](Quest& quest) { QuestClaimed.Raise(quest); });
  // Must precede the background task, whose first step already compares this moment with the
  // clock.
  LoadOrInitializeTimer();
  // The task's first step runs at once and may reset the day, which needs the manager whole.
  _initialized = true;
  StartBackgroundTimer();
}

QuestBoard* QuestManager::Board() {
  // Serves callers that come before OnCreate. With the feature off Initialize does nothing, and
  // the result is null.
  if (!_initialized) Initialize();
  return _questBoard.get();
}

void QuestManager::UpdateQuest(QuestType q, int progressAmount) {
  if (!IsFeatureEnabled()) return;
  if (QuestBoard* board = Board()) board->UpdateQuest(q, progressAmount);
}

void QuestManager::OpenQuestPanel() {
  using OrteliaGames::BasaltoCore::Basalto;
  const Handle<QuestController> panel = Basalto::Instance()->Mount<QuestController>();
  if (!panel) return;
  panel->Owner().SetActive(true);
  panel->Open();
  AnalyticsManager::Instance()->OnFeatureDisplay(std::string(kFeatureName));
}

// Listeners of Reset read the stored state, so the keys, the next moment and the prize flag are
// all settled before it is raised. The next moment is counted from now, so three days away cost
// one reset, not three.
void QuestManager::ResetQuests() {
  if (!IsFeatureEnabled()) return;
  if (!_initialized) Initialize();
  if (_questBoard) _questBoard->ResetProgress();
  _nextResetTime = GetNextResetTime();
  SaveResetTime();
  SetQuestPrizeClaimed(false);
  Reset.Raise();
}

TimeSpan QuestManager::GetRemainingTime() const { return _nextResetTime - The<Clock>().UtcNow(); }

DateTime QuestManager::GetNextResetTime() { return quest_clock::NextResetTime(The<Clock>().UtcNow()); }

void QuestManager::LoadOrInitializeTimer() {
  const Preferences& preferences = The<Preferences>();
  if (preferences.HasKey(kNextResetTimeKey)) {
    const std::string stored = preferences.GetString(kNextResetTimeKey);
    if (const std::optional<DateTime> moment = quest_clock::FromStoredText(stored)) {
      // A moment already past is kept as it is: the background task then finds no time left and
      // resets the day that ended while the game was closed.
      _nextResetTime = *moment;
      return;
    }
    // A damaged value counts as none: the clock starts again from the coming midnight.
    LogWarning("The stored quest reset time {0} cannot be read", stored);
  }
  _nextResetTime = GetNextResetTime();
  SaveResetTime();
}

void QuestManager::SaveResetTime() {
  The<Preferences>().SetString(kNextResetTimeKey, quest_clock::ToStoredText(_nextResetTime));
}

void QuestManager::StartBackgroundTimer() {
  _backgroundTimerHandle.Stop();
  _backgroundTimerHandle = StartTask(BackgroundTimerRoutine());
}

Task QuestManager::BackgroundTimerRoutine() {
  while (true) {
    // Measured before the reset, so after one the wait is still a second, and the next turn reads
    // the new moment.
    const TimeSpan remaining = GetRemainingTime();
    if (remaining.TotalSeconds() <= 0) ResetQuests();
    co_await Seconds(quest_clock::PollSeconds(remaining));
  }
}

void QuestManager::OnItemAdded(const std::string& itemId, int quantity) {
  // The count grows by the quantity added, not by one for each gift.
  if (itemId == DuskelItemIds::Brainpoint) UpdateQuest(QuestType::GainPoint, quantity);
}

// Unlike the prize flag, this one is not cleared by ResetQuests.
bool QuestManager::QuestIntroShown() { return PreferencesExt::GetBool(kQuestIntroShownKey, false); }

void QuestManager::SetQuestIntroShown(bool shown) { PreferencesExt::SetBool(kQuestIntroShownKey, shown); }

bool QuestManager::QuestPrizeClaimed() { return PreferencesExt::GetBool(kQuestPrizeClaimedKey, false); }

void QuestManager::SetQuestPrizeClaimed(bool claimed) { PreferencesExt::SetBool(kQuestPrizeClaimedKey, claimed); }

}  // namespace quorbit
