/*
 * Runs the countdown as one tween sequence, built in full at the start: a wait and a tick for each
 * whole second of TotalTime, then the completion signal. Every tick lowers the shared count, which
 * the text shows and GetRemainingTime reads. Grants of extra time are kept apart from it, so they
 * outlast a restart.
 */
#include "game/startup/controls/count_down_controls.h"

#include <algorithm>

#include "engine/core/format.h"

namespace quorbit {

void CountDownControls::Describe(Type<CountDownControls>& type) {
  type.Field("countdownText", &CountDownControls::countdownText)
      .Field("TotalTime", &CountDownControls::TotalTime)
      .Field("Interval", &CountDownControls::Interval)
      .Field("onComplete", &CountDownControls::onComplete)
      .Field("intervalCallback", &CountDownControls::intervalCallback)
      .Handler("PlayCountDown", &CountDownControls::PlayCountDown)
      .Handler("StopCountDown", &CountDownControls::StopCountDown)
      .Handler("PauseCountDown", &CountDownControls::PauseCountDown)
      .Handler("ResumeCountDown", &CountDownControls::ResumeCountDown)
      .Handler("AddExtraTime", &CountDownControls::AddExtraTime);
}

void CountDownControls::PlayCountDown() {
  sequence.Kill();
  sequence = Sequence(*this);
  // Set before the loop, which takes its length from it: a TotalTime of 2.9 gives 2 ticks. The
  // ticks themselves run only later, once the sequence plays.
  countdown = WholeTotal();
  Show();
  // One tick for each whole second of the total, so that a fraction left over never takes the count below 0.
  for (int tick = 0; tick < std::max(countdown, 0); ++tick) {
    sequence.AppendInterval(Interval).AppendCallback([this] { Tick(); });
  }
  sequence.SetUnscaled().OnComplete([this] { onComplete.Raise(); });
  sequence.Play();
}

void CountDownControls::StopCountDown() { sequence.Kill(); }
void CountDownControls::PauseCountDown() { sequence.Pause(); }
void CountDownControls::ResumeCountDown() { sequence.Play(); }

void CountDownControls::AddExtraTime() {
  elapsedTime += WholeTotal();
  sequence.Kill();
  PlayCountDown();
}

// With a total of 60, ten ticks leave 50 and give 10. A grant then gives 60 + 60 - 60 = 60.
int CountDownControls::GetRemainingTime() const { return WholeTotal() + elapsedTime - countdown; }

void CountDownControls::OnDisable() {
  countdown = WholeTotal();
  sequence.Kill();
}

void CountDownControls::Tick() {
  --countdown;
  // The text is renewed before the signal, so listeners find the new count on screen.
  Show();
  intervalCallback.Raise();
}

void CountDownControls::Show() const {
  if (countdownText) countdownText->text = ToText(countdown);
}

}  // namespace quorbit
