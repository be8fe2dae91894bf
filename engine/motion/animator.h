#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/motion/animation_tracks.h"

namespace quorbit {

struct AnimatorState {
  static void Describe(Type<AnimatorState>& type);

  float Length() const { return std::max(length, tracks.Length()); }

  AnimationTracks tracks;
  float length = 0;  // When it lasts beyond its last key.
  bool loop = false;
  std::string next;                  // The state to go on to at the end. Without one, the last pose is held.
  std::map<float, Signal<>> events;  // By time.
  Signal<> onEnter;
  Signal<> onExit;
};

// A way into a state. All the conditions that it names must hold.
struct AnimatorRule {
  static void Describe(Type<AnimatorRule>& type);

  std::string to;
  std::vector<std::string> from;  // Any state, when it is empty.
  std::string trigger;
  std::string when;    // A bool that is true.
  std::string unless;  // A bool that is false.
};

// An animation state machine. It begins in its first state each time its object is activated. A trigger that no rule
// names leads from anywhere to the state of its own name. Triggers wait until a rule takes them.
class Animator : public Component {
 public:
  static void Describe(Type<Animator>& type);
  void CheckContent() const override;
  // Throws for a state it lacks.
  void CheckState(const std::string& name) const;

  void SetTrigger(const std::string& name) { triggers.insert(name); }
  void ResetTrigger(const std::string& name) { triggers.erase(name); }
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const { return bools.contains(name); }

  // Enters a state at once and shows its pose. Throws for a state it lacks.
  void Play(const std::string& stateName) { Play(stateName, 0); }
  void Play(const std::string& stateName, float normalizedTime);

  const std::string& StateName() const { return current; }
  // 1 at the end of the first pass, and on from there.
  float NormalizedTime() const;

  float speed = 1;
  bool unscaled = false;

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  AnimatorState& StateNamed(const std::string& name);
  std::string TakeDueState();
  void Advance(float seconds);

  OrderedMap<std::string, AnimatorState> states;
  std::vector<AnimatorRule> rules;

  std::set<std::string> triggers;
  std::set<std::string> bools;
  std::string current;
  double time = 0;
  bool eventsAtStartDue = false;
  int entries = 0;  // Lets a step notice that a callback has changed the state.
};

// Code that follows one state of the Animator on the same object.
class StateBehaviour : public Component {
 public:
  static void Describe(Type<StateBehaviour>& type);
  void CheckContent() const override;

 protected:
  virtual void OnStateEnter(Animator&) {}
  virtual void OnStateUpdate(Animator&) {}
  virtual void OnStateExit(Animator&) {}

 private:
  friend class Animator;

  static void Tell(Animator& animator, std::string stateName, void (StateBehaviour::*hook)(Animator&));

  std::string state;
};

}  // namespace quorbit
