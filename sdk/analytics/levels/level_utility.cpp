/*
 * Keeps at most one level current, moves the stored player level on, reports level events to the
 * vendors and measures play time. LoadLevel takes the slot and the finished unload frees it, so a
 * second load is refused until then. The event methods each wrap their Firebase call in a lambda
 * and pass through Send, which uses up the matching extra parameters. The timer runs from
 * StartLevelTimer to StopLevelTimer, while OnPause collects the intervals that Duration later
 * subtracts. All of this state sits in the one Instance().
 */
#include "sdk/analytics/levels/level_utility.h"

#include "sdk/analytics/adjust_analytics_service.h"
#include "sdk/analytics/engine_analytics_service.h"
#include "sdk/analytics/firebase_analytics_service.h"
#include "sdk/framework/managers/pause_state_manager.h"
#include "sdk/services/player/player_data.h"

namespace quorbit::OrteliaGames::GameUtilities {
namespace {

using namespace KestruneModule;
using EngineSend = void (IEngineAnalyticsService::*)(std::optional<int>, const std::string&, const EventParameters&);

ILog& Logger() { return LoggerOf(LevelUtility::Instance()); }

std::string LevelName(std::uint64_t level) { return Format("level{0}", level); }

// A vendor that is not registered is passed over. The engine vendor is told the stored level, not the one given.
void Send(std::uint64_t level, const std::string& eventType, EventParameters& extra,
          const std::function<void(IFirebaseAnalyticsService&, const EventParameters&)>& toFirebase,
          EngineSend toEngine) {
  // The caller's field is emptied before a vendor is looked up, so its parameters cannot go out
  // again with a later event, even when no vendor is registered.
  const EventParameters parameters = std::exchange(extra, {});
  if (auto* adjust = Kestrune::Service<IAdjustAnalyticsService>())
    adjust->SendCustom(KestruneUtility::GetLevelEventName(level, eventType));
  if (auto* firebase = Kestrune::Service<IFirebaseAnalyticsService>()) toFirebase(*firebase, parameters);
  if (auto* engine = Kestrune::Service<IEngineAnalyticsService>())
    (engine->*toEngine)(static_cast<int>(PlayerData::Level()), "", parameters);
}

}  // namespace

// With 100 seconds between the two ends and pauses of 20 and 5 seconds, the result is 75.
double LevelTimeStat::Duration() const {
  if (!StartTime || !EndTime) return 0;
  TimeSpan played = *EndTime - *StartTime;
  for (const auto& [start, end] : PauseIntervals) played = played - (end - start);
  return played.TotalSeconds();
}

void LevelUtility::LoadLevel(LevelBase& levelBase, LevelBase::Callback onLoaded, const LevelBase::Callback& onLoading) {
  if (CurrentLevel()) return Logger().Error("Current Level is not unloaded!");
  // Set before Load, so the level is already the current one when its callbacks run. The pointer
  // does not own the level.
  Instance().currentLevel = &levelBase;
  levelBase.Load(std::move(onLoaded), onLoading);
}

void LevelUtility::UnloadCurrentLevel(LevelBase::Callback onUnloaded, const LevelBase::Callback& onUnloading) {
  if (!CurrentLevel()) return Logger().Error("CurrentLevel is already null");
  // Captures the caller's callback by copy, because the unload may finish after this method has
  // returned. The slot is freed before that callback runs, so the callback may itself load the
  // next level.
  const auto unloaded = [onUnloaded] {
    Instance().currentLevel = nullptr;
    if (onUnloaded) onUnloaded();
  };
  CurrentLevel()->Unload(unloaded, onUnloading);
}

void LevelUtility::LevelUp(bool sendEvent, bool autoSave) {
  const std::uint64_t level = PlayerData::Level() + 1;
  // Stored before the save and before Send, which reads the level back for the engine vendor. From
  // level 4, both the save and the events carry 5.
  PlayerData::SetLevel(level);
  Logger().InfoFormat("Level is now {0}", level);
  if (autoSave) PlayerDataManager::Save();
  const auto toFirebase = [&](auto& firebase, const auto& extra) {
    firebase.SendLevelUp(static_cast<std::int64_t>(level), extra);
  };
  if (sendEvent)
    Send(level, "up", Instance().LevelUpExtraParameters, toFirebase, &IEngineAnalyticsService::SendLevelUp);
  // Matters when sendEvent is false: parameters set for an unreported level up are dropped, not
  // kept for the next one.
  Instance().LevelUpExtraParameters = {};
}

void LevelUtility::SendLevelStartEvents(std::uint64_t level) {
  const auto toFirebase = [&](auto& firebase, const auto& extra) { firebase.SendLevelStart(LevelName(level), extra); };
  Send(level, "start", Instance().LevelStartExtraParameters, toFirebase, &IEngineAnalyticsService::SendLevelStart);
}

void LevelUtility::SendLevelCompleteEvents(std::uint64_t level) {
  // Firebase gets completion and failure through the same SendLevelEnd, told apart by the flag,
  // while the engine vendor has a method for each.
  const auto toFirebase = [&](auto& firebase, const auto& extra) {
    firebase.SendLevelEnd(LevelName(level), true, extra);
  };
  Send(level, "complete", Instance().LevelCompleteExtraParameters, toFirebase, &IEngineAnalyticsService::SendLevelEnd);
}

void LevelUtility::SendLevelFailEvents(std::uint64_t level) {
  const auto toFirebase = [&](auto& firebase, const auto& extra) {
    firebase.SendLevelEnd(LevelName(level), false, extra);
  };
  Send(level, "fail", Instance().LevelFailExtraParameters, toFirebase, &IEngineAnalyticsService::SendLevelFail);
}

void LevelUtility::StartLevelTimer() {
  LevelUtility& self = Instance();
  // The flag is never reset, so the subscription happens once per instance. A second one would
  // record each pause twice.
  if (!std::exchange(self.timingInitialized, true))
    PauseStateManager::Paused().Subscribe(&self, &LevelUtility::OnPause);
  self.LevelTimeStat.StartTime = The<Clock>().UtcNow();
  Logger().InfoFormat("Timer has started at {0:G}.", *self.LevelTimeStat.StartTime);
}

double LevelUtility::StopLevelTimer() {
  LevelUtility& self = Instance();
  if (!self.timingInitialized) {
    Logger().Error("Timer has not been started.");
    return 0;
  }
  // Leaves the field without a StartTime, so OnPause ignores pauses until the next start, and a
  // second stop in a row returns 0.
  GameUtilities::LevelTimeStat stat = std::exchange(self.LevelTimeStat, {});
  // Left pending, a pause would be charged to the next level.
  self.pauseStart.reset();
  stat.EndTime = The<Clock>().UtcNow();
  Logger().InfoFormat("Timer has stopped at {0:G}. Duration: {1}", *stat.EndTime, stat.Duration());
  return stat.Duration();
}

void LevelUtility::OnPause(bool init, bool paused) {
  if (init || !LevelTimeStat.StartTime) return;
  const DateTime now = The<Clock>().UtcNow();
  // Swaps in the start of a new pause, or nothing on a resume, and yields what was there before. A
  // pause at 10:00:05 and a resume at 10:00:20 record one interval of 15 seconds. A resume with no
  // recorded start adds nothing.
  const auto start = std::exchange(pauseStart, paused ? std::optional(now) : std::nullopt);
  if (paused || !start) return;
  LevelTimeStat.PauseIntervals.emplace_back(*start, now);
  Logger().InfoFormat("Level had been paused for {0} seconds.", (now - *start).TotalSeconds());
}

}  // namespace quorbit::OrteliaGames::GameUtilities
