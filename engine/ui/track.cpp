/*
 * Turns a finger's position into a value and the value back into anchors. A touch becomes a
 * fraction of the track, ValueAt maps that to the subclass's range, Limit bounds it, and Show
 * places the handle and fill through Span.
 */
#include "engine/ui/track.h"

#include <cmath>

namespace quorbit {

void Track::Describe(Type<Track>& type) {
  type.Base<Control>()
      .Field("value", &Track::value)
      .Field("direction", &Track::direction)
      .Field("handle", &Track::handle)
      .Field("onChange", &Track::onChange)
      .Handler("SetValue", &Track::SetValue);
}

void Track::SetValue(float newValue) {
  const float before = value;
  SetValueSilently(newValue);
  // Compared after limiting, so dragging on past an end raises nothing more.
  if (value != before) onChange.Raise(value);
}

void Track::SetValueSilently(float newValue) {
  value = Limit(newValue);
  Show();
}

void Track::OnPointerDown(const PointerEvent& event) {
  // A handle that is picked up by its edge must not jump.
  const bool onHandle = handle && event.pressed && event.pressed->IsWithin(*handle);
  grip = onHandle ? FractionAt(event.position) - FractionAt(handle->WorldBounds().Center()) : 0;
  if (!onHandle) OnDrag(event);
}

void Track::OnDrag(const PointerEvent& event) {
  const float share = HandleShare();
  // The handle's middle travels only 1 - share of the track. With a share of 0.2 and no grip, a
  // finger at 0.9 gives (0.9 - 0.1) / 0.8 = 1. A handle that fills the track cannot move, and
  // would divide by zero.
  if (IsInteractable() && share < 1) SetValue(ValueAt((FractionAt(event.position) - grip - share / 2) / (1 - share)));
}

void Track::Span(SceneObject& object, float from, float to) const {
  // Reversed, 0.2 to 0.5 becomes 0.5 to 0.8, so min stays below max.
  object.anchor.min[Along()] = IsReversed() ? 1 - to : from;
  object.anchor.max[Along()] = IsReversed() ? 1 - from : to;
}

float Track::FractionAt(Vec2 screenPoint) const {
  const SceneObject& track = handle && handle->Parent() ? *handle->Parent() : Owner();
  const Rect rect = track.LocalRect();
  if (rect.Size()[Along()] <= 0) return 0;
  const float fraction = (PointIn(track, screenPoint) - rect.min)[Along()] / rect.Size()[Along()];
  return IsReversed() ? 1 - fraction : fraction;
}

void Slider::Describe(Type<Slider>& type) {
  type.Base<Track>()
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("fill", &Slider::fill);
}

float Slider::Fraction() const {
  return maxValue > minValue ? glm::clamp((GetValue() - minValue) / (maxValue - minValue), 0.0f, 1.0f) : 0;
}

float Slider::Limit(float wanted) const {
  // A maximum below the minimum counts as the minimum, since clamp needs ordered limits.
  return glm::clamp(wholeNumbers ? std::round(wanted) : wanted, minValue, std::max(minValue, maxValue));
}

void Slider::Show() {
  if (fill) Span(*fill, 0, Fraction());
  if (handle) Span(*handle, Fraction(), Fraction());
}

void ScrollBar::Describe(Type<ScrollBar>& type) { type.Base<Track>().Field("handleShare", &ScrollBar::handleShare); }

void ScrollBar::Show() {
  const float start = GetValue() * (1 - handleShare);
  if (handle) Span(*handle, start, start + handleShare);
}

}  // namespace quorbit
