#pragma once

#include <functional>
#include <list>

#include "game/startup/scene_singletons.h"

namespace quorbit {

// Holds one value of an enumeration for the scene, and tells its subscribers of every change. A scene has at most one
// holder for each enumeration: others find it through Instance, which never makes one.
//
// The value is stored before anyone is told, so a subscriber that reads GetState sees the new value, and one that sets
// another starts a nested round of notices before the outer round goes on. A subscriber that throws ends the round;
// the value stays. Main thread only.
template <class T>
class StateComponent : public SimpleSingleton<StateComponent<T>> {
 public:
  using Action = std::function<void(T previous, T current)>;

  T GetState() const { return value; }

  // Setting the value it holds tells nobody.
  void SetState(T newValue) {
    if (newValue == value) return;
    const T previous = value;
    value = newValue;
    // Iterators of a list stay valid while it grows, so a subscriber may subscribe another, which hears this round.
    for (auto subscriber = list.begin(); subscriber != list.end(); ++subscriber) (*subscriber)(previous, newValue);
  }

  // Subscribers live as long as the holder; there is no leaving.
  void Subscribe(Action action) { list.push_back(std::move(action)); }

 private:
  T value{};
  std::list<Action> list;
};

}  // namespace quorbit
