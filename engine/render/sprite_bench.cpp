/*
 * Times the same 500 turning sprites drawn in two ways: through the world, the runtime's step and
 * the renderer, and straight through GL with one mesh. Both take places and angles from the same
 * two functions and share one pattern, so the difference is the cost of the engine's own path.
 * Rounds of the two alternate, and their means are summed into the result.
 */
#include "engine/render/sprite_bench.h"

#include <chrono>

#include "engine/render/canvas.h"
#include "engine/render/display.h"
#include "engine/render/gl.h"
#include "engine/render/image.h"
#include "engine/render/polygon.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"

namespace quorbit {
namespace {

constexpr int kSprites = 500;
constexpr int kColumns = 20;
constexpr int kSide = 64;
constexpr std::uint8_t kOpacity = 128;
constexpr float kDegreesPerFrame = 2;
constexpr double kFrameTime = 1.0 / 60;
// The two take turns, so that whatever else the machine is doing slows both alike.
constexpr int kRounds = 40;
constexpr int kFramesPerRound = 10;

// Columns and rows run to 63 and are multiplied by 4, so the largest value, 252, still fits a
// byte.
std::shared_ptr<const Texture> MakePattern() {
  const auto texture = std::make_shared<Texture>(kSide, kSide);
  int index = 0;
  for (Pixel& pixel : texture->Edit()) {
    pixel = {static_cast<std::uint8_t>(index % kSide * 4), static_cast<std::uint8_t>(index / kSide * 4), 200, 255};
    ++index;
  }
  return texture;
}

// As fractions of the window.
Vec2 PlaceOf(int sprite) {
  // Both divisors are one more than the count, which keeps every centre off the window's edge:
  // sprite 0 lies at 1/21 across and 1/26 along the other axis, sprite 499 at 20/21 and 25/26.
  return Vec2(sprite % kColumns + 1, sprite / kColumns + 1) / Vec2(kColumns + 1, kSprites / kColumns + 1);
}

// Starting each sprite one degree after the last gives them different angles within a frame.
float AngleOf(int sprite, int frame) { return sprite + frame * kDegreesPerFrame; }

class SceneSprites {
 public:
  explicit SceneSprites(const std::shared_ptr<const Texture>& pattern) : root(The<World>().Create("Sprites")) {
    root->Add<Canvas>();
    const Screen& screen = The<Screen>();
    for (int i = 0; i < kSprites; ++i) {
      SceneObject& sprite = The<World>().Create("Sprite", root.Get());
      // Units are derived from the window's scale, so a sprite covers 64 window pixels whatever
      // the window's size, as the bare ones do.
      sprite.size = Vec2(kSide / screen.PixelsPerUnit());
      // Taking away a half turns a fraction counted from a corner into an offset from the middle.
      sprite.position = (PlaceOf(i) - 0.5f) * screen.Size();
      Image& image = sprite.Add<Image>();
      image.texture = pattern;
      image.tint.a = kOpacity / 255.0f;
    }
  }

  void Remove() { root->Destroy(); }

  void DrawFrame(int frame) {
    int index = 0;
    for (SceneObject* sprite : root->Children()) sprite->rotation = AngleOf(index++, frame);
    Runtime::Current().Step(kFrameTime);
    The<Renderer>().DrawFrame();
  }

 private:
  const Handle<SceneObject> root;
};

class BareSprites {
 public:
  // The indices never change, since every frame appends four points a sprite in the same order:
  // sprite 3 has points 12 to 15.
  explicit BareSprites(const Texture& pattern) : texture({kSide, kSide}, pattern.Pixels().data()) {
    for (int i = 0; i < kSprites; ++i) AppendFan(indices, i * 4, 4);
  }

  void DrawFrame(int frame) {
    const Vec2 size = The<Screen>().windowPixels;
    // Clearing keeps the capacity, so later frames do not allocate again.
    points.clear();
    for (int i = 0; i < kSprites; ++i) {
      const Affine placement = Affine::From(PlaceOf(i) * size, AngleOf(i, frame), Vec2(kSide));
      for (const Vec2 uv : CornersOf({Vec2(0), Vec2(1)})) {
        // Colours are premultiplied, so half opacity scales all four channels; the scene's image
        // sets only the alpha of its tint.
        points.push_back({placement.Point(uv - 0.5f), uv, {kOpacity, kOpacity, kOpacity, kOpacity}});
      }
    }
    BeginTarget(size, {Vec2(0), size}, {});
    program.Use(size, false);
    texture.Bind(0);
    mesh.Upload(points, indices);
    mesh.Draw(0, indices.size());
    The<Display>().Present();
  }

 private:
  GlTexture texture;
  GlProgram program{false};
  GlMesh mesh;
  std::vector<DrawList::Point> points;
  std::vector<std::uint32_t> indices;
};

// The runtime's clock may be virtual, so this asks the machine's.
template <class Sprites>
double MeanFrameMs(Sprites& sprites, int round) {
  // Frame numbers run on from round to round, so round 3 draws frames 30 to 39 in both ways, at
  // equal angles.
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kFramesPerRound; ++i) sprites.DrawFrame(round * kFramesPerRound + i);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kFramesPerRound;
}

}  // namespace

SpriteBenchResult MeasureSprites() {
  The<Display>().BeginFrame();
  const auto pattern = MakePattern();
  SceneSprites scene(pattern);
  BareSprites bare(*pattern);
  // A first round is not counted, since the driver compiles its shaders in it.
  MeanFrameMs(scene, 0);
  MeanFrameMs(bare, 0);

  SpriteBenchResult result;
  for (int round = 1; round <= kRounds; ++round) {
    // Each round adds a fortieth of its mean, so the sum is the mean over all 400 counted frames.
    result.frameMs += MeanFrameMs(scene, round) / kRounds;
    result.bareFrameMs += MeanFrameMs(bare, round) / kRounds;
  }
  scene.Remove();
  return result;
}

}  // namespace quorbit
