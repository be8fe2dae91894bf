#pragma once

#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/motion/animator.h"
#include "engine/text/text.h"

namespace quorbit {

// The countdown to the next free spin of the wheel. The moment is stored, so that it runs across restarts; while the
// game runs, an alarm still fires at that moment after the countdown was paused or its view went away. A notification
// is scheduled for the moment when it falls in the day.
class TimerView : public Component {
 public:
  static constexpr std::string_view NextSpinDateKey = "NextSpinDate";
  static constexpr int kNotificationId = 50;
  // The moment falls in the day from the first of these hours to the end of the second.
  static constexpr int kFirstNotifiedHour = 7;
  static constexpr int kLastNotifiedHour = 21;
  static constexpr int kLevelOfTheWheel = 5;

  static void Describe(Type<TimerView>& type);

  // Raised when a countdown starts, to every wheel that takes spins from it.
  static Event<>& BlockSpin() { return The<Events>().blockSpin; }

  void StartTimer();
  void PauseTimer();
  void ResumeTimer();
  void StopTimer();
  // Shows no time left and forgets the moment in memory, but not in store.
  void ResetTimer();
  // The next free spin comes a whole interval from now.
  void SetDefaultTimer();
  void OnTimerFinished() { TimerFinished.Raise(); }
  void SetTimerText(TimeSpan remainingTime);
  void AnimateTimerBoard(TimeSpan remainingTime);
  void UpdateText() { SetTimerText(_remainingTime); }
  void ScheduleFreeSpinNotification();

  bool IsCounting() const { return _timerHandle.IsRunning(); }
  bool IsAlarmArmed() const { return _alarmHandle.IsRunning(); }
  DateTime NextFreeSpinDate() {
    Load();
    return _nextFreeSpinDate;
  }

  Event<> TimerFinished;
  Handle<Text> hourText, minText, secText;
  std::vector<Handle<Animator>> counterAnim;  // Hours, minutes, seconds.

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  struct Events {
    Event<> blockSpin;
  };

  Task CountDown();
  static Task Alarm(Handle<TimerView> view, TimeSpan remaining);
  // One alarm at most: a second would grant a second spin for the same moment.
  void ArmAlarm();
  void Load();
  void ShowRemaining();
  void StoreNextFreeSpinDate(std::string_view failure);

  DateTime _nextFreeSpinDate;
  TimeSpan _remainingTime, _oldRemainingTime;
  TaskHandle _timerHandle, _alarmHandle;
  float _freeSpinInterval = 7200;
  bool _hasCountdown = false;
  bool loaded = false;
};

}  // namespace quorbit
