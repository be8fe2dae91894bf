/*
 * Draws small layouts, reads single pixels back and asks which graphics lie under a point, so that
 * drawing and touching are held to the same answers. Show() spawns a layout on a black canvas,
 * Shoot() captures the screen into shot, and At() reads that capture, so every change needs a new
 * Shoot() before At(). NamesAt() asks the live scene and needs none. Later tests watch how often
 * pictures are rasterised, textures are packed and frames are drawn.
 */
#include "engine/core/files.h"
#include "engine/render/bitmap_codec.h"
#include "engine/render/camera.h"
#include "engine/render/hit_test.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/resources.h"
#include "tests/support/runtime_test.h"

namespace quorbit {

// Found by googletest through the pixel's namespace, which is why it stands outside the unnamed
// one. The unary plus turns bytes into numbers; otherwise they would print as characters.
void PrintTo(const Pixel& pixel, std::ostream* out) {
  *out << +pixel.r << ',' << +pixel.g << ',' << +pixel.b << ',' << +pixel.a;
}

namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kBlack{0, 0, 0, 255};

std::shared_ptr<Texture> Solid(int side, Pixel color) {
  const auto texture = std::make_shared<Texture>(side, side);
  std::ranges::fill(texture->Edit(), color);
  return texture;
}

// Points are measured from the middle of the screen.
class RenderTest : public RuntimeTest {
 protected:
  // The black background cannot be touched, so it never appears in NamesAt(). Returns the canvas,
  // whose children are the objects given.
  SceneObject& Show(const std::string& children) {
    return Spawn("{Canvas: 0, Image: {tint: '#000000', touchable: false}, children: {" + children + "}}");
  }

  static Vec2 OnScreen(Vec2 point) { return The<Screen>().Size() / 2.0f + point; }

  void Shoot() { shot = The<Renderer>().Capture(); }

  // Pixels are stored row by row in window coordinates. The point has to lie in the window, and
  // shot is empty until the first Shoot().
  Pixel At(Vec2 point) const {
    const glm::ivec2 pixel = The<Screen>().ToWindow(OnScreen(point));
    return shot.Pixels()[pixel.y * shot.Width() + pixel.x];
  }

  // Lists the topmost graphic first.
  static std::vector<std::string> NamesAt(Vec2 point) {
    std::vector<std::string> names;
    for (const Graphic* graphic : GraphicsAt(OnScreen(point))) names.push_back(graphic->Owner().name);
    return names;
  }

  Texture shot{0, 0};
};

// The picture is square, blue inside and red at its rim. Fitted into 800 x 400 it ends at x = 200,
// so 250 is black; stretched, it reaches 400. A slice of 10 at scale 4 makes a rim of 40 units,
// from 360 to 400. An eighth of a clockwise turn covers the 45 degrees right of the top, and a
// tint alpha of 0.4 over black gives 255 * 0.4 = 102.
TEST_F(RenderTest, ImagesFitSliceFillAndBlend) {
  const struct {
    std::string image;
    std::vector<std::pair<Vec2, Pixel>> expected;
  } cases[] = {
      {"art: test/frame", {{{0, 0}, kBlue}, {{150, 0}, kRed}, {{250, 0}, kBlack}}},
      {"art: test/frame, keepAspect: false", {{{150, 0}, kBlue}, {{250, 0}, kRed}}},
      {"art: test/frame, slice: 10, sliceScale: 4", {{{350, 150}, kBlue}, {{370, 0}, kRed}, {{0, 170}, kRed}}},
      {"fillAmount: 0.25", {{{-210, 0}, kWhite}, {{-190, 0}, kBlack}}},
      {"fill: FromTop, fillAmount: 0.25", {{{0, 110}, kWhite}, {{0, 90}, kBlack}}},
      {"fill: Clockwise, fillAmount: 0.125", {{{50, 100}, kWhite}, {{100, 50}, kBlack}, {{-50, 100}, kBlack}}},
      {"fill: CounterClockwise, fillAmount: 0.75", {{{-99, 99}, kWhite}, {{99, -99}, kWhite}, {{99, 99}, kBlack}}},
      {"art: test/frame, tint: ['#FFFFFF', 0.4]", {{{0, 0}, {0, 0, 102, 255}}}},
  };
  for (const auto& [image, expected] : cases) {
    SceneObject& canvas = Show("A: {size: [800, 400], Image: {" + image + "}}");
    Shoot();
    for (const auto& [point, color] : expected) EXPECT_EQ(At(point), color) << image << " at " << point.x;
    // Switches the finished case off so that the next one is drawn alone.
    canvas.SetActive(false);
  }
}

// The mirrored band runs along the diagonal, 100 units to each side of it, and the pill in it ends
// 200 units up that diagonal from the disc's centre. (120, 120) is 170 units along and red; (180,
// 180) is 255 along, past the pill, so the disc shows. (-200, 0) is 141 units off the diagonal,
// outside the band. Later is cut by the disc's edge at 400.
TEST_F(RenderTest, NestedMasksCutPixelsAndTouchesAlike) {
  Show(R"(Disc: {at: [0, 900], size: 800, Panel: {ellipse: true, tint: '#0000FF'}, Mask: {}, children: {
            Band: {size: [2000, 200], rotation: 45, scale: [-1, 1], RectMask: {}, children: {
              Pill: {at: [500, 0], size: [1400, 400], Panel: {radius: 200, touchable: false}, Mask: false, children: {
                Red: {size: 3000, Image: {tint: '#FF0000'}}}}}},
            Later: {at: [400, 0], size: 100, Image: {}}}})");
  Shoot();
  const std::tuple<Vec2, Pixel, std::string> cases[] = {
      {{-200, -200}, kRed, "Red"}, {{-320, -320}, kBlack, ""},  {{-200, 0}, kBlue, "Disc"}, {{120, 120}, kRed, "Red"},
      {{180, 180}, kBlue, "Disc"}, {{380, 0}, kWhite, "Later"}, {{420, 0}, kBlack, ""}};
  for (const auto& [offset, color, name] : cases) {
    const Vec2 point = Vec2(0, 900) + offset;
    EXPECT_EQ(At(point), color) << point.x;
    EXPECT_EQ(NamesAt(point).empty() ? "" : NamesAt(point).front(), name) << point.x;
  }
}

TEST_F(RenderTest, APanelUsedAsAMaskHasASmoothEdge) {
  Show("Disc: {size: 800, Panel: {radius: 400}, Mask: false, children: {Fill: {size: 900, Image: {}}}}");
  Shoot();
  const auto isGrey = [](Pixel pixel) { return pixel.r > 30 && pixel.r < 225; };
  const float circumference = std::numbers::pi * 800 * The<Screen>().PixelsPerUnit();
  // A smooth edge leaves about one grey pixel for each pixel of the circumference, and a hard edge
  // would leave none. The fill is wider than the disc, so its own edge adds nothing.
  EXPECT_NEAR(std::ranges::count_if(shot.Pixels(), isGrey), circumference, circumference / 2);
}

// A raised panel's lip stays its own: what the panel holds shows on its face only, even where it reaches lower.
TEST_F(RenderTest, APanelUsedAsAMaskCutsToItsFace) {
  Show(
      "Card: {size: 400, Panel: {lip: 100, lipColor: ['#0000FF', 0.5]}, Mask: {}, children: {Fill: {size: 900, Image: "
      "{tint: '#FF0000'}}}}");
  Shoot();
  EXPECT_EQ(At({0, 100}), kRed);
  // The card's lowest 100 units, from -200 to -100, are lip. Half-transparent blue over black
  // gives 128, with no red from the fill.
  EXPECT_EQ(At({0, -180}), (Pixel{0, 0, 128, 255}));
}

TEST_F(RenderTest, TouchesFollowTheDrawOrder) {
  Show(R"(Popup: {Canvas: 5, size: 100, Image: {tint: '#FF0000'}},
          Group: {SortingGroup: 1, children: {High: {size: 200, Sprite: {sortingOrder: 9, tint: '#0000FF'}},
                                              Low: {size: 200, Sprite: {sortingOrder: -9}}}},
          Layered: {size: 50, Sprite: {sortingLayer: 1, sortingOrder: -5}},
          Plain: {size: 300, Image: {}},
          Ghost: {CanvasGroup: {alpha: 0, blocksTouches: false}, children: {Inner: {size: 300, Image: {}}}},
          Off: {active: false, size: 300, Image: {}})");
  // The layer counts before the order, so Layered beats High despite its -5. The group is sorted
  // as one item of order 1, which keeps even Low, at -9, above Plain.
  EXPECT_THAT(NamesAt({0, 0}), ElementsAre("Popup", "Layered", "High", "Low", "Plain"));
  Shoot();
  EXPECT_EQ(At({0, 0}), kRed);
  EXPECT_EQ(At({80, 0}), kBlue);
}

TEST_F(RenderTest, AnAlphaThresholdLetsTouchesThroughClearPixels) {
  Image& image = Show("A: {size: 200, Image: {alphaThreshold: 0.5}}").Child(0).Get<Image>();
  const auto texture = Solid(2, {});
  // Index 0 is the top left quarter of the image, as rows run downwards.
  texture->Edit()[0] = kRed;
  image.texture = texture;
  EXPECT_THAT(NamesAt({-50, 50}), ElementsAre("A"));
  EXPECT_THAT(NamesAt({-50, -50}), IsEmpty());
}

TEST_F(RenderTest, TheVisibleRectIsWhatMasksLeave) {
  SceneObject& list = Show(R"(List: {size: 200, RectMask: {}, children: {
                                Half: {at: [0, 100], size: 100}, Gone: {at: [0, 300], size: 100}}})")
                          .Child(0);
  // The list ends at y = 100 and Half reaches from 50 to 150, so 50 units remain.
  EXPECT_EQ(VisibleScreenRect(list.Child(0)).value().Size().y, 50);
  EXPECT_FALSE(VisibleScreenRect(list.Child(1)));
}

TEST_F(RenderTest, OnlyAChangedFrameIsDrawn) {
  Image& image = Show("A: {size: 200, Image: {}}").Child(0).Get<Image>();
  const auto texture = Solid(4, kRed);
  image.texture = texture;
  Renderer& renderer = The<Renderer>();
  EXPECT_TRUE(renderer.DrawFrame());
  Step();
  EXPECT_FALSE(renderer.DrawFrame());
  // Writing through Edit() is enough for the renderer to notice; the texture itself stays the same
  // object.
  std::ranges::fill(texture->Edit(), kBlue);
  EXPECT_TRUE(renderer.DrawFrame());

  The<Screen>().windowPixels = {1000, 500};
  Step();
  EXPECT_TRUE(renderer.Prepare());
  Shoot();
  EXPECT_EQ(At({0, 0}), kBlue);
  EXPECT_EQ(At({1000, 0}), kBlack);
  // x = 1100 is beyond the screen's edge but still in the window.
  EXPECT_NE(At({1100, 0}), kBlack) << "a bar";
}

TEST_F(RenderTest, TexturesShareOneCallAsTheAtlasFillsAndGrows) {
  constexpr int kCount = 40;
  SceneObject& canvas = Show("");
  for (int i = 0; i < kCount; ++i) Spawn(Format("{{size: 30, at: [{0}, 0], Image: {{}}}}", i * 30 - 600), &canvas);
  for (const std::uint8_t side : {100, 110, 120, 250, 20}) {
    // The colour holds the image's number and the texture's side, so a wrong or stale place in the
    // atlas shows up as a wrong pixel.
    for (std::uint8_t i = 0; i < kCount; ++i) canvas.Child(i).Get<Image>().texture = Solid(side, {i, side, 0, 255});
    Shoot();
    EXPECT_EQ(The<Renderer>().Stats().drawCalls, 1);
    for (std::uint8_t i = 0; i < kCount; ++i) ASSERT_EQ(At({i * 30 - 600, 0}), (Pixel{i, side, 0, 255}));
  }
}

TEST_F(RenderTest, AScaleTweenRasterisesSeldomAndEndsSharp) {
  SceneObject& prop = Show("A: {size: 400, art: test/frame}").Child(0);
  for (int frame = 0; frame < 60; ++frame) {
    prop.scale = Vec2(1 + frame / 60.0f);
    Step();
    The<Renderer>().Prepare();
  }
  // Counted over 60 frames of growth from 1 to 1.98, so most frames have to reuse an earlier
  // raster at another scale.
  EXPECT_LE(The<Pictures>().RasterizedCount(), 4);
  // One frame with the scale at rest comes first; after it the picture must be sharp at its final
  // size.
  Step();
  Shoot();
  const auto isBlurred = [](Pixel pixel) { return pixel.r > 0 && pixel.r < 255 && pixel.b == 0; };
  EXPECT_EQ(std::ranges::count_if(shot.Pixels(), isBlurred), 0);
}

TEST_F(RenderTest, UnusedRastersAreEvictedAndAPixelEitherWayIsNotDrawnAgain) {
  Pictures& pictures = The<Pictures>();
  const auto kept = pictures.Rasterize({"sun"}, Vec2(64));
  EXPECT_EQ(pictures.Rasterize({"sun"}, Vec2(65, 63)), kept) << "a size that rounds a pixel either way";
  EXPECT_NE(pictures.Rasterize({"sun"}, Vec2(66)), kept);
  for (int side = 500; side < 1500; side += 10) {
    pictures.Rasterize({"test/frame"}, Vec2(side));
    // Asking for the sun before each Trim() keeps it in use, while the frames, about 430 MB in all
    // at four bytes a pixel, have to go.
    EXPECT_EQ(pictures.Rasterize({"sun"}, Vec2(64)), kept);
    pictures.Trim();
  }
  EXPECT_LT(pictures.CachedBytes(), 48 << 20);
}

TEST_F(RenderTest, ACameraShowsTheWorldOnTheScreenOrInATextureAndIsTouchedThroughIt) {
  SceneObject& world = Spawn(R"({at: [50, 0], Camera: {orthographicSize: 5, background: '#0000FF'},
                                 children: {Ball: {at: [1, 4], size: 1, Sprite: {tint: '#FF0000'}}}})");
  Camera& camera = world.Get<Camera>();
  // An orthographic size of 5 is half the height, so 10 world units fill the screen's height.
  const Vec2 ball = Vec2(1, 4) * Screen::kHeight / 10.0f;
  Shoot();
  EXPECT_EQ(At(ball), kRed);
  EXPECT_THAT(NamesAt(ball), ElementsAre("Ball"));
  EXPECT_NEAR(camera.ScreenToWorld(OnScreen(ball)).x, 51, 0.001);

  SceneObject& mirror = Show("Mirror: {size: 1000, Image: {}}").Child(0);
  world.SetParent(&mirror);
  // Camera and image share one texture, so the mirror shows what the camera draws. Its 1000 units
  // span 10 world units, which puts the ball at (100, 400).
  camera.target = mirror.Get<Image>().texture = Solid(200, {});
  Shoot();
  EXPECT_EQ(At({100, 400}), kRed);
  EXPECT_EQ(At({100, -400}), kBlue);
  EXPECT_EQ(At(ball), kBlack);
  // A finger on the mirror touches what it shows there first.
  EXPECT_THAT(NamesAt({100, 400}), ElementsAre("Ball", "Mirror"));
  EXPECT_THAT(NamesAt({100, -400}), ElementsAre("Mirror"));
  EXPECT_LT(glm::distance(VisibleScreenRect(world.Child(0)).value().Center(), OnScreen({100, 400})), 0.1);
}

TEST_F(RenderTest, AGraphicThatThrowsIsReportedAndTheRestIsDrawn) {
  // Bad names a point 7 that it does not have.
  Show("Bad: {Mesh: {points: [0, 0], triangles: [0, 1, 7]}}, Good: {Mesh: [[-99, -99], [99, -99], [0, 99]]}");
  Shoot();
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("does not exist")));
  EXPECT_EQ(At({0, 0}), kWhite);
}

TEST_F(RenderTest, AScreenshotDecodesToWhatWasDrawn) {
  The<Resources>().Spawn("test/render_sampler");
  const auto file = options.dataFolder / "shot.png";
  // No Step() comes between the two captures, so they show the same frame and have to match in
  // every pixel.
  The<Renderer>().SaveScreenshot(file);
  Shoot();
  EXPECT_TRUE(std::ranges::equal(DecodeBitmap(ReadFile(file)).Pixels(), shot.Pixels()));
  EXPECT_LE(The<Renderer>().Stats().drawCalls, 6);
}

TEST(PictureTest, BadBytesGiveAnError) {
  const std::string png = EncodePng(*Solid(8, {64, 0, 0, 128}));
  // The colour stays as it was given; multiplied by its alpha, 64 would become 32.
  EXPECT_EQ(Picture::Decode(png)->Rasterize(4, 4).Pixels()[5], (Pixel{64, 0, 0, 128}));
  const std::string bad[] = {"", "hello", png.substr(0, 40), "\xFF\xD8\xFF\xE0",
                             "<svg xmlns='http://www.w3.org/2000/svg'/>"};
  for (const std::string& bytes : bad) EXPECT_THROW(Picture::Decode(bytes), Error) << bytes;
}

}  // namespace
}  // namespace quorbit
