#pragma once

#include "engine/render/image.h"

namespace quorbit {

// Picks the splash picture that suits the device: one for phones, another for tablets.
class SplashControls : public Component {
 public:
  static void Describe(Type<SplashControls>& type);

  Handle<Image> splash;
  PictureRef splashIpad;
  PictureRef splashIphone;

 protected:
  void OnStart() override;
};

}  // namespace quorbit
