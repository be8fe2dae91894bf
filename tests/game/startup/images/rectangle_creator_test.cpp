/*
 * Checks the painting of rounded rectangles pixel by pixel, along with the colour helpers beneath
 * it. PaintRoundedRectangle validates its arguments, then gives pixels whose row 0 is the bottom;
 * ToTexture turns them into a premultiplied texture with the top row first.
 * CreateRoundedRectangleTexture covers both steps. Expected values are worked out by hand from
 * small sizes.
 */
#include "game/startup/images/rectangle_creator.h"

#include <gmock/gmock.h>
#include <vector>

#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

constexpr Color32 kSand{200, 100, 50, 255};
constexpr Color32 kInk{10, 20, 30, 255};
constexpr Color32 kClear{0, 0, 0, 0};

// Gives the message that painting throws, or "nothing was thrown" when the arguments are accepted.
std::string ErrorOf(int width, int height, int thickness, int radius, int shadow, std::vector<Color32> background,
                    std::vector<Color32> border) {
  return ErrorFrom([&] {
    RectangleCreator::PaintRoundedRectangle(width, height, thickness, radius, shadow, background, border, 0.5f, 0);
  });
}

TEST(RectangleCreatorTest, TheLeftEdgeIsBorderThenShadowThenBackgroundAndTheCornersAreCut) {
  const RgbaPixels painted = RectangleCreator::PaintRoundedRectangle(100, 40, 4, 8, 2, {{kSand}}, {{kInk}}, 0.6f, 0.2f);
  ASSERT_EQ(painted.pixels.size(), 4000u);
  const int middle = 20;
  // On the middle row no corner interferes, so the columns show the layers alone: border up to 2,
  // shadow at 3 and 4, then background.
  for (int x = 0; x <= 2; ++x) EXPECT_EQ(painted.At(x, middle), kInk) << x;
  for (int x = 5; x <= 11; ++x) EXPECT_EQ(painted.At(x, middle), kSand) << x;
  // The shadow darkens most next to the border.
  const Color32 outer = painted.At(3, middle);
  const Color32 inner = painted.At(4, middle);
  EXPECT_LT(outer.r, inner.r);
  EXPECT_LT(inner.r, kSand.r);
  // The shadow darkens the colour and leaves the pixel opaque.
  EXPECT_EQ(outer.a, 255);
  EXPECT_EQ(painted.At(50, middle), kSand);

  // Measured from (12, 12): (2, 2) is more than 13 away, (3, 3) just within.
  EXPECT_EQ(painted.At(0, 0), kClear);
  // The centre is thickness plus radius, 4 + 8 = 12, from each edge. From there (2, 2) is 10 *
  // 1.414 = 14.1 away and (3, 3) is 9 * 1.414 = 12.7, on either side of 13.
  EXPECT_EQ(painted.At(2, 2), kClear);
  EXPECT_EQ(painted.At(3, 3), kInk);
  EXPECT_EQ(painted.At(99, 39), kClear);
}

TEST(RectangleCreatorTest, ABorderOfThreeColoursRunsFromTheSecondToTheFirstOutwards) {
  const Color32 outer{255, 0, 0, 255};
  const Color32 middle{0, 255, 0, 255};
  const Color32 inner{0, 0, 255, 255};
  const RgbaPixels painted =
      RectangleCreator::PaintRoundedRectangle(100, 40, 4, 8, 2, {{kSand}}, {{outer, middle, inner}}, 0.5f, 0);
  EXPECT_EQ(painted.At(0, 20), outer);
  // Column 1 is halfway between the first two colours: 127.5 in red and green, cut to 127.
  EXPECT_EQ(painted.At(1, 20), (Color32{127, 127, 0, 255}));
  EXPECT_EQ(painted.At(2, 20), middle);
}

TEST(RectangleCreatorTest, ArgumentsAreCheckedInTurnAndShapesThatCannotFitAreRefused) {
  const std::string fits = "Border will be too thick and/or rounded to fit on the texture.";
  // The order of the checks shows where several arguments are wrong at once: with both colour
  // lists empty the background is named, and with thickness and radius both 0 the radius is. A
  // side must hold twice thickness plus radius, 2 * (6 + 7) = 26, so 24 and 25 are refused and 26
  // fits. A shadow equal to the radius of 8 is still accepted, and 9 is not.
  const struct {
    std::string error;
    int width, height, thickness, radius, shadow;
    std::vector<Color32> background, border;
  } cases[] = {
      {"Must define at least one background color (up to four).", 100, 100, 4, 8, 2, {}, {}},
      {"Must define at least one border color (up to three).", 100, 100, 4, 8, 2, {kSand}, {}},
      {"Must define a border radius (rounds off edges).", 100, 100, 0, 0, 2, {kSand}, {kInk}},
      {"Must define border thikness.", 100, 100, 0, 8, 2, {kSand}, {kInk}},
      {fits, 24, 100, 6, 7, 2, {kSand}, {kInk}},
      {fits, 100, 25, 6, 7, 2, {kSand}, {kInk}},
      {"nothing was thrown", 26, 26, 6, 7, 2, {kSand}, {kInk}},
      {"nothing was thrown", 100, 40, 4, 8, 8, {kSand}, {kInk}},
      {"Border shadow must be lesser in magnitude than the border radius (suggeted: shadow <= 0.25 * radius).",
       100,
       40,
       4,
       8,
       9,
       {kSand},
       {kInk}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorOf(c.width, c.height, c.thickness, c.radius, c.shadow, c.background, c.border), c.error)
        << c.width << "x" << c.height;
  }
}

TEST(RectangleCreatorTest, BackgroundGradientsTakeTheirCornersFromTheColours) {
  const Color32 a{0, 0, 0, 255}, b{100, 0, 0, 255}, c{0, 100, 0, 255}, d{0, 0, 100, 255};
  // Samples the four corners of a 20 by 10 area, the left pair first and the bottom before the
  // top.
  const auto corners = [](std::vector<Color32> colors) {
    std::vector<Color32> found;
    for (const auto& [x, y] : {std::pair{0, 0}, {0, 9}, {19, 0}, {19, 9}}) {
      found.push_back(BackgroundColor(colors, x, y, 20, 10));
    }
    return found;
  };
  // Bottom left, top left, bottom right, top right.
  EXPECT_THAT(corners({a, b}), ElementsAre(a, a, b, b));
  // With three colours the second one fills both the top left and the bottom right corner.
  EXPECT_THAT(corners({a, b, c}), ElementsAre(a, b, b, c));
  EXPECT_THAT(corners({a, b, c, d}), ElementsAre(a, b, c, d));
  // A list longer than four falls back to its first colour everywhere.
  EXPECT_THAT(corners({a, b, c, d, a}), ElementsAre(a, a, a, a));
  // Column 10 of 21 is 10 / 20 = 0.5 of the way, since the last column has to reach the full
  // second colour.
  EXPECT_EQ(BackgroundColor(std::vector{a, b}, 10, 5, 21, 10), (Color32{50, 0, 0, 255}));
}

TEST(RectangleCreatorTest, BlendsClampAndCutTowardZero) {
  const Color32 clear{0, 0, 0, 0};
  const Color32 white{255, 255, 255, 255};
  EXPECT_EQ(Lerp(clear, white, 0.5f), (Color32{127, 127, 127, 127}));
  // A factor of 2 counts as 1, and -1 as 0, so a blend never overshoots its two colours.
  EXPECT_EQ(Lerp(clear, white, 2), white);
  EXPECT_EQ(Lerp(white, clear, -1), white);
  EXPECT_EQ(RectangleCreator::DarkenColor(kSand, 0.5f), (Color32{100, 50, 25, 255}));
  EXPECT_EQ(RectangleCreator::DarkenColor(kSand, 3), (Color32{0, 0, 0, 255}));
  // Darkening sets alpha to 255 even for a colour that was fully transparent.
  EXPECT_EQ(RectangleCreator::DarkenColor((Color32{200, 100, 50, 0}), 1), (Color32{0, 0, 0, 255}));
}

TEST(RectangleCreatorTest, TheTextureHoldsThePixelsPremultipliedWithTheTopRowFirst) {
  const RgbaPixels painted{1, 3, {{255, 0, 0, 255}, {255, 255, 255, 0}, {200, 100, 0, 128}}};
  const auto texture = ToTexture(painted);
  ASSERT_EQ(texture->Width(), 1);
  ASSERT_EQ(texture->Height(), 3);
  // The rows come out reversed. Premultiplying gives 200 * 128 / 255 = 100.4 and 100 * 128 / 255 =
  // 50.2, cut to 100 and 50, and transparent white becomes all zeros.
  EXPECT_THAT(texture->Pixels(), ElementsAre(Pixel{100, 50, 0, 128}, Pixel{0, 0, 0, 0}, Pixel{255, 0, 0, 255}));
  const auto made = RectangleCreator::CreateRoundedRectangleTexture(100, 40, 4, 8, 2, {{kSand}}, {{kInk}}, 0.5f, 0);
  EXPECT_EQ(made->Pixels()[20 * 100], (Pixel{10, 20, 30, 255}));
}

}  // namespace
}  // namespace quorbit
