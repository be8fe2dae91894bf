/*
 * Computes rounded rectangles pixel by pixel on the CPU. PaintRoundedRectangle checks its
 * arguments, then asks BackgroundColor for the plain colour of each pixel and passes it to
 * ColorBorder, which keeps, darkens or replaces it according to the pixel's distance from an inner
 * rectangle. ToTexture turns the finished pixels into the engine's layout. Nothing is kept between
 * calls, and the painting relies on the limits that CheckArguments sets.
 */
#include "game/startup/images/rectangle_creator.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/error.h"

namespace quorbit {
namespace {

constexpr Color32 kTransparent{0, 0, 0, 0};
constexpr Color32 kBlack{0, 0, 0, 255};
constexpr int kOpaque = 255;
// Beyond these background colours, the gradient gives way to the first colour alone.
constexpr std::size_t kMostBackgroundColors = 4;
constexpr std::size_t kGradedBorderColors = 3;

// The difference is taken as an int, so a falling channel works too: 10 to 0 at 0.25 gives 7.5,
// stored as 7. `t` must already lie in 0..1, or the cast could leave the byte's range.
std::uint8_t LerpChannel(std::uint8_t from, std::uint8_t to, float t) {
  return static_cast<std::uint8_t>(static_cast<float>(from) + static_cast<float>(to - from) * t);
}

// Adding half of 255 before the integer division rounds to the nearest value: channel 3 at alpha
// 128 is (384 + 127) / 255 = 2, where plain division would give 1.
std::uint8_t Premultiplied(std::uint8_t channel, std::uint8_t alpha) {
  return static_cast<std::uint8_t>((channel * alpha + kOpaque / 2) / kOpaque);
}

// A fraction of the way across, clamped into 0..1.
float Across(int position, int length) {
  // Dividing by length - 1 makes the last pixel reach exactly 1. For painted rectangles the
  // divisor cannot be zero, since CheckArguments lets no side below 4 through.
  return std::clamp(static_cast<float>(position) / static_cast<float>(length - 1), 0.0f, 1.0f);
}

void CheckArguments(int width, int height, int borderThickness, int borderRadius, int borderShadow,
                    std::span<const Color32> backgroundColors, std::span<const Color32> borderColors) {
  if (backgroundColors.empty()) throw Error("Must define at least one background color (up to four).");
  if (borderColors.empty()) throw Error("Must define at least one border color (up to three).");
  if (borderRadius <= 0) throw Error("Must define a border radius (rounds off edges).");
  if (borderThickness <= 0) throw Error("Must define border thikness.");
  // Two opposite corners must fit side by side. With thickness 4 and radius 16 the rounding is 20,
  // so a width of 40 passes and 39, whose half is cut to 19, throws.
  const int rounding = borderThickness + borderRadius;
  if (height / 2 < rounding || width / 2 < rounding) {
    throw Error("Border will be too thick and/or rounded to fit on the texture.");
  }
  if (borderShadow > borderRadius) {
    throw Error(
        "Border shadow must be lesser in magnitude than the border radius (suggeted: shadow <= 0.25 * radius).");
  }
}

}  // namespace

Color32 BackgroundColor(std::span<const Color32> colors, int x, int y, int width, int height) {
  const float fx = Across(x, width);
  const float fy = Across(y, height);
  // fx blends the left edge into the right one, and fy blends each edge from bottom to top. With
  // two colours and a width of 101, x = 25 gives a quarter of the way.
  switch (colors.size()) {
    case 2: return Lerp(colors[0], colors[1], fx);
    case 3: return Lerp(Lerp(colors[0], colors[1], fy), Lerp(colors[1], colors[2], fy), fx);
    case kMostBackgroundColors: return Lerp(Lerp(colors[0], colors[1], fy), Lerp(colors[2], colors[3], fy), fx);
    default: return colors[0];
  }
}

Color32 Lerp(Color32 from, Color32 to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {LerpChannel(from.r, to.r, t), LerpChannel(from.g, to.g, t), LerpChannel(from.b, to.b, t),
          LerpChannel(from.a, to.a, t)};
}

RgbaPixels RectangleCreator::PaintRoundedRectangle(int width, int height, int borderThickness, int borderRadius,
                                                   int borderShadow, std::span<const Color32> backgroundColors,
                                                   std::span<const Color32> borderColors, float initialShadowIntensity,
                                                   float finalShadowIntensity) {
  CheckArguments(width, height, borderThickness, borderRadius, borderShadow, backgroundColors, borderColors);
  RgbaPixels painted{width, height, {}};
  painted.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  // Rows form the outer loop because At expects element x + width * y; swapping the loops would
  // transpose the picture.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Color32 background = BackgroundColor(backgroundColors, x, y, width, height);
      painted.pixels.push_back(ColorBorder(x, y, width, height, borderThickness, borderRadius, borderShadow, background,
                                           initialShadowIntensity, finalShadowIntensity, borderColors));
    }
  }
  return painted;
}

std::shared_ptr<Texture> RectangleCreator::CreateRoundedRectangleTexture(int width, int height, int borderThickness,
                                                                         int borderRadius, int borderShadow,
                                                                         std::span<const Color32> backgroundColors,
                                                                         std::span<const Color32> borderColors,
                                                                         float initialShadowIntensity,
                                                                         float finalShadowIntensity) {
  return ToTexture(PaintRoundedRectangle(width, height, borderThickness, borderRadius, borderShadow, backgroundColors,
                                         borderColors, initialShadowIntensity, finalShadowIntensity));
}

Color32 RectangleCreator::ColorBorder(int x, int y, int width, int height, int borderThickness, int borderRadius,
                                      int borderShadow, Color32 initialColor, float initialShadowIntensity,
                                      float finalShadowIntensity, std::span<const Color32> borderColors) {
  const int rounding = borderThickness + borderRadius;
  const bool insideX = x >= rounding && x < width - rounding;
  const bool insideY = y >= rounding && y < height - rounding;
  if (insideX && insideY) return initialColor;

  // The point of the inner rectangle, shrunk by the rounding, that the pixel is measured from.
  glm::vec2 center;
  // Beside a straight edge this gives y itself, so the distance is purely horizontal; near a
  // corner it gives the centre of the corner's arc.
  const auto clampedY = [&] { return y < rounding ? rounding : y > height - rounding ? height - rounding : y; };
  if (x < rounding) {
    center = {rounding, clampedY()};
  } else if (x > width - rounding) {
    center = {width - rounding, clampedY()};
  } else if (y < rounding) {
    center = {x, rounding};
  } else if (y > height - rounding) {
    center = {x, height - rounding};
  } else {
    // Reached when x is exactly width - rounding, or y exactly height - rounding, and the other
    // coordinate is in the middle: the pixel lies on the inner rectangle, at distance zero.
    return initialColor;
  }

  const float distance = glm::distance(glm::vec2(x, y), center);
  const auto radius = static_cast<float>(borderRadius);
  const auto thickness = static_cast<float>(borderThickness);
  // For a 100 by 100 picture with thickness 4 and radius 16, pixel (0, 0) is about 28.3 from (20,
  // 20), beyond 21, and so transparent. Pixel (0, 50) is 20 from (20, 50) and belongs to the
  // border.
  if (distance > static_cast<float>(rounding) + 1) return kTransparent;
  if (distance > radius + 1) {
    if (borderColors.size() < kGradedBorderColors) return borderColors[0];
    const float halfThickness = thickness * 0.5f;
    const float intoBorder = distance - radius;
    // The integer half picks the branch and the exact half scales it. With thickness 5, a depth of
    // 2.2 takes the outer branch with a negative share, which Lerp clamps to the middle colour.
    if (intoBorder < static_cast<float>(borderThickness / 2)) {
      return Lerp(borderColors[2], borderColors[1], intoBorder / halfThickness);
    }
    return Lerp(borderColors[1], borderColors[0], (intoBorder - halfThickness) / halfThickness);
  }
  const auto shadow = static_cast<float>(borderShadow);
  // A shadow of zero never reaches the division below, because every distance beyond radius + 1
  // has returned already. With radius 16 and shadow 4, distance 14 gives a share of 0.5, halfway
  // between the two intensities.
  if (distance > radius - shadow + 1) {
    const float share = (distance - (radius - shadow)) / shadow;
    return DarkenColor(initialColor, (initialShadowIntensity - finalShadowIntensity) * share + finalShadowIntensity);
  }
  return initialColor;
}

// Black is opaque here, so a translucent colour gains opacity as it darkens: alpha 100 at
// intensity 0.5 becomes 177.
Color32 RectangleCreator::DarkenColor(Color32 color, float shadowIntensity) {
  return Lerp(color, kBlack, shadowIntensity);
}

std::shared_ptr<Texture> ToTexture(const RgbaPixels& painted) {
  auto texture = std::make_shared<Texture>(painted.width, painted.height);
  const std::span<Pixel> stored = texture->Edit();
  for (int y = 0; y < painted.height; ++y) {
    // Flips the rows, since the painted ones start at the bottom: with a height of 3, row 0 is
    // stored as row 2.
    const int row = painted.height - 1 - y;
    for (int x = 0; x < painted.width; ++x) {
      const Color32 c = painted.At(x, y);
      stored[static_cast<std::size_t>(x) + static_cast<std::size_t>(painted.width) * row] = {
          Premultiplied(c.r, c.a), Premultiplied(c.g, c.a), Premultiplied(c.b, c.a), c.a};
    }
  }
  return texture;
}

}  // namespace quorbit
