/*
 * Slides the content by changing its position, with TravelAlong as the one measure of where it
 * stands between its ends. During a drag, OnDrag sets the position from the finger's movement
 * while OnLateUpdate tracks the speed. After that, Glide carries the speed on or springs the
 * content back. The end of OnLateUpdate brings the scroll bars in line and reports movement.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/ui/layout.h"

namespace quorbit {
namespace {

constexpr float kRestingSpeed = 4;
constexpr float kRestingDistance = 0.1f;
constexpr float kStretchResistance = 0.55f;
// How quickly, per second, the speed of a fling forgets the finger's earlier movement.
constexpr float kSpeedTracking = 20;

// How far the content follows a pull beyond its end: less and less, and never by a whole view.
float Stretch(float pull, float viewLength) {
  // A pull of 100 on a view of 100 gives 100 * (1 - 1 / 1.55), about 35. The check avoids dividing
  // by zero.
  if (viewLength <= 0) return 0;
  return std::copysign(viewLength * (1 - 1 / (std::abs(pull) * kStretchResistance / viewLength + 1)), pull);
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Field("content", &ScrollView::content, Primary{})
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical)
      .Field("inertia", &ScrollView::inertia)
      .Field("decelerationRate", &ScrollView::decelerationRate)
      .Field("elasticity", &ScrollView::elasticity)
      .Field("horizontalBar", &ScrollView::horizontalBar)
      .Field("verticalBar", &ScrollView::verticalBar)
      .Field("onScroll", &ScrollView::onScroll);
}

void ScrollView::CheckContent() const {
  if (!content || !content->Parent()) throw Error("a scroll view needs an object below it as its content");
}

float ScrollView::NormalizedPosition(Axis axis) const {
  const Travel travel = TravelAlong(axis);
  if (travel.possible > 0) return travel.done / travel.possible;
  return axis == kVertical ? 1 : 0;
}

void ScrollView::SetNormalizedPosition(Axis axis, float fraction) {
  The<Layout>().Update(*content);
  const Travel travel = TravelAlong(axis);
  // Moving the content up by some amount lowers `done` by the same. With 300 possible and 300
  // done, a fraction of 0.5 shifts by 150.
  const float shift = travel.done - fraction * travel.possible;
  content->position[axis] += shift;
  // A drag in progress goes on from the new place, and the jump must not count as the finger's
  // speed.
  held[axis] += shift;
  lastPosition[axis] += IsDragging() ? shift : 0;
  velocity[axis] = 0;
}

bool ScrollView::TakesDrag(const PointerEvent& event) const {
  const Vec2 way = glm::abs(event.position - event.pressPosition);
  const Axis axis = way.x > way.y ? kHorizontal : kVertical;
  // The zero movement is the question asked at finger down; accepting it lets OnDragPossible stop
  // a glide. Later, a drag along an axis that only the outer view scrolls is refused, so the
  // search goes on up the tree.
  if (Scrolls(axis) || way == Vec2(0) || !Owner().Parent()) return true;
  const auto* outer = Owner().Parent()->FindInParents<ScrollView>();
  return !outer || !outer->Scrolls(axis);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  finger = event.finger;
  held = content->position;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (finger != event.finger) return;
  held += MovementOf(*content, event.delta);
  for (const Axis axis : kAxes) {
    if (!Scrolls(axis)) continue;
    // The position is first set as if there were no ends, because TravelAlong reads it. The excess
    // is then taken back, except for the part that Stretch allows.
    content->position[axis] = held[axis];
    const Travel travel = TravelAlong(axis);
    content->position[axis] += travel.Excess() - (elasticity > 0 ? Stretch(travel.Excess(), travel.viewLength) : 0);
  }
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (finger == event.finger) finger.reset();
}

void ScrollView::OnCreate() {
  for (const Axis axis : kAxes) {
    if (!Bar(axis)) continue;
    Bar(axis)->onChange.Subscribe(this, [this, axis](float value) { SetNormalizedPosition(axis, value); });
  }
}

void ScrollView::OnLateUpdate() {
  const float seconds = The<Clock>().RealDeltaTime();
  if (!content || seconds <= 0) return;
  if (IsDragging()) {
    const Vec2 speed = inertia ? (content->position - lastPosition) / seconds : Vec2(0);
    // At 60 frames a second, each frame's speed counts for a third. Frames of 0.05 seconds or more
    // replace the old speed entirely.
    velocity = glm::mix(velocity, speed, std::min(seconds * kSpeedTracking, 1.0f));
  }
  for (const Axis axis : kAxes) {
    if (Scrolls(axis) && !IsDragging()) Glide(axis, seconds);
    if (const auto bar = Bar(axis)) {
      const Travel travel = TravelAlong(axis);
      bar->handleShare = travel.possible > 0 ? travel.viewLength / (travel.viewLength + travel.possible) : 1;
      // Silently, because the bar's onChange leads to SetNormalizedPosition, which would clear the
      // velocity and end the glide.
      bar->SetValueSilently(NormalizedPosition(axis));
    }
  }
  if (std::exchange(lastPosition, content->position) != content->position) onScroll.Raise(NormalizedPosition());
}

void ScrollView::OnDisable() {
  finger.reset();
  StopMovement();
}

ScrollView::Travel ScrollView::TravelAlong(Axis axis) const {
  const Rect view = content->Parent()->LocalRect();
  const Rect bounds = content->ToParentIn(view).Bounds(content->LocalRectIn(view));
  // Negative when the content is longer than the view: a view of 100 and content of 400 give -300,
  // so 300 of travel.
  const float spare = view.Size()[axis] - bounds.Size()[axis];
  // Content shorter than the view rests where its pivot says: at the top for a pivot at the top.
  const float restingGap = std::max(spare, 0.0f) * content->pivot[axis];
  return {view.min[axis] + restingGap - bounds.min[axis], std::max(-spare, 0.0f), view.Size()[axis]};
}

void ScrollView::Glide(Axis axis, float seconds) {
  float& position = content->position[axis];
  float& speed = velocity[axis];
  // The excess is what to add to reach the end, so its negative is how far the position lies from
  // there.
  const float beyond = -TravelAlong(axis).Excess();
  if (elasticity > 0 && std::abs(beyond) > kRestingDistance) {
    // One exact step of a critically damped spring.
    const float stiffness = 2 / elasticity;
    const float decay = std::exp(-stiffness * seconds);
    // With an elasticity of 0.1, content at rest 100 beyond its end is about 74 beyond it after
    // 0.05 seconds: (100 + 100) * exp(-1).
    const float push = (speed + stiffness * beyond) * seconds;
    speed = (speed - stiffness * push) * decay;
    position += (beyond + push) * decay - beyond;
    return;
  }
  // The power makes the slowdown independent of the frame rate. It never quite reaches zero, hence
  // the cut-off below.
  speed *= std::pow(decelerationRate, seconds);
  if (std::abs(speed) < kRestingSpeed) speed = 0;
  position += speed * seconds;
  // Measured again after the move. With elasticity, an overshoot is left for the spring in the
  // next frame.
  if (const float excess = TravelAlong(axis).Excess(); elasticity <= 0 && excess != 0) {
    position += excess;
    speed = 0;
  }
}

}  // namespace quorbit
