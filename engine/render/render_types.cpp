/*
 * Registers the engine's render components and settings types with the given registry in one call,
 * so a new one belongs in this list.
 */
#include "engine/render/render_types.h"

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/display.h"
#include "engine/render/mask.h"
#include "engine/render/mesh.h"
#include "engine/render/panel.h"
#include "engine/render/sprite.h"

namespace quorbit {

void RegisterRenderTypes(TypeRegistry& types) {
  types.Add<Camera, Canvas, CanvasGroup, Image, Mask, Mesh, Panel, RectMask, SortingGroup, Sprite, WindowConfig>();
}

}  // namespace quorbit
