#pragma once

#include "engine/render/image.h"

namespace quorbit {

// Lets touches on the nearly transparent pixels of its object's image fall through to what lies below.
class ImageAlphaLimiter : public Component {
 public:
  static void Describe(Type<ImageAlphaLimiter>& type) {
    type.Field("img", &ImageAlphaLimiter::img)
        .Field("alphaHitTestMinimumThreshold", &ImageAlphaLimiter::alphaHitTestMinimumThreshold);
  }

 protected:
  // An image without a picture keeps its plain hit test, and the mistake goes to the error log.
  void OnCreate() override;

 private:
  Handle<Image> img;  // The image on the same object, unless the scene names another.
  float alphaHitTestMinimumThreshold = 0.5f;
};

}  // namespace quorbit
