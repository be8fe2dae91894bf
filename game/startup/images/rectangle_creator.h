#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/texture.h"

namespace quorbit {

// An 8-bit colour, not premultiplied.
struct Color32 {
  bool operator==(const Color32&) const = default;

  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
};

// From `from` at 0 to `to` at 1, `t` clamped into that range; each channel, opacity too, is cut toward zero.
Color32 Lerp(Color32 from, Color32 to, float t);

// The background of pixel (x, y), counted from the bottom left: one colour, or a gradient between two (left to
// right), three or four (bottom left, top left, bottom right, top right). From five on only the first counts. Three
// make a gradient whose bottom right and top left are both the second.
Color32 BackgroundColor(std::span<const Color32> colors, int x, int y, int width, int height);

// Pixels with the bottom row first: (x, y) is element x + width * y.
struct RgbaPixels {
  Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(x) + static_cast<std::size_t>(width) * y]; }

  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;
};

// Paints rounded rectangles for the rounded-image widget: a background of one colour or a gradient, a border that
// may be graded from its inner edge to its outer one, and a shadow inside the border. All sizes are in pixels; the
// border's thickness and its radius together make the rounded corner.
class RectangleCreator {
 public:
  // The background is BackgroundColor's, which needs at least one colour. A border of three colours runs from the third
  // at its inner edge through the second to the first at its outer edge; with fewer it is the first. The shadow darkens
  // the background next to the border by about `initialShadowIntensity`, fading to `finalShadowIntensity` over
  // `borderShadow` pixels. Throws an Error, and paints nothing, for arguments that leave no sensible shape.
  static RgbaPixels PaintRoundedRectangle(int width, int height, int borderThickness, int borderRadius,
                                          int borderShadow, std::span<const Color32> backgroundColors,
                                          std::span<const Color32> borderColors, float initialShadowIntensity,
                                          float finalShadowIntensity);

  // The same, as a texture to show on an Image.
  static std::shared_ptr<Texture> CreateRoundedRectangleTexture(int width, int height, int borderThickness,
                                                                int borderRadius, int borderShadow,
                                                                std::span<const Color32> backgroundColors,
                                                                std::span<const Color32> borderColors,
                                                                float initialShadowIntensity,
                                                                float finalShadowIntensity);

  // The colour of one pixel whose background is `initialColor`: that colour inside, the border or the shadow near
  // the edge, and transparent beyond the rounded corners.
  static Color32 ColorBorder(int x, int y, int width, int height, int borderThickness, int borderRadius,
                             int borderShadow, Color32 initialColor, float initialShadowIntensity,
                             float finalShadowIntensity, std::span<const Color32> borderColors);

  // Towards opaque black, by `shadowIntensity` clamped into 0..1.
  static Color32 DarkenColor(Color32 color, float shadowIntensity);
};

// The pixels as the engine stores them: premultiplied, with the top row first.
std::shared_ptr<Texture> ToTexture(const RgbaPixels& pixels);

}  // namespace quorbit
