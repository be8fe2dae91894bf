#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <variant>

#include "engine/core/geometry.h"

// What the player does, in terms that no platform owns. Positions are in screen units.
namespace quorbit {

using Vec3 = glm::vec3;

struct TouchEvent {
  enum class Step { Down, Move, Up, Cancel };

  Step step;
  int finger;
  Vec2 position;
};

// A pinch that comes without fingers, as from a wheel.
struct PinchEvent {
  Vec2 center;
  float factor;
};

struct KeyEvent {
  enum class Key { Back, Erase, Enter };

  Key key;
  bool down = true;
};

struct TypingEvent {
  std::string text;
  bool composing = false;  // An input method's unfinished text, which replaces the last one.
};

// See MotionSensors for the axes and units.
struct AccelerationEvent {
  Vec3 acceleration;
};

struct RotationEvent {
  Vec3 rate;
};

using InputEvent = std::variant<TouchEvent, PinchEvent, KeyEvent, TypingEvent, AccelerationEvent, RotationEvent>;

}  // namespace quorbit
