/*
 * Decides whether a control may react, from its own state and the groups above it.
 */
#include "engine/ui/control.h"

#include "engine/render/canvas.h"

namespace quorbit {

void Control::Describe(Type<Control>& type) {
  type.Field("interactable", &Control::interactable).Handler("SetInteractable", &Control::SetInteractable);
}

bool Control::IsInteractable() const {
  if (!interactable || !IsLive()) return false;
  // The walk starts at the control's own object, so a CanvasGroup there counts too.
  for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
    const auto* group = object->Find<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return true;
}

}  // namespace quorbit
