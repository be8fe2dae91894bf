/*
 * Keeps the count and claim of each daily quest in the preferences and tells listeners when they
 * change. QuestBoard passes counts on to shared Quest objects, which store the new value first and
 * then call back into the board, and the board raises its own events from there. Since nothing is
 * cached, each question about progress or claims reads the preferences again. The quest_clock
 * functions turn the reset moment into stored text and back, and choose how the countdown reads.
 */
#include "game/features/quests/quest.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/runtime.h"
#include "game/startup/date_binary.h"

namespace quorbit {

void QuestData::Describe(Type<QuestData>& type) {
  type.Field("DescriptionLKey", &QuestData::DescriptionLKey)
      .Field("DescriptionFallback", &QuestData::DescriptionFallback)
      .Field("QuestType", &QuestData::QuestType)
      .Field("TargetProgress", &QuestData::TargetProgress);
}

void QuestDataObject::Describe(Type<QuestDataObject>& type) { type.Field("QuestDatas", &QuestDataObject::QuestDatas); }

std::string Quest::ProgressKey() const { return std::string(EnumName(QType)) + "_Progress"; }

std::string Quest::IsClaimedKey() const { return Format("{0}_{1}", EnumName(QType), "IsClaimed"); }

int Quest::Progress() const { return The<Preferences>().GetInt(ProgressKey(), 0); }

bool Quest::IsClaimed() const { return The<Preferences>().GetInt(IsClaimedKey(), 0) == 1; }

void Quest::SetIsClaimed(bool claimed) { The<Preferences>().SetInt(IsClaimedKey(), claimed ? 1 : 0); }

// With a target of 3 and 2 stored, adding 5 gives 7, is held to 3, and calls Updated and then
// Completed. The count is stored before either callback, since listeners read it back through
// Progress.
void Quest::Update(int progress) {
  const int stored = Progress();
  if (stored >= TargetAmount) return;
  const int reached = std::clamp(stored + progress, 0, TargetAmount);
  The<Preferences>().SetInt(ProgressKey(), reached);
  if (Updated) Updated(*this);
  if (reached >= TargetAmount) OnComplete();
}

// Raises no event, so whoever shows the quest has to be told of the reset separately.
void Quest::DeleteProgress() {
  Preferences& preferences = The<Preferences>();
  preferences.DeleteKey(ProgressKey());
  preferences.DeleteKey(IsClaimedKey());
}

void Quest::OnComplete() {
  if (Completed) Completed(*this);
}

std::string Quest::ToText(std::string_view) const { return Format("{0} ({1})", EnumName(QType), TargetAmount); }

// The first definition of a type stays for the run: a later one with another target or text gets
// the existing object unchanged.
Quest& QuestFactory::CreateQuest(const QuestData& data) {
  std::unique_ptr<Quest>& quest = The<Registry>()._questRegistry[data.QuestType];
  if (!quest) quest = std::make_unique<Quest>(data.QuestType, data.DescriptionLKey, data.TargetProgress);
  return *quest;
}

QuestBoard::QuestBoard(const std::vector<QuestData>& datas) {
  for (const QuestData& data : datas) {
    // The first entry of a type wins, the same rule by which QuestManager::Initialize filters its
    // list.
    if (_quests.contains(data.QuestType)) continue;
    Quest& quest = QuestFactory::CreateQuest(data);
    // The quest has one slot for each callback, so a newer board silently replaces the older one
    // as listener.
    quest.Updated = [this](Quest& updated) { QuestUpdated.Raise(updated); };
    quest.Completed = [this](Quest& completed) { QuestCompleted.Raise(completed); };
    quest.listener = this;
    _quests[data.QuestType] = &quest;
  }
}

QuestBoard::~QuestBoard() {
  for (const auto& [type, quest] : _quests) {
    // A newer board may have taken this quest over, and its callbacks must survive the older
    // board's end.
    if (quest->listener != this) continue;
    quest->Updated = nullptr;
    quest->Completed = nullptr;
    quest->listener = nullptr;
  }
}

Quest* QuestBoard::Find(QuestType type) const {
  const auto found = _quests.find(type);
  return found == _quests.end() ? nullptr : found->second;
}

void QuestBoard::UpdateQuest(QuestType type, int progressAmount) {
  Quest* quest = Find(type);
  if (!quest) return;
  if (quest->IsCompleted()) {
    LogWarning("Quest {0} already completed", *quest);
    return;
  }
  quest->Update(progressAmount);
}

int QuestBoard::GetProgress(QuestType type) const {
  const Quest* quest = Find(type);
  return quest ? quest->Progress() : -1;
}

void QuestBoard::SetIsClaimed(QuestType type, bool claimed) {
  Quest* quest = Find(type);
  if (!quest) return;
  // Stored before the event, so that a listener counting claimable quests no longer finds this
  // one.
  quest->SetIsClaimed(claimed);
  if (claimed) QuestClaimed.Raise(*quest);
}

bool QuestBoard::GetIsClaimed(QuestType type) const {
  const Quest* quest = Find(type);
  return quest && quest->IsClaimed();
}

void QuestBoard::ResetProgress() {
  for (const auto& [type, quest] : _quests) quest->DeleteProgress();
}

int QuestBoard::ClaimableQuestCount() const {
  return static_cast<int>(
      std::ranges::count_if(_quests, [](const auto& entry) { return entry.second->IsClaimable(); }));
}

namespace quest_clock {

// Any time on the 4th, midnight included, gives 00:00 on the 5th, so the result lies after the
// given moment.
DateTime NextResetTime(DateTime utcNow) { return utcNow.Date().AddDays(1); }

std::string ToStoredText(DateTime utc) { return ToText(ToBinary(utc, DateKind::Utc)); }

std::optional<DateTime> FromStoredText(std::string_view text) {
  const std::optional<std::int64_t> binary = Parse<std::int64_t>(text);
  if (!binary) return std::nullopt;
  try {
    return FromBinary(*binary);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string RemainingText(TimeSpan remaining) {
  // 59 minutes 5 seconds reads "59M:05S", and 60 minutes reads "01H:00M".
  if (remaining.Hours() <= 0) return Format("{0:D2}M:{1:D2}S", remaining.Minutes(), remaining.Seconds());
  return Format("{0:D2}H:{1:D2}M", remaining.Hours(), remaining.Minutes());
}

double PollSeconds(TimeSpan remaining) {
  constexpr double kLastHourPoll = 1;
  constexpr double kPoll = 60;
  return remaining.Hours() <= 0 ? kLastHourPoll : kPoll;
}

}  // namespace quest_clock

}  // namespace quorbit
