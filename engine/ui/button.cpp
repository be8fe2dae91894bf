/*
 * Counts the fingers on a button, sinks its face while there are any, and turns clicks into
 * signals.
 */
#include "engine/ui/button.h"

namespace quorbit {

void Button::Describe(Type<Button>& type) {
  type.Base<Control>()
      .Field("onTap", &Button::onTap, Shorthand{})
      .Field("face", &Button::face)
      .Field("sink", &Button::sink)
      .Field("veil", &Button::veil)
      .Handler("Click", &Button::Click);
}

void Button::Click() {
  if (!IsInteractable()) return;
  The<ControlEvents>().clicked.Raise(*this);
  OnClick();
}

void Button::OnPointerDown(const PointerEvent&) {
  if (IsInteractable()) ++fingersDown;
}

// The count may have been reset by OnDisable while a finger was still down.
void Button::OnPointerUp(const PointerEvent&) { fingersDown = std::max(fingersDown - 1, 0); }

void Button::OnDisable() {
  fingersDown = 0;
  Show();
}

void Button::Show() {
  // By differences, so that it does not fight whatever else moves the face.
  const float depth = IsPressed() ? sink : 0;
  // With a sink of 12, the face moves down 12 once, then 0 each frame, then up 12 on release.
  if (face) face->position.y -= depth - std::exchange(sunk, depth);
  if (veil) veil->SetActive(!interactable);
}

}  // namespace quorbit
