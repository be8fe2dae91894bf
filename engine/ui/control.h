#pragma once

#include "engine/ui/pointer.h"

namespace quorbit {

// The base of whatever the player operates. One that is not interactable still blocks touches, but does not react.
class Control : public Component {
 public:
  static void Describe(Type<Control>& type);

  // Live, interactable, and below no CanvasGroup that says otherwise.
  bool IsInteractable() const;
  void SetInteractable(bool value) { interactable = value; }

  bool interactable = true;
};

// For whoever answers all controls alike, as with a click sound: The<ControlEvents>().
struct ControlEvents {
  // A button or toggle was operated. Raised before its own signal.
  Event<Control&> clicked;
};

}  // namespace quorbit
