#pragma once

#include "engine/ui/axis.h"
#include "engine/ui/control.h"

namespace quorbit {

// What sliders and scroll bars share: a value that a finger moves along a line. The handle travels the rectangle
// of its parent.
class Track : public Control, public IPressHandler, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  static void Describe(Type<Track>& type);

  float GetValue() const { return value; }
  // Both keep the value in range. The first raises onChange if that is a change.
  void SetValue(float newValue);
  void SetValueSilently(float newValue);

  bool TakesDrag(const PointerEvent&) const override { return IsInteractable(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  Direction direction = Direction::LeftToRight;
  Handle<SceneObject> handle;
  Signal<float> onChange;

 protected:
  virtual float Limit(float wanted) const = 0;
  virtual float ValueAt(float fraction) const { return fraction; }
  // How much of the track the handle takes up.
  virtual float HandleShare() const { return 0; }
  virtual void Show() = 0;

  // Anchors an object between two fractions of the track.
  void Span(SceneObject& object, float from, float to) const;

  void OnEnable() override { SetValueSilently(value); }
  void OnLateUpdate() override { Show(); }

 private:
  Axis Along() const { return direction < Direction::BottomToTop ? kHorizontal : kVertical; }
  bool IsReversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
  float FractionAt(Vec2 screenPoint) const;

  float value = 0;
  float grip = 0;  // From the middle of the handle to the finger, as a fraction of the track.
};

// A value between two limits, shown by a handle, a fill or both. One that is not interactable is a progress bar.
class Slider : public Track {
 public:
  static void Describe(Type<Slider>& type);

  float Fraction() const;

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Handle<SceneObject> fill;  // Stretched over its parent from the start up to the value.

 protected:
  float Limit(float wanted) const override;
  float ValueAt(float fraction) const override { return glm::mix(minValue, maxValue, fraction); }
  void Show() override;
};

// A value from 0 to 1, shown by a handle as long as the share of the content that is in view.
class ScrollBar : public Track {
 public:
  static void Describe(Type<ScrollBar>& type);

  float handleShare = 0.2f;

 protected:
  float Limit(float wanted) const override { return glm::clamp(wanted, 0.0f, 1.0f); }
  float HandleShare() const override { return handleShare; }
  void Show() override;
};

}  // namespace quorbit
