#pragma once

#include "engine/render/image.h"

namespace quorbit {

// Dresses a screen's background at start: the picture the scene chose, dimmed to a fixed opacity.
class BackgroundControls : public Component {
 public:
  static void Describe(Type<BackgroundControls>& type) {
    type.Field("backgroundSprite", &BackgroundControls::backgroundSprite)
        .Field("backgroundImage", &BackgroundControls::backgroundImage);
  }

 protected:
  void OnStart() override;

 private:
  static constexpr float kBackgroundAlpha = 0.55f;

  PictureRef backgroundSprite;
  Handle<Image> backgroundImage;
};

}  // namespace quorbit
