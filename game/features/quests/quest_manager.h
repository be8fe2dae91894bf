#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "game/features/quests/quest.h"
#include "game/startup/scene_singletons.h"

namespace quorbit {

// The daily quests: the board of the day, the clock that starts it again at midnight UTC, and the one entry by which
// the game counts progress. It stands in the game scene with its quest list, and exists only while the remote switch
// of the feature is on: with it off every call does nothing and there is no board.
class QuestManager : public Singleton<QuestManager> {
 public:
  static constexpr std::string_view kNextResetTimeKey = "NextResetTime";
  static constexpr std::string_view kQuestIntroShownKey = "QuestIntroShown";
  static constexpr std::string_view kQuestPrizeClaimedKey = "QuestPrizeClaimed";
  static constexpr std::string_view kFeatureName = "DailyQuest";

  static void Describe(Type<QuestManager>& type);

  static bool IsFeatureEnabled();
  // How the game counts: UpdateQuest on the manager, which is not even looked for while the feature is off.
  static void Count(QuestType q, int progressAmount);

  // Counts towards the quest of that type, starting the manager first if need be.
  void UpdateQuest(QuestType q, int progressAmount);
  // Null while the switch is off.
  QuestBoard* Board();
  // Mounts the panel and opens it.
  void OpenQuestPanel();
  // A new day: every count and claim cleared, the chest closed, the next midnight set.
  void ResetQuests();
  // Until the stored reset moment, by the device's clock; negative once it has passed.
  TimeSpan GetRemainingTime() const;
  DateTime NextResetTime() const { return _nextResetTime; }

  // The panel shown once as an introduction, and today's chest opened.
  static bool QuestIntroShown();
  static void SetQuestIntroShown(bool shown);
  static bool QuestPrizeClaimed();
  static void SetQuestPrizeClaimed(bool claimed);

  // In the order of the list; the panel's rows follow it.
  const std::vector<QuestData>& OrderedQuestDatas() const { return orderedDatas; }
  std::map<QuestType, QuestData> QuestDatas;

  Event<Quest&> QuestCompleted;
  Event<Quest&> QuestClaimed;
  Event<> Reset;

  Handle<QuestDataObject> _questDataObject;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Initialize();
  void LoadOrInitializeTimer();
  void SaveResetTime();
  void StartBackgroundTimer();
  Task BackgroundTimerRoutine();
  void OnItemAdded(const std::string& itemId, int quantity);
  static DateTime GetNextResetTime();

  std::unique_ptr<QuestBoard> _questBoard;
  std::vector<QuestData> orderedDatas;
  DateTime _nextResetTime;
  TaskHandle _backgroundTimerHandle;
  bool _initialized = false;
};

}  // namespace quorbit
