#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/render/texture.h"

namespace quorbit {

struct Vertex {
  Vec2 position{0};
  Vec2 uv{0};  // From the texture's top left.
  Color color;
};

// What a graphic draws with. Positions are in the space of the graphic's object; its placement, masks and group
// opacity are applied for it. A null texture is plain white.
class Painter {
 public:
  // The object's rectangle.
  virtual Rect Area() const = 0;
  // Real pixels to one of the object's units, as it stands now. Rasterise for this, and it is sharp.
  virtual float PixelsPerUnit() const = 0;
  // From the object's space to real pixels, y up: for putting text on whole pixels.
  virtual Affine ToPixels() const = 0;
  // False when nothing of `rect` would be seen, so that the work of drawing it can be spared.
  virtual bool IsVisible(const Rect& rect) const = 0;

  virtual void DrawTriangles(const std::shared_ptr<const Texture>& texture, std::span<const Vertex> vertices,
                             std::span<const std::uint16_t> indices) = 0;

  void DrawRect(const std::shared_ptr<const Texture>& texture, const Rect& rect, const Color& color) {
    const Vertex corners[] = {{rect.min, {0, 1}, color},
                              {{rect.max.x, rect.min.y}, {1, 1}, color},
                              {rect.max, {1, 0}, color},
                              {{rect.min.x, rect.max.y}, {0, 0}, color}};
    constexpr std::uint16_t kTriangles[] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(texture, corners, kTriangles);
  }

 protected:
  ~Painter() = default;
};

}  // namespace quorbit
