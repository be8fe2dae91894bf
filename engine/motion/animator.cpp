/*
 * Runs one state at a time. The late update first enters a state that a rule or trigger asks for,
 * then moves the time on, writes the pose, raises the events passed and goes on to the next state
 * at the end. Signals and behaviours may call back into Play or disable the object during these
 * steps. Each entry therefore gets a number, and a step that finds it changed leaves the rest
 * undone.
 */
#include "engine/motion/animator.h"

#include <algorithm>

namespace quorbit {

void AnimatorState::Describe(Type<AnimatorState>& type) {
  type.Field("tracks", &AnimatorState::tracks)
      .Field("length", &AnimatorState::length)
      .Field("loop", &AnimatorState::loop)
      .Field("next", &AnimatorState::next)
      .Field("events", &AnimatorState::events)
      .Field("onEnter", &AnimatorState::onEnter)
      .Field("onExit", &AnimatorState::onExit);
}

void AnimatorRule::Describe(Type<AnimatorRule>& type) {
  type.Field("to", &AnimatorRule::to)
      .Field("from", &AnimatorRule::from)
      .Field("trigger", &AnimatorRule::trigger)
      .Field("when", &AnimatorRule::when)
      .Field("unless", &AnimatorRule::unless);
}

void Animator::Describe(Type<Animator>& type) {
  type.Field("states", &Animator::states)
      .Field("rules", &Animator::rules)
      .Field("speed", &Animator::speed)
      .Field("unscaled", &Animator::unscaled)
      .Handler("SetTrigger", &Animator::SetTrigger)
      .Handler("SetBool", &Animator::SetBool)
      .Handler("Play", Overload<const std::string&>(&Animator::Play));
}

void Animator::CheckContent() const {
  if (states.empty()) throw Error("expected the Animator to have states");
  for (const auto& [name, state] : states) {
    if (!state.next.empty()) CheckState(state.next);
    if (!state.events.empty() && state.events.rbegin()->first > state.Length()) {
      throw Error("expected the events of \"{0}\" to be within its length", name);
    }
  }
  for (const AnimatorRule& rule : rules) {
    CheckState(rule.to);
    for (const std::string& from : rule.from) CheckState(from);
  }
}

void Animator::CheckState(const std::string& name) const {
  if (!states.contains(name)) throw Error("expected the Animator to have a state named \"{0}\"", name);
}

void Animator::SetBool(const std::string& name, bool value) {
  if (value) {
    bools.insert(name);
  } else {
    bools.erase(name);
  }
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
  // Looked up before anything changes, so an unknown name throws and leaves the current state
  // running.
  AnimatorState& state = StateNamed(stateName);
  // A copy, as the caller may pass StateName(), a reference to the very string emptied below.
  const std::string entering = stateName;
  const int entry = ++entries;
  // Emptied before the exit callbacks, so that a Play from inside them does not leave the same
  // state twice.
  if (const std::string leaving = std::exchange(current, {}); !leaving.empty()) {
    StateBehaviour::Tell(*this, leaving, &StateBehaviour::OnStateExit);
    StateNamed(leaving).onExit.Raise();
    // A callback has entered another state or reset the machine, and that wins.
    if (entries != entry) return;
  }
  current = entering;
  time = normalizedTime * state.Length();
  eventsAtStartDue = true;
  state.tracks.Apply(Owner(), static_cast<float>(time));
  StateBehaviour::Tell(*this, entering, &StateBehaviour::OnStateEnter);
  state.onEnter.Raise();
}

float Animator::NormalizedTime() const {
  const AnimatorState* state = states.Find(current);
  if (!state || state->Length() <= 0) return 1;
  return static_cast<float>(time + Clock::kTolerance) / state->Length();
}

void Animator::OnEnable() {
  if (current.empty() && !states.empty()) Play(states.begin()->first);
}

void Animator::OnLateUpdate() {
  if (const std::string due = TakeDueState(); !due.empty()) Play(due);
  const Clock& clock = The<Clock>();
  if (!current.empty()) Advance((unscaled ? clock.RealDeltaTime() : clock.DeltaTime()) * std::max(speed, 0.0f));
}

// Disabling only the component freezes it where it is.
void Animator::OnDisable() {
  if (Owner().IsActiveInHierarchy()) return;
  ++entries;
  current.clear();
  triggers.clear();
  bools.clear();
}

AnimatorState& Animator::StateNamed(const std::string& name) {
  CheckState(name);
  return states[name];
}

std::string Animator::TakeDueState() {
  for (const AnimatorRule& rule : rules) {
    // Without a trigger, a rule from any state must not lead to the current one, or it would
    // restart it every frame.
    const bool applies =
        rule.from.empty() ? !rule.trigger.empty() || rule.to != current : std::ranges::count(rule.from, current) > 0;
    const bool holds = (rule.when.empty() || GetBool(rule.when)) && !GetBool(rule.unless);
    // The trigger is tested last, because erase uses it up: one that comes too early waits until
    // the rest holds.
    if (applies && holds && (rule.trigger.empty() || triggers.erase(rule.trigger))) return rule.to;
  }
  for (const auto& [name, state] : states) {
    if (std::ranges::count(rules, name, &AnimatorRule::trigger) == 0 && triggers.erase(name)) return name;
  }
  return {};
}

void Animator::Advance(float seconds) {
  AnimatorState& state = StateNamed(current);
  const int entry = entries;
  const double length = state.Length();
  const bool loops = state.loop && length > 0;
  const bool fromStart = std::exchange(eventsAtStartDue, false);
  const double before = std::exchange(time, time + seconds);

  // A finished pose is written once and then left alone, so code can move what the state animated.
  if (loops || fromStart || before < length) {
    state.tracks.Apply(Owner(), static_cast<float>(loops ? std::fmod(time, length) : time + Clock::kTolerance));
  }

  // Events count after `from` and up to the new time. In a loop of length 1, a step from 0.9 to
  // 1.2 covers passes 0 and 1, so it raises an event at 0.95 and also one at 0.1, which falls at
  // 1.1. The tolerance keeps the last step's events from being raised again; after an entry it is
  // turned round, to take in an event at the very start.
  const double from = before + (fromStart ? -Clock::kTolerance : Clock::kTolerance);
  for (double pass = loops ? std::floor(before / length) * length : 0; pass <= time + Clock::kTolerance;
       pass += length) {
    for (auto& [at, event] : state.events) {
      if (entries == entry && pass + at > from && pass + at <= time + Clock::kTolerance) event.Raise();
    }
    // A length of 0 does not count as looping, so this also ends a loop whose step would be 0.
    if (!loops) break;
  }
  if (entries == entry) StateBehaviour::Tell(*this, current, &StateBehaviour::OnStateUpdate);
  if (entries == entry && !state.next.empty() && NormalizedTime() >= 1) Play(state.next);
}

void StateBehaviour::Describe(Type<StateBehaviour>& type) { type.Field("state", &StateBehaviour::state, Primary{}); }

void StateBehaviour::CheckContent() const { Owner().Get<Animator>().CheckState(state); }

// The name is a copy, since Advance passes `current` and a hook may change that while the others
// are still to be told.
void StateBehaviour::Tell(Animator& animator, std::string stateName, void (StateBehaviour::*hook)(Animator&)) {
  for (StateBehaviour* behaviour : animator.Owner().FindAll<StateBehaviour>()) {
    if (behaviour->state == stateName) Guard("a state behaviour", [&] { (behaviour->*hook)(animator); });
  }
}

}  // namespace quorbit
