/*
 * Keeps an on/off state, shows it by activating one of two objects, and raises onChange only for
 * real changes.
 */
#include "engine/ui/toggle.h"

namespace quorbit {

void Toggle::Describe(Type<Toggle>& type) {
  type.Base<Button>()
      .Field("isOn", &Toggle::isOn)
      .Field("onChange", &Toggle::onChange)
      .Field("whenOn", &Toggle::whenOn)
      .Field("whenOff", &Toggle::whenOff)
      .Handler("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool value) {
  if (value == isOn) return;
  SetOnSilently(value);
  onChange.Raise(value);
}

void Toggle::SetOnSilently(bool value) {
  isOn = value;
  if (whenOn) whenOn->SetActive(isOn);
  if (whenOff) whenOff->SetActive(!isOn);
}

void Toggle::OnClick() {
  // The state changes first, so whatever the base click does already finds the new one.
  SetOn(!isOn);
  Button::OnClick();
}

}  // namespace quorbit
