#pragma once

#include "engine/ui/button.h"

namespace quorbit {

// A button that each tap turns on or off.
class Toggle : public Button {
 public:
  static void Describe(Type<Toggle>& type);

  bool IsOn() const { return isOn; }
  // Raises onChange if that is a change.
  void SetOn(bool value);
  void SetOnSilently(bool value);

  Signal<bool> onChange;
  Handle<SceneObject> whenOn;  // Each is active only in its state.
  Handle<SceneObject> whenOff;

 protected:
  void OnClick() override;
  void OnStart() override { SetOnSilently(isOn); }

 private:
  bool isOn = false;
};

}  // namespace quorbit
