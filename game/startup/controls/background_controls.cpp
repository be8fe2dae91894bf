/*
 * Sets the scene's picture and then the tint's alpha, leaving red, green and blue alone.
 */
#include "game/startup/controls/background_controls.h"

#include "game/startup/controls/image_crossfade.h"

namespace quorbit {

void BackgroundControls::OnStart() {
  backgroundImage->art = backgroundSprite;
  ImageCrossfade::SetAlpha(*backgroundImage, kBackgroundAlpha);
}

}  // namespace quorbit
