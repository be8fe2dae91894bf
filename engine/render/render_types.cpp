#include "engine/render/render_types.h"

#include "engine/render/canvas.h"

namespace quorbit {

void RegisterRenderTypes(TypeRegistry& types) { types.Add<Canvas, CanvasGroup>(); }

}  // namespace quorbit
