/*
 * Turns the lines of a layout into masks and paints them, outlines first and faces on top. Draw
 * first settles the density of pixels, and a change of density or outline width throws all masks
 * away. It then makes the masks that are missing for visible lines and drops those of hidden ones.
 * Masks are matched to lines by index alone, so they hold only for the layout they were made from.
 */
#include "engine/text/text_raster.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/render/screen.h"

namespace quorbit {
namespace {

// Turning a text leaves rounding errors in its scale. They are smaller than this share of it.
constexpr float kScaleNoise = 1e-4f;
// A gradient runs from the baseline to this many ems above it.
constexpr float kGradientHeight = 0.75f;

// Cuts the mask into three bands at the baseline and at `height`, so that the colour changes only
// between them. For a mask from -5 to 20 and a height of 15, the levels are -5, 0, 15 and 20. A
// mask that ends at 10 gets its top two levels at 10, an empty band, and reaches two thirds of the
// way to the top colour.
void DrawShaded(Painter& painter, const GlyphMask& mask, Vec2 origin, float height, const TextPaint& paint) {
  const Rect& rect = mask.rect;
  std::vector<Vertex> vertices;
  for (const float level : {rect.min.y, 0.0f, height, rect.max.y}) {
    const float y = std::clamp(level, rect.min.y, rect.max.y);
    const float v = (rect.max.y - y) / rect.Size().y;
    const Color color = Mix(paint.bottom, paint.top, std::clamp(y / height, 0.0f, 1.0f));
    vertices.push_back({origin + Vec2(rect.min.x, y), {0, v}, color});
    vertices.push_back({origin + Vec2(rect.max.x, y), {1, v}, color});
  }
  // Even vertices are on the left and odd ones on the right, and each band is two triangles.
  constexpr std::uint16_t kBands[] = {0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4, 4, 5, 7, 4, 7, 6};
  painter.DrawTriangles(mask.texture, vertices, kBands);
}

void DrawFlat(Painter& painter, const GlyphMask& mask, Vec2 origin, const Color& color, float opacity) {
  if (!mask.texture) return;
  painter.DrawRect(mask.texture, {origin + mask.rect.min, origin + mask.rect.max}, color.WithAlpha(color.a * opacity));
}

}  // namespace

float TextRaster::DensityFor(float pixelsPerUnit) const {
  // At a density of 2, a difference of up to 0.0002 keeps the masks.
  if (!motion.resizing) return std::abs(pixelsPerUnit - density) <= density * kScaleNoise ? density : pixelsPerUnit;
  // While the size changes, masks that are finer than needed are kept, so shrinking makes no new
  // ones.
  if (pixelsPerUnit <= density) return density;
  // What grows from nothing is most likely on its way to a scale of one.
  const float unscaled = The<Screen>().PixelsPerUnit();
  return pixelsPerUnit <= unscaled ? unscaled : unscaled * DrawMotion::RoundUpToBucket(pixelsPerUnit / unscaled);
}

TextRaster::Line TextRaster::Rasterize(const TextLine& line) const {
  Line raster;
  if (outline > 0) raster.outline = GlyphMask::Rasterize(line.runs, density, outline);
  // Neighbouring runs of one colour share a mask, so runs of no colour, no colour and red make two
  // faces.
  for (auto first = line.runs.begin(); first != line.runs.end();) {
    const auto last = std::find_if(first, line.runs.end(), [&](const auto& run) { return run.color != first->color; });
    GlyphMask mask = GlyphMask::Rasterize({first, last}, density, 0);
    if (mask.texture) raster.faces.push_back({std::move(mask), first->color});
    first = last;
  }
  return raster;
}

void TextRaster::Draw(const TextLayout& layout, const TextPaint& paint, Painter& painter) {
  const Affine toPixels = painter.ToPixels();
  const Vec2 corner = painter.Area().min;
  const float pixelsPerUnit = std::max(toPixels.Scale().x, toPixels.Scale().y);
  // Written this way round, it also turns away a scale that is not a number.
  if (!(pixelsPerUnit > 0)) return;
  // DensityFor reads `motion.resizing`, so the motion is tracked before it is asked.
  motion.Track(toPixels, {corner, corner + layout.fontSize});

  const float wanted = DensityFor(pixelsPerUnit);
  if (wanted != density || paint.outline != outline) Clear();
  // Rasterize reads both members, so they are set before any line is made.
  density = wanted;
  outline = paint.outline;
  lines.resize(layout.lines.size());

  for (std::size_t i = 0; i < lines.size(); ++i) {
    const TextLine& line = layout.lines[i];
    // Glyphs may reach beyond the rectangle of their line, so half an em and the outline are added
    // before it counts as out of sight.
    const float reach = line.fontSize / 2 + outline;
    if (!painter.IsVisible({corner + line.rect.min - reach, corner + line.rect.max + reach})) {
      lines[i].reset();
    } else if (!lines[i]) {
      lines[i] = Rasterize(line);
    }
  }

  const auto originOf = [&](std::size_t i) { return motion.Settle(corner + layout.lines[i].origin); };
  // All outlines come first, or that of one line would cover the tails of the line above.
  for (std::size_t i = 0; outline > 0 && i < lines.size(); ++i) {
    if (lines[i]) DrawFlat(painter, lines[i]->outline, originOf(i), paint.outlineColor, paint.opacity);
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i]) continue;
    for (const auto& [mask, color] : lines[i]->faces) {
      // Only a face with its own colour takes the paint's opacity. The others are drawn with the
      // alpha of `top` and `bottom`.
      if (color) {
        DrawFlat(painter, mask, originOf(i), *color, paint.opacity);
      } else if (paint.top == paint.bottom) {
        DrawFlat(painter, mask, originOf(i), paint.top, 1);
      } else {
        DrawShaded(painter, mask, originOf(i), layout.lines[i].fontSize * kGradientHeight, paint);
      }
    }
  }
}

}  // namespace quorbit
