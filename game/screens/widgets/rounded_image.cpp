/*
 * Makes a rounded-rectangle texture and puts it on another object's image. OnStart only starts the
 * Paint task, which waits a frame, settles the size, has RectangleCreator build the texture and
 * then sizes the display to match. The component keeps its own reference to the texture in
 * resultTex until it is destroyed.
 */
#include "game/screens/widgets/rounded_image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/ui/layout.h"
#include "game/startup/images/rectangle_creator.h"

namespace quorbit {
namespace {

// Clamps first, so that a colour outside 0 to 1 cannot wrap round in the byte: 1.7 gives 255, and
// 0.5 gives 127.5, rounded to 128.
std::uint8_t Channel(float value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

std::vector<Color32> ToColor32(const std::vector<Color>& colors) {
  std::vector<Color32> converted;
  converted.reserve(colors.size());
  for (const Color& color : colors) {
    converted.push_back({Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)});
  }
  return converted;
}

}  // namespace

void RoundedImage::Describe(Type<RoundedImage>& type) {
  type.Field("display", &RoundedImage::display)
      .Field("getDimensionsFromRect", &RoundedImage::getDimensionsFromRect)
      .Field("width", &RoundedImage::width)
      .Field("height", &RoundedImage::height)
      .Field("borderThickness", &RoundedImage::borderThickness)
      .Field("borderRadius", &RoundedImage::borderRadius)
      .Field("borderShadow", &RoundedImage::borderShadow)
      .Field("backgroundColors", &RoundedImage::backgroundColors)
      .Field("borderColors", &RoundedImage::borderColors)
      .Field("initialShadowIntensity", &RoundedImage::initialShadowIntensity)
      .Field("finalShadowIntensity", &RoundedImage::finalShadowIntensity);
}

void RoundedImage::OnStart() { StartTask(Paint()); }

void RoundedImage::OnDestroy() {
  if (display) display->Destroy();
  resultTex.reset();
}

Task RoundedImage::Paint() {
  co_await NextFrame();
  if (getDimensionsFromRect) {
    const Vec2 size = Owner().LocalRect().Size();
    // The cast drops the fraction, so a rectangle 256.9 wide gives a picture of 256 pixels.
    width = static_cast<int>(size.x);
    height = static_cast<int>(size.y);
  }
  try {
    resultTex = RectangleCreator::CreateRoundedRectangleTexture(
        width, height, borderThickness, borderRadius, borderShadow, ToColor32(backgroundColors),
        ToColor32(borderColors), initialShadowIntensity, finalShadowIntensity);
  } catch (const Error& error) {
    // The throw comes before resultTex is assigned, so the display keeps its texture and lengths,
    // though width and height may already hold the measured size.
    LogWarning("{0}: no rounded picture: {1}", Owner().Path(), error.what());
    co_return;
  }
  if (!display) co_return;
  display->texture = resultTex;
  // At its native size: one unit to a pixel, as it was measured.
  SetLength(display->Owner(), kHorizontal, static_cast<float>(width));
  SetLength(display->Owner(), kVertical, static_cast<float>(height));
}

}  // namespace quorbit
