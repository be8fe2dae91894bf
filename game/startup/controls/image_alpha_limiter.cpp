#include "game/startup/controls/image_alpha_limiter.h"

#include "engine/core/log.h"

namespace quorbit {

void ImageAlphaLimiter::OnCreate() {
  if (!img) img = Owner().Find<Image>();
  if (!img || (!img->texture && !img->art)) {
    LogError("Image has no texture");
    return;
  }
  // A texture without pixels has nothing for the hit test to read; every touch on it then falls through.
  if (img->texture && img->texture->Pixels().empty()) LogError("Image is not readable");
  img->alphaThreshold = alphaHitTestMinimumThreshold;
}

}  // namespace quorbit
