#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/image.h"

namespace quorbit {

// Shows a rounded rectangle painted for it, with a border and an inner shadow, on another object's Image. It paints
// one frame after it starts, when the layout has given its object a size; with `getDimensionsFromRect` the picture
// takes that size, otherwise `width` by `height`. Arguments that make no shape leave the picture as it was, and are
// logged. When it goes, it takes the display with it.
class RoundedImage : public Component {
 public:
  static void Describe(Type<RoundedImage>& type);

  Handle<Image> display;
  bool getDimensionsFromRect = false;
  int width = 256;
  int height = 140;
  int borderThickness = 1;
  int borderRadius = 40;
  int borderShadow = 2;
  // One to four colours blend over the background; the border runs from the third through the second to the first.
  std::vector<Color> backgroundColors;
  std::vector<Color> borderColors;
  float initialShadowIntensity = 5;
  float finalShadowIntensity = 5;

  std::shared_ptr<const Texture> resultTex;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  Task Paint();
};

}  // namespace quorbit
