#pragma once

#include "engine/core/geometry.h"

namespace quorbit {

// The logical screen that the game sees, with its origin at the bottom left, and how the window shows it: scaled
// to fit, with bars beyond.
class Screen {
 public:
  static constexpr float kHeight = 2778;
  static constexpr float kNarrowest = 1284;
  static constexpr float kWidest = 2084;
  // The desktop stands in for a phone, so its window is taken to be as dense as one's display.
  static constexpr float kPhoneDotsPerInch = 320;

  Vec2 Size() const;
  Rect Bounds() const { return {Vec2(0), Size()}; }
  Rect SafeArea() const { return unsafeEdges.Shrink(Bounds()); }
  float PixelsPerUnit() const;

  // Window pixels count from the top left.
  Vec2 FromWindow(Vec2 pixel) const;
  Vec2 ToWindow(Vec2 point) const;

  // The host keeps these up to date.
  Vec2 windowPixels{540, 960};
  Insets unsafeEdges;
  float dotsPerInch = kPhoneDotsPerInch;  // Window pixels in an inch of the display.
};

}  // namespace quorbit
