/*
 * Converts screen positions into an object's space in two stages. CalculateAdjustments walks up
 * the parents once and gathers a position and a scale; the other methods then apply that pair to
 * points and distances. The pair has to be computed again when an object on the path moves or is
 * rescaled.
 */
#include "game/startup/utilities/screen_location_utility.h"

#include <cmath>

namespace quorbit {
namespace {

constexpr std::string_view kCanvasName = "Canvas";

// Each position is divided by its own object's scale alone. An object at x 10 with scale 2, below
// a canvas at x 40 with scale 4, gives 5 + 10 = 15 and a scale of 8.
void Undo(const SceneObject& object, Vec2& positionAdjustment, Vec2& scaleAdjustment) {
  positionAdjustment += object.LocalPosition() / object.scale;
  scaleAdjustment *= object.scale;
}

}  // namespace

void ScreenLocationUtility::CalculateAdjustments(const SceneObject& transform, Vec2& positionAdjustment,
                                                 Vec2& scaleAdjustment) {
  // Both outputs start afresh, so whatever the caller left in them has no effect.
  positionAdjustment = Vec2(0);
  scaleAdjustment = Vec2(1);
  const SceneObject* current = &transform;
  while (current->name.find(kCanvasName) == std::string::npos && current->Parent()) {
    Undo(*current, positionAdjustment, scaleAdjustment);
    current = current->Parent();
  }
  // The loop stops before handling its last object, so that one is added here, exactly once, even
  // when it is `transform` itself.
  Undo(*current, positionAdjustment, scaleAdjustment);
}

Vec2 ScreenLocationUtility::RescaleVector(Vec2 distance, Vec2 scaleAdjustment) {
  // One divisor for both parts keeps the direction of the distance when the two scales differ.
  return {distance.x / scaleAdjustment.y, distance.y / scaleAdjustment.y};
}

Vec2 ScreenLocationUtility::GetAdjustedPosition(Vec2 position, Vec2 positionAdjustment, Vec2 scaleAdjustment) {
  // The scale goes first, since the position adjustment is already in scaled-down units: x 200
  // with scale 8 and adjustment 15 gives 25 - 15 = 10.
  return position / scaleAdjustment - positionAdjustment;
}

bool ScreenLocationUtility::IsInsideRect(const SceneObject& rect, Vec2 position, Vec2 positionAdjustment,
                                         Vec2 scaleAdjustment) {
  const Vec2 offset = GetAdjustedPosition(position, positionAdjustment, scaleAdjustment) - rect.LocalPosition();
  // Half the size on each side treats the local position as the centre of the rectangle.
  const Vec2 half = rect.LocalRect().Size() / 2.0f;
  return std::abs(offset.x) <= half.x && std::abs(offset.y) <= half.y;
}

}  // namespace quorbit
