#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene_object.h"

namespace quorbit {

class WinPanelControls;
class WinPanelWheelControls;

// Spins the panel's compliment card into place once, and says when it has landed. It goes round from its own angle
// to a full turn and on to `endValue` (Forward), or the other way (Backward), easing in and out over `duration`.
class WinPanelCardAnimationControl : public Component {
 public:
  enum class Direction { Forward = 0, Backward = 1 };

  static void Describe(Type<WinPanelCardAnimationControl>& type);
  void CheckContent() const override;

  // The card's angle at `fraction` of the way, from `startAngle`; throws for a direction that is neither.
  static float AngleAt(Direction direction, float startAngle, float endAngle, float fraction);

  float endValue = 0;
  float duration = 1;
  Direction direction = Direction::Forward;
  Event<> OnCardAnimationCompleteAction;

 protected:
  void OnStart() override;

 private:
  Task Flip();

  float rotation_z = 0;
};

// The panel's opening timetable: confetti, the brain's first hop, and the wheel's sound once the card has landed. Its
// delays run on real time, so a slowed game does not hold the show back.
class WinPanelAnimationTimingSet : public Component {
 public:
  static void Describe(Type<WinPanelAnimationTimingSet>& type);

  Handle<WinPanelCardAnimationControl> cardAnimationControl;
  std::vector<Handle<SceneObject>> confettiAnimationParticle;
  Handle<Animator> midVuzedAnimObject;
  Handle<WinPanelWheelControls> wheel;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void CardLanded();
};

// Passes the events of the brain-point animation on to the panel above it.
class WinPanelVuzedPointAnimationControl : public Component {
 public:
  static void Describe(Type<WinPanelVuzedPointAnimationControl>& type);

  void AnimationStarted();
  void FirstVuzedReachedToVuzedPoint();
  void VuzedAmountAnimationStarted();
  void AnimationFinished();

 protected:
  void OnStart() override;

 private:
  WinPanelControls* Controls();

  Handle<WinPanelControls> controls;
};

}  // namespace quorbit
