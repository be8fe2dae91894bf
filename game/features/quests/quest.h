#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/scene/resources.h"

namespace quorbit {

// What a daily quest counts. The value names are part of the stored keys, so they never change.
enum class QuestType { None = 0, UseHint = 1, UseSkip = 2, FinishSpecialChapter = 3, FinishLevel = 4, GainPoint = 5 };

// One quest as the designers write it.
struct QuestData {
  static void Describe(Type<QuestData>& type);

  std::string DescriptionLKey;
  // Shown while the key has no text. Either may hold "{0}" for the target.
  std::string DescriptionFallback;
  quorbit::QuestType QuestType = quorbit::QuestType::None;
  int TargetProgress = 1;
};

// The day's quests, in the order of the panel's rows; at most one of each type counts.
class QuestDataObject : public Asset {
 public:
  static void Describe(Type<QuestDataObject>& type);

  std::vector<QuestData> QuestDatas;
};

class IQuest {
 public:
  virtual ~IQuest() = default;
  virtual int Progress() const = 0;
  virtual bool IsCompleted() const = 0;
  virtual void Update(int progress) = 0;
  virtual void DeleteProgress() = 0;
  virtual void OnComplete() = 0;
};

// A quest holds nothing in memory but its definition: its count and its claim live in the preferences, so a restart,
// or a second board, reads the same day.
class Quest : public IQuest {
 public:
  using Callback = std::function<void(Quest&)>;

  Quest(QuestType questType, std::string descriptionLKey, int targetAmount)
      : QType(questType), DescriptionLKey(std::move(descriptionLKey)), TargetAmount(targetAmount) {}

  // "UseHint_Progress" and "UseHint_IsClaimed".
  std::string ProgressKey() const;
  std::string IsClaimedKey() const;

  int Progress() const override;
  bool IsCompleted() const override { return Progress() >= TargetAmount; }
  bool IsClaimed() const;
  void SetIsClaimed(bool claimed);
  bool IsClaimable() const { return IsCompleted() && !IsClaimed(); }

  // Adds to the count, never past the target nor below 0. A quest already at its target is left alone and says
  // nothing; otherwise Updated follows every call, and Completed the one that reaches the target.
  void Update(int progress) override;
  void DeleteProgress() override;
  void OnComplete() override;

  // "UseHint (3)", for the log.
  std::string ToText(std::string_view style = {}) const;

  Callback Updated;
  Callback Completed;
  const QuestType QType;
  const std::string DescriptionLKey;
  const int TargetAmount;

 private:
  friend class QuestBoard;
  // The board whose handlers the callbacks are, so that it can take them back when it goes.
  const void* listener = nullptr;
};

// One quest object for each type for the whole run: a later board takes the same objects over.
class QuestFactory {
 public:
  static Quest& CreateQuest(const QuestData& data);

 private:
  struct Registry {
    std::map<QuestType, std::unique_ptr<Quest>> _questRegistry;
  };
};

// The day's quests, one of each type, and the events of their counts and claims.
class QuestBoard {
 public:
  using QuestDelegate = Event<Quest&>;

  explicit QuestBoard(const std::vector<QuestData>& datas);
  // The quests live on; those whose callbacks are still this board's lose them.
  ~QuestBoard();
  QuestBoard(const QuestBoard&) = delete;
  QuestBoard& operator=(const QuestBoard&) = delete;

  // A type that is not on the board is ignored everywhere; GetProgress answers -1 for it.
  void UpdateQuest(QuestType type, int progressAmount);
  int GetProgress(QuestType type) const;
  void SetIsClaimed(QuestType type, bool claimed);
  bool GetIsClaimed(QuestType type) const;
  // Clears the day: both keys of every quest.
  void ResetProgress();
  int ClaimableQuestCount() const;
  Quest* Find(QuestType type) const;

  QuestDelegate QuestUpdated;
  QuestDelegate QuestCompleted;
  QuestDelegate QuestClaimed;

 private:
  std::map<QuestType, Quest*> _quests;
};

// The quests start again at midnight UTC. The moment is stored as the decimal text of its packed form: the ticks in
// the low 62 bits, and 01 in the top two for a UTC date.
namespace quest_clock {

// The midnight that follows `utcNow`.
DateTime NextResetTime(DateTime utcNow);
std::string ToStoredText(DateTime utc);
// None for text that is no number, or a number that is no date: the caller then starts the clock again.
std::optional<DateTime> FromStoredText(std::string_view text);
// "05H:07M" while an hour or more is left, "42M:05S" in the last hour.
std::string RemainingText(TimeSpan remaining);
// Once a second in the last hour, once a minute before it.
double PollSeconds(TimeSpan remaining);

}  // namespace quest_clock

}  // namespace quorbit
