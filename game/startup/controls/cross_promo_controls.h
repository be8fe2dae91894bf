#pragma once

#include "engine/render/image.h"

namespace quorbit {

// The slot of a screen that shows one of our other games.
class CrossPromoControls : public Component {
 public:
  static void Describe(Type<CrossPromoControls>& type) {
    type.Field("image", &CrossPromoControls::image)
        .Handler("SetImage", &CrossPromoControls::SetImage)
        .Handler("PlayRiddle", &CrossPromoControls::PlayRiddle);
  }

  void SetImage(PictureRef sprite) { image->art = std::move(sprite); }
  // The slot's button is wired to it; the game behind it has nothing to start.
  void PlayRiddle() {}

 private:
  Handle<Image> image;
};

}  // namespace quorbit
