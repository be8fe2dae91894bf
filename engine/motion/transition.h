#pragma once

#include <string_view>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/scene_object.h"

namespace quorbit {

class SceneSyntax;

// A field attribute. It gives a transition class its word in the short form: `{scale: Sun}` sets the marked field.
struct Verb {
  std::string_view word;
};

// One step of an authored animation. Steps that follow each other among an object's components form a chain, which
// is played through its first step. Content writes them in the short form that docs/content.md describes.
class Transition : public Component {
 public:
  // After: when the steps before have ended. With: when the step before begins, after that step's own delay. Also:
  // a further verb of one step, together with its first.
  enum class Link { First, After, With, Also };

  static void Describe(Type<Transition>& type);

  // The first steps of an object's chains, in order.
  static std::vector<Transition*> ChainsOf(const SceneObject& object);
  // Throws when the object has fewer chains.
  static Transition& At(const SceneObject& object, int index) { return *ChainsOf(object).at(index); }
  // Plays every chain of the object and of the objects below it.
  static void PlayAll(SceneObject& object);

  // Plays this step and those chained to it, from where things stand now. A run that is under way is finished
  // first, so tapping twice does what two whole runs would. It runs on while the object is inactive.
  void Play();
  void PlaySet() { PlayAll(Owner()); }
  void Stop() { run.Kill(); }
  bool IsPlaying() const { return run.IsActive(); }

  // Ends when the latest run has.
  Wait Finished() const { return run.operator co_await(); }

 protected:
  // The step's change, without its delay. An empty tween when there is nothing left to act on.
  virtual Tween Build() = 0;

  // For a step that takes no time.
  Tween Instantly(Tween::Callback action) const { return Tween(*this, 0, {}).OnComplete(std::move(action)); }

  void OnStart() override;

 private:
  Link link = Link::First;
  float delay = 0;
  bool playOnStart = false;
  bool repeat = false;  // The whole chain, for ever.
  Sequence run;
};

// Gives objects the keys `transitions` and `plays`.
void AddTransitionSyntax(SceneSyntax& syntax);

}  // namespace quorbit
