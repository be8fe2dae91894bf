#pragma once

#include <memory>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/render/texture.h"

namespace quorbit {

// The contents of an SVG, PNG or JPEG file, which can be turned into pixels at any size.
class Picture {
 public:
  // Throws an Error when the bytes are none of these.
  static std::unique_ptr<Picture> Decode(std::string_view bytes);
  virtual ~Picture() = default;

  // In the file's own units.
  virtual Vec2 Size() const = 0;
  // The size beyond which more pixels show nothing more.
  virtual Vec2 FinestSize() const = 0;
  // Stretches the picture over that many pixels.
  virtual Texture Rasterize(int width, int height) const = 0;
};

}  // namespace quorbit
