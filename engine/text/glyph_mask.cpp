/*
 * Draws runs of glyphs into one texture of coverage, optionally thickened by `spread`. Rasterize
 * measures the ink, picks a density and a pixel rectangle, traces all outlines as one cairo path,
 * fills and strokes it, and copies the result into a Texture. PlacementOf serves both measuring
 * and tracing, so the two agree on where a glyph lies. Glyph coordinates have y pointing up, and
 * the image has it pointing down.
 */
#include "engine/text/glyph_mask.h"

#include <cairo.h>
#include <hb.h>

#include "engine/text/owned.h"

namespace quorbit {
namespace {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Pen = Owned<cairo_t, cairo_destroy>;

constexpr float kItalicSlant = 0.2f;
// A mask that would be longer than this is made coarser.
constexpr float kLongestSide = 2048;

float SlantOf(const GlyphRun& run) { return run.italic ? kItalicSlant : 0; }

Affine PlacementOf(const GlyphRun& run, const GlyphRun::Glyph& glyph) {
  // The slant moves a point sideways by a fifth of its height: at fontScale 0.5, an italic point
  // (0, 10) lands at (1, 5) from the glyph's position.
  return {{run.fontScale, 0}, Vec2(SlantOf(run), 1) * run.fontScale, glyph.position};
}

std::optional<Rect> InkOf(std::span<const GlyphRun> runs) {
  std::optional<Rect> ink;
  for (const GlyphRun& run : runs) {
    for (const auto& glyph : run.glyphs) {
      hb_glyph_extents_t extents;
      // Glyphs without ink, such as a space, would otherwise stretch the bounds.
      if (!hb_font_get_glyph_extents(run.font.get(), glyph.id, &extents) || extents.width == 0) continue;
      const Vec2 topLeft(extents.x_bearing, extents.y_bearing);
      const Rect bounds = PlacementOf(run, glyph).Bounds({topLeft, topLeft + Vec2(extents.width, extents.height)});
      ink = ink ? ink->Union(bounds) : bounds;
    }
  }
  return ink;
}

// Hands one step of a glyph's outline to the pen.
template <auto Step, class... Coordinates>
void Trace(hb_draw_funcs_t*, void* pen, hb_draw_state_t*, Coordinates... coordinates, void*) {
  Step(static_cast<cairo_t*>(pen), coordinates...);
}

// HarfBuzz turns quadratic curves into cubic ones when no function is set for them, so four steps
// are enough.
void TraceGlyphs(std::span<const GlyphRun> runs, cairo_t* pen) {
  const Owned<hb_draw_funcs_t, hb_draw_funcs_destroy> steps(hb_draw_funcs_create());
  hb_draw_funcs_set_move_to_func(steps.get(), Trace<cairo_move_to, float, float>, nullptr, nullptr);
  hb_draw_funcs_set_line_to_func(steps.get(), Trace<cairo_line_to, float, float>, nullptr, nullptr);
  hb_draw_funcs_set_cubic_to_func(steps.get(), Trace<cairo_curve_to, float, float, float, float, float, float>, nullptr,
                                  nullptr);
  hb_draw_funcs_set_close_path_func(steps.get(), Trace<cairo_close_path>, nullptr, nullptr);

  for (const GlyphRun& run : runs) {
    for (const auto& glyph : run.glyphs) {
      const auto [x, y, origin] = PlacementOf(run, glyph);
      const cairo_matrix_t placement{x.x, x.y, y.x, y.y, origin.x, origin.y};
      cairo_save(pen);
      cairo_transform(pen, &placement);
      hb_font_get_glyph_shape(run.font.get(), glyph.id, steps.get(), pen);
      // This undoes the transform but not the path, which gathers the glyphs. The later stroke
      // thus has the same width at any font scale.
      cairo_restore(pen);
    }
  }
}

std::shared_ptr<Texture> ToTexture(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const auto texture =
      std::make_shared<Texture>(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  auto pixel = texture->Edit().begin();
  for (int y = 0; y < texture->Height(); ++y) {
    // Rows may be padded, so each is found by the stride and read just for the texture's width.
    const std::uint8_t* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    for (const std::uint8_t cover : std::span(row, texture->Width())) *pixel++ = {cover, cover, cover, cover};
  }
  return texture;
}

}  // namespace

GlyphMask GlyphMask::Rasterize(std::span<const GlyphRun> runs, float pixelsPerUnit, float spread) {
  const auto ink = InkOf(runs);
  if (!ink) return {};
  const Vec2 extent = ink->Size() + 2 * spread;
  // An extent of 1000 units at 4 pixels per unit would need 4000 pixels, so the density falls to
  // 2.048.
  const float density = std::min(pixelsPerUnit, kLongestSide / std::max(extent.x, extent.y));
  // With a clear pixel all round, which keeps the edges smooth when the text is turned.
  const Rect pixels{glm::floor((ink->min - spread) * density) - 1.0f, glm::ceil((ink->max + spread) * density) + 1.0f};

  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, pixels.Size().x, pixels.Size().y));
  const Pen pen(cairo_create(surface.get()));
  // Moved before scaling, so the offset is in pixels. A point at height y lands at pixels.max.y -
  // y * density, which puts the top edge at row 0.
  cairo_translate(pen.get(), -pixels.min.x, pixels.max.y);
  cairo_scale(pen.get(), density, -density);
  TraceGlyphs(runs, pen.get());
  cairo_fill_preserve(pen.get());
  if (spread > 0) {
    // Half of the line falls inside the filled shape, so the text grows by `spread` on each side.
    // Round joins keep sharp corners from reaching past the measured margin.
    cairo_set_line_width(pen.get(), 2 * spread);
    cairo_set_line_join(pen.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(pen.get());
  }
  // The rectangle is given in units again, clear border included, so that it matches the texture's
  // edges.
  return {ToTexture(surface.get()), {pixels.min / density, pixels.max / density}};
}

}  // namespace quorbit
