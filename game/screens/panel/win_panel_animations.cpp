/*
 * Runs the win panel's opening show and passes brain-point animation events up to the panel. The
 * card turns on its own task and raises OnCardAnimationCompleteAction at its end angle; the
 * timetable listens for that to start the wheel, while confetti and the first hop run on fixed
 * delays from its own start. The relay stands apart: it finds the WinPanelControls above it and
 * hands each event to the matching method there. The timetable must subscribe before the card
 * lands, or it will not start the wheel.
 */
#include "game/screens/panel/win_panel_animations.h"

#include "engine/core/clock.h"
#include "engine/motion/easing.h"
#include "game/screens/panel/win_panel_controls.h"
#include "game/screens/panel/win_panel_wheel_controls.h"
#include "game/startup/audio/audio_manager.h"

namespace quorbit {
namespace {

constexpr float kFullTurn = 360;
constexpr double kFlipDelay = 0.15;
constexpr double kConfettiDelay = 0.2;
constexpr double kFirstHopDelay = 1;
constexpr double kWheelAfterLanding = 0.15;
constexpr std::string_view kConfettiSound = "compliment_confetti";
constexpr std::string_view kFirstHop = "hopMidVuzedWithoutText";

}  // namespace

// --- The card ---

void WinPanelCardAnimationControl::Describe(Type<WinPanelCardAnimationControl>& type) {
  type.Field("endValue", &WinPanelCardAnimationControl::endValue)
      .Field("duration", &WinPanelCardAnimationControl::duration)
      .Field("direction", &WinPanelCardAnimationControl::direction);
}

// Flip's loop runs while the elapsed time is below duration, so zero or less would skip the turn
// and put the card at endValue in one step.
void WinPanelCardAnimationControl::CheckContent() const {
  if (duration <= 0) throw Error("duration must be above 0");
}

// Angles are in degrees, and each half of the turn takes half of the fraction. Forward from 30 to
// 10: fraction 0.25 gives 30 + 330 * 0.5 = 195, 0.5 starts the second half at 0, which looks the
// same as 360, and 0.75 gives 5. Backward gives 15, 360 and 185 at the same fractions.
float WinPanelCardAnimationControl::AngleAt(Direction direction, float startAngle, float endAngle, float fraction) {
  // Two halves: up to the full turn, then from its other end on to the end angle.
  const bool firstHalf = fraction < 0.5f;
  const float half = firstHalf ? fraction * 2 : (fraction - 0.5f) * 2;
  const auto lerp = [half](float from, float to) { return from + (to - from) * half; };
  switch (direction) {
    case Direction::Forward: return firstHalf ? lerp(startAngle, kFullTurn) : lerp(0, endAngle);
    case Direction::Backward: return firstHalf ? lerp(startAngle, 0) : lerp(kFullTurn, endAngle);
  }
  throw Error("The card's direction {0} is neither Forward nor Backward", static_cast<int>(direction));
}

void WinPanelCardAnimationControl::OnStart() {
  // Kept once, since Flip works out each angle from this fixed start and not from the angle of the
  // frame before.
  rotation_z = Owner().rotation;
  // Checked before the flip starts: a card that cannot turn stays as it is and never says it has landed.
  AngleAt(direction, rotation_z, endValue, 0);
  StartTask(Flip());
}

Task WinPanelCardAnimationControl::Flip() {
  co_await RealSeconds(kFlipDelay);
  const Easing ease(Ease::InOutQuint);
  for (double elapsed = 0; elapsed < duration; elapsed += The<Clock>().PreciseRealDeltaTime()) {
    Owner().rotation = AngleAt(direction, rotation_z, endValue, ease(static_cast<float>(elapsed / duration)));
    co_await NextFrame();
  }
  // The loop stops once elapsed reaches duration, without drawing that last step, so the exact end
  // angle is set here before listeners hear of the landing.
  Owner().rotation = endValue;
  OnCardAnimationCompleteAction.Raise();
}

// --- The timetable ---

void WinPanelAnimationTimingSet::Describe(Type<WinPanelAnimationTimingSet>& type) {
  type.Field("cardAnimationControl", &WinPanelAnimationTimingSet::cardAnimationControl)
      .Field("confettiAnimationParticle", &WinPanelAnimationTimingSet::confettiAnimationParticle)
      .Field("midVuzedAnimObject", &WinPanelAnimationTimingSet::midVuzedAnimObject)
      .Field("wheel", &WinPanelAnimationTimingSet::wheel);
}

void WinPanelAnimationTimingSet::OnStart() {
  if (cardAnimationControl) {
    cardAnimationControl->OnCardAnimationCompleteAction.Subscribe(this, &WinPanelAnimationTimingSet::CardLanded);
  }
  const Handle<WinPanelAnimationTimingSet> self = this;
  AfterRealSeconds(kConfettiDelay, [self] {
    for (const Handle<SceneObject>& confetti : self->confettiAnimationParticle) {
      if (confetti) confetti->SetActive(true);
    }
    // One sound for the whole burst, played even when the list holds no confetti.
    AudioManager::Instance()->PlaySFX(std::string(kConfettiSound));
  });
  AfterRealSeconds(kFirstHopDelay, [self] {
    if (self->midVuzedAnimObject) self->midVuzedAnimObject->SetTrigger(std::string(kFirstHop));
  });
}

// Mirrors OnStart, so the card keeps no callback to a timetable that is gone.
void WinPanelAnimationTimingSet::OnDestroy() {
  if (cardAnimationControl) {
    cardAnimationControl->OnCardAnimationCompleteAction.Unsubscribe(this, &WinPanelAnimationTimingSet::CardLanded);
  }
}

// With the default duration of 1 the card lands about 0.15 + 1 = 1.15 seconds after its start, and
// this acts at about 1.3. The wheel is looked at when the delay ends, so one hidden in the
// meantime is left alone.
void WinPanelAnimationTimingSet::CardLanded() {
  const Handle<WinPanelAnimationTimingSet> self = this;
  AfterRealSeconds(kWheelAfterLanding, [self] {
    if (self->wheel && self->wheel->Owner().IsActiveInHierarchy()) self->wheel->WinPanelWheelRotating();
  });
}

// --- The brain points' relay ---

void WinPanelVuzedPointAnimationControl::Describe(Type<WinPanelVuzedPointAnimationControl>& type) {
  type.Handler("AnimationStarted", &WinPanelVuzedPointAnimationControl::AnimationStarted)
      .Handler("FirstVuzedReachedToVuzedPoint", &WinPanelVuzedPointAnimationControl::FirstVuzedReachedToVuzedPoint)
      .Handler("VuzedAmountAnimationStarted", &WinPanelVuzedPointAnimationControl::VuzedAmountAnimationStarted)
      .Handler("AnimationFinished", &WinPanelVuzedPointAnimationControl::AnimationFinished);
}

void WinPanelVuzedPointAnimationControl::OnStart() { Controls(); }

// Also on demand: an event at the clip's first moment may come before the start.
WinPanelControls* WinPanelVuzedPointAnimationControl::Controls() {
  // A search that finds nothing is not remembered, so the next event looks again; until then the
  // relay methods pass nothing on.
  if (!controls) controls = Owner().FindInParents<WinPanelControls>();
  return controls.Get();
}

void WinPanelVuzedPointAnimationControl::AnimationStarted() {
  if (WinPanelControls* panel = Controls()) panel->VuzedAnimationStarted();
}

void WinPanelVuzedPointAnimationControl::FirstVuzedReachedToVuzedPoint() {
  if (WinPanelControls* panel = Controls()) panel->FirstVuzedAnimationReached();
}

void WinPanelVuzedPointAnimationControl::VuzedAmountAnimationStarted() {
  if (WinPanelControls* panel = Controls()) panel->VuzedAmountPopupAnimationStarted();
}

void WinPanelVuzedPointAnimationControl::AnimationFinished() {
  if (WinPanelControls* panel = Controls()) panel->VuzedAnimationFinished();
}

}  // namespace quorbit
