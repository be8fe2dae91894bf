#include "game/levels/drag_upper.h"

#include <cmath>

#include "engine/render/hit_test.h"
#include "game/levels/level_script.h"

namespace quorbit {
namespace {

// The lift falls off with the object's height, and grows the higher on it the finger presses.
constexpr float kLiftScale = 0.8696f;
constexpr float kLiftBase = 2.71f;
constexpr float kLiftFalloff = -0.004f;
constexpr float kPressWeight = 1.2f;
constexpr float kPressOffset = -0.1f;

Vec2 ScreenPointOf(const SceneObject& object) {
  const auto toScreen = ToScreen(object);
  return toScreen ? toScreen->Point(Vec2(0)) : Vec2(0);
}

}  // namespace

void DragUpper::Describe(Type<DragUpper>& type) {
  type.Base<Draggable>()
      .Field("beginTransitions", &DragUpper::beginTransitions)
      .Field("endTransitions", &DragUpper::endTransitions);
}

void DragUpper::PickUp(const PointerEvent& event) {
  const float height = Height();
  const Vec2 held = ScreenPointOf(Target());
  const float press = height > 0 ? kPressWeight * (event.pressPosition.y - held.y) / height : 0;
  tapAreaDiffrence = kLiftScale * std::pow(kLiftBase, kLiftFalloff * height) * (press + kPressOffset + 1);
  const SceneObject& target = Target();
  currentPosition = {target.position.x + (event.pressPosition.x - held.x),
                     target.position.y + tapAreaDiffrence * height};
  dragging = true;
  PlaySetOfFirstTransition(beginTransitions);
}

// The lift is in the held position and is added once more as the object follows.
void DragUpper::Follow() { MoveTo(currentPosition + Vec2(0, tapAreaDiffrence * Height())); }

void DragUpper::PutDown(const PointerEvent&) {
  SceneObject& target = Target();
  target.SetWorldPosition(target.WorldPosition() - Vec2(0, tapAreaDiffrence * Height()));
  dragging = false;
  PlaySetOfFirstTransition(endTransitions);
}

}  // namespace quorbit
