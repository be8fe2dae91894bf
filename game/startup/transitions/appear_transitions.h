#pragma once

#include <vector>

#include "engine/motion/transition.h"

// Components that start an object's transitions, and the sounds those play, at set moments of its life. "All" of a
// transition are every chain on its object and below it.
namespace quorbit {

// Starts all of its transition once, at its first frame. It may be left without one.
class AppearTransitions : public Component {
 public:
  static void Describe(Type<AppearTransitions>& type) { type.Field("transtion", &AppearTransitions::transtion); }

 protected:
  void OnStart() override {
    if (transtion) transtion->PlaySet();
  }

 private:
  Handle<Transition> transtion;
};

// One transition of a DelayedAppearTransitions, and the wait after it.
struct DelayTransitionData {
  static void Describe(Type<DelayTransitionData>& type) {
    type.Field("transtion", &DelayTransitionData::transtion).Field("delay", &DelayTransitionData::delay);
  }

  Handle<Transition> transtion;
  float delay = 0;  // Seconds of game time.
};

// At its first frame, starts each transition of its list alone, in turn, waiting after each for its delay.
class DelayedAppearTransitions : public Component {
 public:
  static void Describe(Type<DelayedAppearTransitions>& type) {
    type.Field("transtions", &DelayedAppearTransitions::transtions);
  }

 protected:
  void OnStart() override { StartTaskWhileActive(PlayInTurn(transtions)); }

 private:
  static Task PlayInTurn(std::vector<DelayTransitionData> entries);

  std::vector<DelayTransitionData> transtions;
};

// Starts all of its transition when something calls for it, typically just before the object goes.
class DestroyTransitions : public Component {
 public:
  static void Describe(Type<DestroyTransitions>& type) {
    type.Field("transtion", &DestroyTransitions::transtion)
        .Handler("PlayDestroySFX", &DestroyTransitions::PlayDestroySFX);
  }

  // Does nothing without a transition.
  void PlayDestroySFX() {
    if (transtion) transtion->PlaySet();
  }

 private:
  Handle<Transition> transtion;
};

// Starts all of its transition each time it is enabled, its object's first activation included.
class EnableSoundTransitions : public Component {
 public:
  static void Describe(Type<EnableSoundTransitions>& type) {
    type.Field("transtion", &EnableSoundTransitions::transtion);
  }

 protected:
  void OnEnable() override { transtion->PlaySet(); }

 private:
  Handle<Transition> transtion;
};

}  // namespace quorbit
