/*
 * Keeps the outermost canvas stretched over the screen, and describes the fields of canvas groups.
 */
#include "engine/render/canvas.h"

#include "engine/render/screen.h"

namespace quorbit {

void Canvas::FitScreen() {
  SceneObject& object = Owner();
  // A canvas inside another keeps the place it was given.
  if (object.Parent() && object.Parent()->FindInParents<Canvas>()) return;
  object.anchor = {};
  object.size = The<Screen>().Size();
  // This puts the bottom left corner at the origin: at 800x600 with a pivot of 0.5, the pivot
  // lands on (400, 300).
  object.SetWorldPosition(object.size * object.pivot);
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Field("alpha", &CanvasGroup::alpha, Shorthand{})
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksTouches", &CanvasGroup::blocksTouches);
}

}  // namespace quorbit
