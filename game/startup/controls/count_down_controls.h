#pragma once

#include "engine/core/signal.h"
#include "engine/motion/tween.h"
#include "engine/text/text.h"

namespace quorbit {

// Counts whole ticks down from TotalTime, one every Interval seconds of real time, so that a paused game does not
// stop it. The text shows the ticks that are left.
class CountDownControls : public Component {
 public:
  static void Describe(Type<CountDownControls>& type);

  // Starts again from the whole of TotalTime. A count that was running ends without completing.
  void PlayCountDown();
  // Ends the count without completing it. These three do nothing before the first PlayCountDown.
  void StopCountDown();
  void PauseCountDown();
  void ResumeCountDown();
  // Grants the whole of TotalTime once more: it is counted in the elapsed time, and the count starts again.
  void AddExtraTime();
  // The ticks counted so far, each grant of extra time counting as a whole TotalTime. Reading it changes nothing.
  int GetRemainingTime() const;

 protected:
  void OnDisable() override;

 private:
  int WholeTotal() const { return static_cast<int>(TotalTime); }
  void Tick();
  void Show() const;

  Handle<Text> countdownText;
  float TotalTime = 60;
  float Interval = 1;
  Signal<> onComplete;
  Signal<> intervalCallback;

  int countdown = 0;
  Sequence sequence;
  int elapsedTime = 0;
};

}  // namespace quorbit
