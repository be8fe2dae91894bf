#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <type_traits>

#include "engine/core/task.h"

namespace quorbit {

// Guarded and delayed callbacks and a little geometry, for the game's screens, levels and managers.
struct Helpers {
  // Calls the action, with the values, unless it is absent.
  static void Callback(const std::function<void()>& action) {
    if (action) action();
  }

  template <class... Values>
  requires(sizeof...(Values) >= 1 && sizeof...(Values) <= 4) static void CallbackWithValue(
      const std::function<void(std::type_identity_t<Values>...)>& action, Values... values) {
    if (action) action(values...);
  }

  // The game's usual way to do something after a while: a task that waits `delay` seconds of game time and then
  // calls back. Start it on the object that it belongs to, so that it ends with that object.
  static Task DelayedRoutine(double delay, std::function<void()> callback);

  // The value cut toward zero after `digits` decimals: 1.239 and 2 give 1.23, -1.239 gives -1.23.
  static float Truncate(float value, int digits);

  // The point turned about the pivot by Euler angles in degrees: about z first, then x, then y.
  static glm::vec3 RotatePointAroundPivot(glm::vec3 point, glm::vec3 pivot, glm::vec3 angles);
  // The point turned by `angle` degrees about an axis through the origin.
  static glm::vec3 rotatePointAroundAxis(glm::vec3 point, float angle, glm::vec3 axis);
};

}  // namespace quorbit
