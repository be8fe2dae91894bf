/*
 * Counts down to a stored moment and raises TimerFinished when it comes. Load reads the moment
 * once, then StartTimer either raises at once for a passed moment and sets the next, or runs
 * CountDown, which redraws the time as it waits. Pausing or stopping hands the wait to an alarm on
 * the scheduler, and resuming takes it back. The remaining time last computed also sets when the
 * notification is due.
 */
#include "game/features/wheel/timer_view.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/scheduler.h"
#include "game/features/wheel/lucky_wheel_manager.h"
#include "game/startup/profile/profile_manager.h"
#include "sdk/engagement/notifications/fennick.h"
#include "sdk/framework/utilities/date_time_utility.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/inventory/duskel_item_ids.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;
using OrteliaGames::FennickModule::Fennick;

constexpr std::string_view kTitle = "🎡 Lucky Wheel Ready!";
constexpr std::string_view kBody = "🎉 Come and spin the wheel! ❤";
constexpr std::string_view kCounterState = "Counter";

DateTime Now() { return OrteliaGames::Toolery::DateTimeUtility::Now(); }

// Without a profile the level counts as 1, below kLevelOfTheWheel, so StartTimer does nothing.
int OpenedLevel() { return ProfileManager::Instance() ? ProfileManager::Instance()->User().OpenedLevel : 1; }

}  // namespace

void TimerView::Describe(Type<TimerView>& type) {
  type.Field("hourText", &TimerView::hourText)
      .Field("minText", &TimerView::minText)
      .Field("secText", &TimerView::secText)
      .Field("counterAnim", &TimerView::counterAnim)
      .Handler("OnTimerFinished", &TimerView::OnTimerFinished);
}

void TimerView::OnCreate() { Load(); }

// The wheel may drive a countdown whose object has not been shown yet, and so not created: every operation reads the
// stored moment first.
void TimerView::Load() {
  // The flag is set before the work, so this runs once per view. Without a config the interval
  // keeps its default of 7200 seconds.
  if (std::exchange(loaded, true)) return;
  if (const LuckyWheelConfig* config = LuckyWheelManager::Instance().config.Get()) {
    _freeSpinInterval = config->freeSpinInterval;
  }
  Preferences& preferences = The<Preferences>();
  std::string text;
  if (preferences.HasKey(NextSpinDateKey)) {
    text = preferences.GetString(NextSpinDateKey);
  } else {
    // A spin in hand is the free spin of now.
    const double wait = Duskel::GetOwnedQuantity(DuskelItemIds::Spin) > 0 ? 0 : _freeSpinInterval;
    text = Now().AddSeconds(wait).ToText();
    preferences.SetString(NextSpinDateKey, text);
  }
  // An unreadable moment reads as the earliest, so the next start finds it passed and grants the spin.
  const std::optional<DateTime> parsed = DateTime::Parse(text);
  if (!parsed) LogError("Timer Couldn't parse {0}", text);
  _nextFreeSpinDate = parsed.value_or(DateTime{});
}

void TimerView::OnDestroy() { StopTimer(); }

void TimerView::StartTimer() {
  Load();
  if (OpenedLevel() < kLevelOfTheWheel) return;
  // Both waits end in TimerFinished, so an old one left running would raise it again beside the
  // new countdown.
  _timerHandle.Stop();
  _alarmHandle.Stop();
  if (Now() > _nextFreeSpinDate) {
    // Listeners run before the moment moves on. This call starts no countdown: counting to the new
    // moment takes another StartTimer.
    TimerFinished.Raise();
    SetDefaultTimer();
    return;
  }
  _hasCountdown = true;
  _timerHandle = StartTask(CountDown(), "countdown");
  ScheduleFreeSpinNotification();
}

Task TimerView::CountDown() {
  BlockSpin().Raise();
  while (Now() < _nextFreeSpinDate) {
    // Taken from the clock on each pass, so late wake-ups don't add up. With 2.5 seconds left it
    // shows 2, 1 and 0, then ends about half a second after the moment.
    _remainingTime = _nextFreeSpinDate - Now();
    ShowRemaining();
    co_await Seconds(1);
  }
  TimerFinished.Raise();
}

void TimerView::ShowRemaining() {
  SetTimerText(_remainingTime);
  AnimateTimerBoard(_remainingTime);
  _oldRemainingTime = _remainingTime;
}

void TimerView::PauseTimer() {
  Load();
  if (!_hasCountdown) return;
  // _hasCountdown is never cleared, so this test is what keeps an alarm from being armed for a
  // passed moment.
  if (Now() < _nextFreeSpinDate) ArmAlarm();
  _timerHandle.Pause();
}

void TimerView::ResumeTimer() {
  Load();
  if (!_hasCountdown) return;
  if (Now() < _nextFreeSpinDate) {
    _remainingTime = _nextFreeSpinDate - Now();
    ShowRemaining();
  }
  _alarmHandle.Stop();
  _timerHandle.Resume();
}

void TimerView::StopTimer() {
  Load();
  if (!_hasCountdown) return;
  if (Now() < _nextFreeSpinDate) ArmAlarm();
  _timerHandle.Stop();
}

void TimerView::ArmAlarm() {
  _alarmHandle.Stop();
  _alarmHandle = The<Scheduler>().Start(Alarm(this, _nextFreeSpinDate - Now()));
}

Task TimerView::Alarm(Handle<TimerView> view, TimeSpan remaining) {
  co_await Seconds(remaining.TotalSeconds());
  // The view may be gone after the wait, so the task is static and tests its handle before
  // raising.
  if (view) view->TimerFinished.Raise();
}

void TimerView::ResetTimer() {
  Load();
  // Goes first, because StopTimer compares the clock with the old moment to decide on an alarm.
  StopTimer();
  _remainingTime = {};
  ShowRemaining();
  _nextFreeSpinDate = Now();
}

void TimerView::SetDefaultTimer() {
  Load();
  _nextFreeSpinDate = Now().AddSeconds(_freeSpinInterval);
  StoreNextFreeSpinDate("Timer Couldn't parse 2 {0}");
}

void TimerView::StoreNextFreeSpinDate(std::string_view failure) {
  const std::string text = _nextFreeSpinDate.ToText();
  The<Preferences>().SetString(NextSpinDateKey, text);
  // The stored text keeps whole seconds; the moment in memory is what it reads back.
  if (const std::optional<DateTime> parsed = DateTime::Parse(text)) {
    _nextFreeSpinDate = *parsed;
  } else {
    LogError(failure, text);
  }
}

void TimerView::SetTimerText(TimeSpan remainingTime) {
  // Whole days are not shown: the hours run from 0 to 23.
  if (hourText) hourText->SetText(Format("{0:00}", remainingTime.Hours()));
  if (minText) minText->SetText(Format("{0:00}", remainingTime.Minutes()));
  if (secText) secText->SetText(Format("{0:00}", remainingTime.Seconds()));
}

void TimerView::AnimateTimerBoard(TimeSpan remainingTime) {
  const int now[] = {remainingTime.Hours(), remainingTime.Minutes(), remainingTime.Seconds()};
  const int before[] = {_oldRemainingTime.Hours(), _oldRemainingTime.Minutes(), _oldRemainingTime.Seconds()};
  for (std::size_t i = 0; i < counterAnim.size() && i < std::size(now); ++i) {
    // A part plays only when its number changed: from 1:00:00 to 0:59:59 all three play, then at
    // 0:59:58 only the seconds. ShowRemaining therefore updates _oldRemainingTime after this call.
    if (now[i] != before[i] && counterAnim[i]) counterAnim[i]->Play(std::string(kCounterState), 0);
  }
}

void TimerView::ScheduleFreeSpinNotification() {
  const int hour = (Now() + _remainingTime).Hour();
  // Whole hours are compared: 21:59 still passes, 22:00 and 6:59 do not.
  if (hour < kFirstNotifiedHour || hour > kLastNotifiedHour) return;
  const Handle<TimerView> self = this;
  // The callback may run after the view is gone, hence the handle. It reads the remaining time
  // when it runs, not now.
  Fennick::Instance().WhenInitialized([self] {
    if (!self) return;
    Fennick::GetBuilder()
        .Override()
        .ShowInForeground()
        .WithId(kNotificationId)
        .WithTitle(std::string(kTitle))
        .WithBody(std::string(kBody))
        .WithDeliveryDelay(self->_remainingTime)
        .Build();
  });
}

}  // namespace quorbit
