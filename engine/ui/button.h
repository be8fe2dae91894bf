#pragma once

#include "engine/ui/control.h"

namespace quorbit {

// Makes an object, with all the graphics below it, something to tap. Writing `onTap` on an object brings one.
class Button : public Control, public IPressHandler {
 public:
  static void Describe(Type<Button>& type);

  // Acts as a tap would, so not at all unless it is interactable.
  void Click();
  bool IsPressed() const { return fingersDown > 0; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent&) override { Click(); }

  Signal<> onTap;
  Handle<SceneObject> face;  // Sinks by `sink` while it is pressed.
  float sink = 12;
  Handle<SceneObject> veil;  // Shown while `interactable` is false.

 protected:
  virtual void OnClick() { onTap.Raise(); }

  void OnEnable() override { Show(); }
  void OnLateUpdate() override { Show(); }
  void OnDisable() override;

 private:
  void Show();

  int fingersDown = 0;
  float sunk = 0;
};

}  // namespace quorbit
