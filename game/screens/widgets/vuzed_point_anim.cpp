#include "game/screens/widgets/vuzed_point_anim.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace quorbit {
namespace {

constexpr float kMiddle = VuzedPointAnim::kArrival / 2;
// How far the way swings from the item's start at the middle of the flight.
constexpr float kSwingLeft = -500;
constexpr float kSwingRight = 50;
constexpr float kDipDown = -1;
constexpr float kDipUp = 0;

// Level at both ends, and through the middle with the slope of the line between its neighbours.
Curve Through(float from, float middle, float to) {
  const float slope = (to - from) / VuzedPointAnim::kArrival;
  return Curve{{{0, from}, {kMiddle, middle, slope, slope}, {VuzedPointAnim::kArrival, to}}};
}

}  // namespace

Curve VuzedPointAnim::CurveX(float from, float to) {
  return Through(from, from + The<Random>().Range(kSwingLeft, kSwingRight), to);
}

Curve VuzedPointAnim::CurveY(float from, float to) {
  return Through(from, from + The<Random>().Range(kDipDown, kDipUp), to);
}

Task VuzedPointAnim::CollectItemAnim(Handle<SceneObject> item, Handle<SceneObject> target) {
  co_await NextFixedStep();
  if (!item || !target) co_return;
  const Vec2 start = item->WorldPosition();
  const Vec2 end = target->WorldPosition();
  const Curve x = CurveX(start.x, end.x);
  const Curve y = CurveY(start.y, end.y);
  const double startTime = The<Clock>().Time();
  for (;;) {
    const float covered = static_cast<float>(The<Clock>().Time() - startTime) / kSpeed;
    if (!item) co_return;
    item->SetWorldPosition({x.Evaluate(covered), y.Evaluate(covered)});
    co_await NextFixedStep();
    if (covered >= kArrival) {
      if (item) item->Destroy();
      co_return;
    }
  }
}

}  // namespace quorbit
