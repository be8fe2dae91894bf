/*
 * Draws a picture or a texture into a rectangle: whole, cut into nine slices, or filled in part.
 * Draw fits the rectangle, tracks its motion, settles it on pixels and picks a raster, and then
 * draws either one rectangle or the pieces that DrawPieces cuts. GridOver is the shared measure of
 * the slices: DrawPieces goes by it from picture to screen, and Covers goes back from a point to a
 * texel.
 */
#include "engine/render/image.h"

#include "engine/render/polygon.h"

namespace quorbit {
namespace {

// Keeps a division by the width of absent borders finite.
constexpr float kThinnestBorder = 0.002f;
// The side of the raster that touches are tested against.
constexpr float kProbeSide = 128;

using Region = std::vector<HalfPlane>;

// The convex regions that together make the filled part of a rectangle.
std::vector<Region> FilledRegions(const Rect& rect, Fill fill, float amount) {
  // A region without half planes cuts nothing away, so the whole rectangle stays.
  if (amount >= 1) return {Region{}};
  const Vec2 reach = rect.Size() * amount;
  // The normal of each half plane points to the side that is kept. For a rectangle from 0 to 200
  // and an amount of 0.25, FromLeft keeps x below 50 and FromRight keeps x above 150.
  switch (fill) {
    case Fill::FromLeft: return {Region{{rect.min + reach, {-1, 0}}}};
    case Fill::FromRight: return {Region{{rect.max - reach, {1, 0}}}};
    case Fill::FromBottom: return {Region{{rect.min + reach, {0, -1}}}};
    case Fill::FromTop: return {Region{{rect.max - reach, {0, 1}}}};
    case Fill::Clockwise:
    case Fill::CounterClockwise: break;
  }
  const float side = fill == Fill::Clockwise ? 1 : -1;
  const float angle = amount * 360 * kRadiansPerDegree;
  const HalfPlane firstHalf{rect.Center(), {side, 0}};
  const HalfPlane secondHalf{rect.Center(), {-side, 0}};
  // The hand starts straight up. Clockwise at a quarter, the normal is (0, 1), which keeps the
  // upper part of the right half.
  const HalfPlane behindHand{rect.Center(), {-side * std::cos(angle), std::sin(angle)}};
  // More than half a turn is not convex, so it becomes one full half and the part of the other
  // half that the hand has passed.
  if (amount <= 0.5f) return {Region{firstHalf, behindHand}};
  return {Region{firstHalf}, Region{secondHalf, behindHand}};
}

}  // namespace

void Image::Describe(Type<Image>& type) {
  type.Base<Graphic>()
      .Field("art", &Image::art, Shorthand{}, Primary{})
      .Field("keepAspect", &Image::keepAspect)
      .Field("slice", &Image::slice)
      .Field("sliceScale", &Image::sliceScale)
      .Field("fill", &Image::fill)
      .Field("fillAmount", &Image::fillAmount)
      .Field("alphaThreshold", &Image::alphaThreshold)
      .Handler("SetFillAmount", &Image::SetFillAmount);
}

Vec2 Image::SourceSize() const {
  if (texture) return {texture->Width(), texture->Height()};
  return art ? The<Pictures>().SizeOf(art) : Vec2(0);
}

Rect Image::FitInto(const Rect& area) const {
  if (!keepAspect || IsSliced()) return area;
  const Vec2 source = SourceSize();
  if (source.x <= 0 || source.y <= 0) return area;
  const Vec2 fit = area.Size() / source;
  // The smaller ratio wins: a source of 200 by 100 in an area of 100 by 100 is shown at 100 by 50,
  // centred.
  return Rect::Around(area.Center(), source * std::min(fit.x, fit.y));
}

Image::Grid Image::GridOver(const Rect& rect) const {
  // At least 1, so that the fractions below never divide by 0.
  const Vec2 source = glm::max(SourceSize(), 1.0f);
  const Vec2 low(slice.left, slice.bottom);
  const Vec2 high(slice.right, slice.top);
  // Borders that do not fit give way together.
  const Vec2 scale = glm::min(Vec2(sliceScale), rect.Size() / glm::max(low + high, kThinnestBorder));
  // For a source 100 wide with borders of 10, a scale of 2 and a rectangle from 0 to 200, the
  // positions are 0, 20, 180, 200 and the fractions 0, 0.1, 0.9, 1. At a width of 30 the scale
  // drops to 1.5 and the borders meet at 15. Without borders the middle cell is the whole.
  return {{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max},
          {Vec2(0), low / source, 1.0f - high / source, Vec2(1)}};
}

std::shared_ptr<const Texture> Image::TextureFor(const Rect& rect, Vec2 pixelsPerUnit) const {
  if (texture || !art) return texture;
  // The raster of a sliced image does not depend on the rectangle, so stretching it needs no new
  // one.
  Vec2 pixels = (IsSliced() ? SourceSize() * sliceScale : rect.Size()) * pixelsPerUnit;
  if (motion.resizing) pixels = {DrawMotion::RoundUpToBucket(pixels.x), DrawMotion::RoundUpToBucket(pixels.y)};
  return The<Pictures>().Rasterize(art, pixels);
}

void Image::Draw(Painter& painter) {
  const Affine toPixels = painter.ToPixels();
  // The whole area is tried first, so that a picture out of sight is not even loaded.
  if (fillAmount <= 0 || painter.Area().IsEmpty() || !painter.IsVisible(painter.Area())) return;
  Rect rect = FitInto(painter.Area());
  // Has to come before Settle and TextureFor, which read its results. It gets the rectangle before
  // settling, so that snapping does not itself count as motion.
  motion.Track(toPixels, rect);
  // Settling can close up a thin rectangle, as when 10.1 and 10.4 both go to 10; it is then drawn
  // where it was.
  if (const Rect settled{motion.Settle(rect.min), motion.Settle(rect.max)}; !settled.IsEmpty()) rect = settled;

  const auto source = TextureFor(rect, toPixels.Scale());
  if (IsSliced() || fillAmount < 1) {
    DrawPieces(painter, source, rect);
  } else {
    painter.DrawRect(source, rect, tint);
  }
}

void Image::DrawPieces(Painter& painter, const std::shared_ptr<const Texture>& source, const Rect& rect) const {
  const auto [positions, fractions] = GridOver(rect);
  // The middle keeps a texel away from the borders, or stretching would smear them into it.
  const Vec2 texel = source && IsSliced() ? 1.0f / Vec2(source->Width(), source->Height()) : Vec2(0);
  // At most half the middle is given up on each side, so the two insets cannot cross.
  const Vec2 guard = glm::min(texel, (fractions[2] - fractions[1]) / 2.0f);
  std::vector<Vertex> vertices;
  // Two regions of nine small polygons at most stay far below what 16 bits can count.
  std::vector<std::uint16_t> indices;
  std::vector<Vertex> piece;
  for (const Region& region : FilledRegions(rect, fill, fillAmount)) {
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 3; ++x) {
        const Rect cell{{positions[x].x, positions[y].y}, {positions[x + 1].x, positions[y + 1].y}};
        // Absent borders, and a middle squeezed to nothing, give empty cells.
        if (cell.IsEmpty()) continue;
        const Vec2 inset = guard * Vec2(x == 1, y == 1);
        const auto corners = CornersOf(cell);
        const auto shares = CornersOf(
            {Vec2(fractions[x].x, fractions[y].y) + inset, Vec2(fractions[x + 1].x, fractions[y + 1].y) - inset});
        piece.clear();
        // Fractions count from the bottom and texture rows from the top, so a share of 0.1 is read
        // at 0.9.
        for (std::size_t i = 0; i < corners.size(); ++i)
          piece.push_back({corners[i], {shares[i].x, 1 - shares[i].y}, tint});
        ClipPolygon(piece, region);
        // The fan starts at the number of vertices so far, so this has to come before the insert.
        AppendFan(indices, vertices.size(), piece.size());
        vertices.insert(vertices.end(), piece.begin(), piece.end());
      }
    }
  }
  painter.DrawTriangles(source, vertices, indices);
}

bool Image::Covers(Vec2 point) const {
  // Without a threshold or a picture, the object's whole rectangle takes the touch, including
  // margins that keepAspect leaves empty.
  if (alphaThreshold <= 0 || (!texture && !art)) return Graphic::Covers(point);
  const Rect rect = ShownRect();
  if (rect.IsEmpty() || !rect.Contains(point)) return false;

  const auto [positions, fractions] = GridOver(rect);
  Vec2 fraction(0);
  for (const int axis : {0, 1}) {
    // The last cell that starts at or before the point sets the fraction. With positions 0, 20,
    // 180, 200 and fractions 0, 0.1, 0.9, 1, a point at 60 is a quarter into the middle and gives
    // 0.3. Empty cells are skipped, as they would divide by 0.
    for (int cell = 0; cell < 3; ++cell) {
      const float start = positions[cell][axis];
      const float length = positions[cell + 1][axis] - start;
      if (length <= 0 || point[axis] < start) continue;
      fraction[axis] = std::lerp(fractions[cell][axis], fractions[cell + 1][axis], (point[axis] - start) / length);
    }
  }
  const auto probe = texture ? texture : The<Pictures>().Rasterize(art, Vec2(kProbeSide));
  if (probe->Pixels().empty()) return false;
  // A fraction of 1 would land one past the last column, so it is held to the last.
  const int x = std::clamp(static_cast<int>(fraction.x * probe->Width()), 0, probe->Width() - 1);
  const int y = std::clamp(static_cast<int>((1 - fraction.y) * probe->Height()), 0, probe->Height() - 1);
  // With a threshold of 0.5, an alpha of 128 is a hit and 127 is not.
  return probe->Pixels()[y * probe->Width() + x].a / 255.0f >= alphaThreshold;
}

Vec2 Image::PreferredSize(std::optional<float> width) {
  // A sliced image asks only for room for its borders, the least at which they are not squeezed.
  if (IsSliced()) return Vec2(slice.left + slice.right, slice.top + slice.bottom) * sliceScale;
  const Vec2 source = SourceSize();
  // With keepAspect, a source of 200 by 100 given a width of 50 asks for 50 by 25; otherwise the
  // width is ignored.
  return width && keepAspect && source.x > 0 ? source * (*width / source.x) : source;
}

}  // namespace quorbit
