/*
 * Checks that the limiter passes its threshold to an image that has a picture, and otherwise
 * leaves the image at 0 and logs a message.
 */
#include "game/startup/controls/image_alpha_limiter.h"

#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

class ImageAlphaLimiterTest : public RuntimeTest {};

TEST_F(ImageAlphaLimiterTest, OnlyAnImageWithAPictureLetsTouchesThroughItsClearPixels) {
  const Image& pictured =
      Spawn("{art: test/frame, ImageAlphaLimiter: {alphaHitTestMinimumThreshold: 0.3}}").Get<Image>();
  EXPECT_FLOAT_EQ(pictured.alphaThreshold, 0.3f);
  // The log is empty here, so the message checked below can only come from the second image.
  EXPECT_THAT(log, IsEmpty());

  const Image& plain = Spawn("{Image: , ImageAlphaLimiter: }").Get<Image>();
  EXPECT_EQ(plain.alphaThreshold, 0);
  EXPECT_THAT(log, ElementsAre("Image has no texture"));
}

}  // namespace
}  // namespace quorbit
