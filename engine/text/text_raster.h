#pragma once

#include <optional>
#include <vector>

#include "engine/render/draw_motion.h"
#include "engine/render/painter.h"
#include "engine/text/glyph_mask.h"

namespace quorbit {

// The colours of a text. They are applied as it is drawn, so changing them costs nothing.
struct TextPaint {
  Color top;
  Color bottom;
  Color outlineColor;
  float outline = 0;
  float opacity = 1;  // Of the outline, and of the spans that have a colour of their own.
};

// Draws one layout, and keeps the pixels of its lines for as long as they are in sight and sharp.
class TextRaster {
 public:
  void Draw(const TextLayout& layout, const TextPaint& paint, Painter& painter);
  // Call when the layout has changed.
  void Clear() { lines.clear(); }

 private:
  struct Face {
    GlyphMask mask;
    std::optional<Color> color;
  };

  struct Line {
    GlyphMask outline;
    std::vector<Face> faces;
  };

  float DensityFor(float pixelsPerUnit) const;
  Line Rasterize(const TextLine& line) const;

  DrawMotion motion;
  float density = 0;
  float outline = 0;
  std::vector<std::optional<Line>> lines;
};

}  // namespace quorbit
