#include "game/startup/controls/look_at_click.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/input/fingers.h"

namespace quorbit {

void LookAtClick::OnUpdate() {
  const Finger* finger = The<Fingers>().Primary();
  if (!finger || finger->up) return;
  // Both are screen units on a screen-space canvas, which is where this is meant to sit.
  const Vec2 away = Owner().WorldPosition() - finger->position;
  Owner().rotation = glm::degrees(std::atan2(away.y, away.x));
}

}  // namespace quorbit
