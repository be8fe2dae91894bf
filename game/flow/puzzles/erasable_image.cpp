/*
 * Rubs a picture away under the finger and plays a transition once enough of it is gone. OnStart
 * draws the picture into a texture of its own, and OnUpdate turns the finger's position into a
 * pixel of it and passes that to EraseAt, which clears a round-ended band from the last point to
 * the new one. The cleared pixels are recorded to measure progress; past the threshold `eraseDone`
 * ends the erasing for good. With an eraser set, its trigger contacts must also allow the stroke.
 */
#include "game/flow/puzzles/erasable_image.h"

#include <algorithm>

#include "engine/input/fingers.h"
#include "engine/motion/transition.h"
#include "engine/render/hit_test.h"
#include "engine/render/pictures.h"

namespace quorbit {
namespace {

constexpr int kPlaceholderSide = 200;
constexpr std::string_view kEraserTag = "Eraser";

// The squared distance from a pixel to the nearest point of the segment from `from` to `to`.
float SquaredDistance(Vec2 pixel, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float length = glm::dot(along, along);
  // Clamping keeps the nearest point on the segment, which rounds the ends of the band: from (0,
  // 0) to (10, 0), the pixel (13, 4) gives 1.3, cut to 1, and so 9 + 16 = 25. A segment without
  // length is treated as its start point, which avoids dividing by zero.
  const float t = length > 0 ? std::clamp(glm::dot(pixel - from, along) / length, 0.0f, 1.0f) : 0.0f;
  const Vec2 nearest = from + t * along;
  return glm::dot(pixel - nearest, pixel - nearest);
}

}  // namespace

void ErasableImage::Describe(Type<ErasableImage>& type) {
  type.Field("eraser", &ErasableImage::eraser)
      .Field("thresholdPercent", &ErasableImage::thresholdPercent)
      .Field("eraseSize", &ErasableImage::eraseSize)
      .Field("transition", &ErasableImage::transition);
}

void ErasableImage::OnStart() {
  spriteRend = Owner().Find<Image>();
  if (!spriteRend || !spriteRend->art) return ShowPlaceholder();
  // The texture has the size at which the picture is shown, but at least one pixel each way, so
  // width and height are never zero here.
  const Vec2 size = glm::max(spriteRend->ShownRect().Size() / kUnitsPerPixel, Vec2(1));
  const auto source = The<Pictures>().Rasterize(spriteRend->art, size);
  // A copy of its own, which the erasing changes.
  m_Texture = std::make_shared<Texture>(*source);
  width = m_Texture->Width();
  height = m_Texture->Height();
  spriteRend->texture = m_Texture;
  m_ClearColors.clear();
}

// Without a picture to erase, a plain magenta square says so.
void ErasableImage::ShowPlaceholder() {
  if (!spriteRend) spriteRend = Owner().Add<Image>();
  m_Texture = std::make_shared<Texture>(kPlaceholderSide, kPlaceholderSide);
  // The pixels are white so that the tint alone decides the colour.
  for (Pixel& pixel : m_Texture->Edit()) pixel = {255, 255, 255, 255};
  width = height = kPlaceholderSide;
  spriteRend->texture = m_Texture;
  spriteRend->tint = Color(1, 0, 1, 1);
}

std::optional<glm::ivec2> ErasableImage::PixelUnder(Vec2 screenPoint) const {
  if (!spriteRend) return std::nullopt;
  const auto toScreen = ToScreen(Owner());
  const auto fromScreen = toScreen ? toScreen->Inverse() : std::nullopt;
  if (!fromScreen) return std::nullopt;
  const Vec2 local = fromScreen->Point(screenPoint);
  const Rect rect = spriteRend->ShownRect();
  if (!rect.Contains(local)) return std::nullopt;
  // The position becomes a share of the shown rectangle, then a pixel counted from its minimum
  // corner: halfway across a texture 200 wide is x = 100.
  const Vec2 share = (local - rect.min) / rect.Size();
  return glm::ivec2(static_cast<int>(share.x * static_cast<float>(width)),
                    static_cast<int>(share.y * static_cast<float>(height)));
}

void ErasableImage::OnUpdate() {
  const Finger* finger = The<Fingers>().Primary();
  const bool held = finger && !finger->up;
  const std::optional<glm::ivec2> pixel = held ? PixelUnder(finger->position) : std::nullopt;
  const bool touching = eraser ? eraserOnObject : pixel.has_value();
  if (!held || !touching || eraseDone || !pixel) {
    // Ending the stroke here makes the next touch start at its own point, with no band drawn
    // across from `lastPos`.
    drawing = false;
    return;
  }
  // The erasing point is the finger's, also when an eraser is dragged with it.
  EraseAt(*pixel, drawing);
  drawing = true;
}

void ErasableImage::EraseAt(glm::ivec2 point, bool continuing) {
  if (eraseDone || !m_Texture) return;
  const glm::ivec2 from = continuing ? lastPos : point;
  // A stroke that has not moved clears nothing new: its pixels went when the brush arrived there.
  if (!(continuing && from == point)) {
    // The loops visit only the box around the band, cut to the texture so that no index falls
    // outside. The upper bound is exclusive, hence the + 1: with size 10, a move from x = 5 to x =
    // 20 covers 0 to 30.
    const glm::ivec2 low = glm::clamp(glm::min(from, point) - eraseSize, glm::ivec2(0), glm::ivec2(width, height));
    const glm::ivec2 high = glm::clamp(glm::max(from, point) + eraseSize + 1, glm::ivec2(0), glm::ivec2(width, height));
    const float reach = static_cast<float>(eraseSize) * static_cast<float>(eraseSize);
    std::span<Pixel> pixels = m_Texture->Edit();
    for (int y = low.y; y < high.y; ++y) {
      for (int x = low.x; x < high.x; ++x) {
        if (SquaredDistance(Vec2(x, y), Vec2(from), Vec2(point)) > reach) continue;
        // The texture keeps its top row first.
        pixels[static_cast<std::size_t>(x + (height - 1 - y) * width)] = Pixel{};
        // The record counts rows from the bottom, unlike the texture index above; it serves only
        // for counting, so the two need not agree.
        m_ClearColors.insert(x + y * width);
      }
    }
  }
  lastPos = point;
  // The share must exceed the threshold: at 80 percent of a 200 by 200 texture, 32000 cleared
  // pixels are not enough and 32001 are. Setting `eraseDone` first stops later strokes, so the
  // transition is played once.
  if (ClearedPercent() > thresholdPercent) {
    eraseDone = true;
    if (transition) Transition::PlayAll(*transition);
  }
}

float ErasableImage::ClearedPercent() const {
  const int count = width * height;
  return count > 0 ? static_cast<float>(m_ClearColors.size()) * 100 / static_cast<float>(count) : 0;
}

// The flag decides in OnUpdate only when an `eraser` is set; without one, the finger being on the
// picture is enough.
void ErasableImage::OnTriggerEnter(Collider& other) {
  if (other.Owner().tag == kEraserTag) eraserOnObject = true;
}

void ErasableImage::OnTriggerExit(Collider& other) {
  if (other.Owner().tag == kEraserTag) eraserOnObject = false;
}

}  // namespace quorbit
