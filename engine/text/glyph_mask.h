#pragma once

#include <memory>
#include <span>

#include "engine/render/texture.h"
#include "engine/text/text_layout.h"

namespace quorbit {

// The shape of some glyphs of one line, in white, so that it can be drawn in any colour.
struct GlyphMask {
  // `spread` thickens the glyphs by that many units all round. The line's origin falls on the corner of a pixel.
  static GlyphMask Rasterize(std::span<const GlyphRun> runs, float pixelsPerUnit, float spread);

  std::shared_ptr<const Texture> texture;  // Null when the glyphs are blank.
  Rect rect;                               // From the origin of the line.
};

}  // namespace quorbit
