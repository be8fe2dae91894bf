/*
 * Checks how a picture is scratched away and when that counts as done. Each test puts its settings
 * into one scene, steps a frame and works on the component it gets back, either erasing texture
 * points directly or playing a finger's drag over the card. Results are read from the cleared
 * percentage or, where the place matters, from the alpha of single pixels.
 */
#include "game/flow/puzzles/erasable_image.h"

#include "tests/support/driver_test.h"

namespace quorbit {
namespace {

class ErasableImageTest : public DriverTest {
 protected:
  // A picture of 10 by 10 pixels to scratch, over a canvas.
  ErasableImage& Scratch(std::string_view settings) {
    Show(Format(R"(
Card: {{size: 40, art: sun, ErasableImage: {{{0}, transition: Done}}}}
Done: {{at: [300, 0], size: 10, plays: {{turn: Done, by: 10, in: 0}}}}
Pencil: {{at: [-300, 0], size: 60, tag: Eraser, Draggable: {{}}, BoxCollider: {{}}, Rigidbody: {{}}, Image: {{}}}}
)",
                settings));
    Step();
    return Named("Card").Get<ErasableImage>();
  }

  static int ClearInRow(const ErasableImage& image, int row) {
    const auto& texture = *image.Owner().Get<Image>().texture;
    int clear = 0;
    // Rows are counted from the opposite end of the pixel array: in a texture 10 high, row 5 reads
    // indices 40 to 49.
    for (int x = 0; x < texture.Width(); ++x)
      clear += texture.Pixels()[x + (texture.Height() - 1 - row) * texture.Width()].a == 0;
    return clear;
  }
};

TEST_F(ErasableImageTest, ExactlyTheThresholdIsNotYetErasedAndOnePixelMoreIs) {
  ErasableImage& image = Scratch("thresholdPercent: 60, eraseSize: 0");
  ASSERT_EQ(image.TextureSize(), glm::ivec2(10, 10));
  // Sixty different points, rows 0 to 5 in full, are exactly 60 of the 100 pixels; the point {0,
  // 6} below is the sixty-first.
  for (int i = 0; i < 60; ++i) image.EraseAt({i % 10, i / 10}, false);
  EXPECT_FLOAT_EQ(image.ClearedPercent(), 60);
  EXPECT_FALSE(image.IsErased());
  image.EraseAt({0, 6}, false);
  EXPECT_TRUE(image.IsErased());
  Step();
  EXPECT_FLOAT_EQ(Named("Done").rotation, 10);
}

TEST_F(ErasableImageTest, AFastStrokeClearsAnUnbrokenBandAndNeverReachesPastTheEdges) {
  ErasableImage& image = Scratch("thresholdPercent: 99, eraseSize: 1");
  image.EraseAt({0, 5}, false);
  // Passing true joins this point to the one before, so the columns between 0 and 9 are cleared
  // though no call names them.
  image.EraseAt({9, 5}, true);
  EXPECT_EQ(ClearInRow(image, 5), 10) << "the band between the two frames' points";
  image.EraseAt({0, 0}, false);
  image.EraseAt({9, 9}, false);
  EXPECT_LE(image.ClearedPercent(), 100);
}

TEST_F(ErasableImageTest, AFingerRubsItAwayUnlessAnEraserIsAskedFor) {
  ErasableImage& bare = Scratch("thresholdPercent: 99, eraseSize: 2");
  Play("press Card\nmove by 12 0\nrelease");
  EXPECT_GT(bare.ClearedPercent(), 0);
  // Both scenes use the same names, so the first set must be gone before the second is shown, or a
  // lookup could meet an old object.
  bare.Owner().Destroy();
  Named("Done").Destroy();
  Named("Pencil").Destroy();
  Step();

  ErasableImage& guarded = Scratch("thresholdPercent: 99, eraseSize: 2, eraser: Pencil");
  Play("press Card\nmove by 12 0\nrelease");
  EXPECT_EQ(guarded.ClearedPercent(), 0);
}

}  // namespace
}  // namespace quorbit
