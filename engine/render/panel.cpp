#include "engine/render/panel.h"

#include "engine/render/polygon.h"

namespace quorbit {
namespace {

// With this many segments to the root of its radius, a corner strays a tenth of a pixel from its arc.
constexpr float kSegmentsPerRootPixel = 1.75f;
constexpr float kMostSegments = 48;

// Darker, and richer too: merely darker looks muddy.
Color ShadeOf(const Color& color) {
  constexpr Color kShade{0.8f, 0.75f, 0.88f};
  constexpr float kRichness = 0.25f;
  return color * Mix(kShade, color, kRichness).WithAlpha(1);
}

struct RoundedRect {
  RoundedRect Inset(Vec2 distance) const {
    const Vec2 inset = glm::min(distance, rect.Size() / 2.0f);
    return {{rect.min + inset, rect.max - inset}, glm::max(radii - inset, 0.0f)};
  }

  Rect rect;
  Vec2 radii;
};

// Builds a shape from contours, each joined to the one before by a band whose colour runs from one to the other.
// A band one pixel wide that runs to transparent is what makes an edge smooth.
class Contours {
 public:
  explicit Contours(int segments) {
    for (int i = 0; i <= segments; ++i) {
      const float angle = 90 * kRadiansPerDegree * i / segments;
      arc.emplace_back(std::cos(angle), std::sin(angle));
    }
  }

  void AddLoop(const RoundedRect& shape, const Color& color) {
    const std::size_t first = vertices.size();
    AddCorners(shape, 4, color);
    vertices.push_back(vertices[first]);
    Join(first);
  }

  // The lower half alone, with its sides drawn up to a height.
  void AddCup(const RoundedRect& shape, float rim, const Color& color) {
    const std::size_t first = vertices.size();
    vertices.push_back({{shape.rect.min.x, rim}, {}, color});
    AddCorners(shape, 2, color);
    vertices.push_back({{shape.rect.max.x, rim}, {}, color});
    Join(first);
  }

  // The next contour is joined to none.
  void Break() { previous.reset(); }

  // Fills the last loop in level strips, which rasterise faster than the slivers of a fan.
  void FillLoop() {
    const std::size_t first = *previous;
    const std::size_t corner = arc.size();
    for (std::size_t i = 0; i + 1 < 2 * corner; ++i) {
      const std::size_t right = first + corner + i;
      const std::size_t left = first + (5 * corner - 1 - i) % (4 * corner);
      const std::size_t nextLeft = first + (5 * corner - 2 - i) % (4 * corner);
      AddQuad(left, right, right + 1, nextLeft);
    }
  }

  void Draw(Painter& painter) const { painter.DrawTriangles(nullptr, vertices, indices); }

 private:
  // Counter-clockwise from the bottom left.
  void AddCorners(const RoundedRect& shape, int count, const Color& color) {
    const auto centers = CornersOf({shape.rect.min + shape.radii, shape.rect.max - shape.radii});
    Vec2 start(-1, 0);
    for (int corner = 0; corner < count; ++corner) {
      const Vec2 end(-start.y, start.x);
      for (const Vec2 step : arc) {
        vertices.push_back({centers[corner] + (start * step.x + end * step.y) * shape.radii, {}, color});
      }
      start = end;
    }
  }

  void Join(std::size_t first) {
    for (std::size_t i = 0; previous && first + i + 1 < vertices.size(); ++i) {
      AddQuad(*previous + i, *previous + i + 1, first + i + 1, first + i);
    }
    previous = first;
  }

  void AddQuad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
  }

  std::vector<Vec2> arc;
  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;
  std::optional<std::size_t> previous;
};

}  // namespace

void Panel::Describe(Type<Panel>& type) {
  type.Base<Graphic>()
      .Field("radius", &Panel::radius, Primary{})
      .Field("ellipse", &Panel::ellipse)
      .Field("lip", &Panel::lip)
      .Field("lipColor", &Panel::lipColor)
      .Field("outline", &Panel::outline)
      .Field("outlineColor", &Panel::outlineColor);
}

Vec2 Panel::RadiiIn(const Rect& rect) const {
  const Vec2 half = rect.Size() / 2.0f;
  return ellipse ? half : Vec2(std::max(0.0f, std::min({radius, half.x, half.y})));
}

void Panel::Draw(Painter& painter) { DrawShape(painter, false); }

void Panel::DrawMask(Painter& painter) { DrawShape(painter, true); }

void Panel::DrawShape(Painter& painter, bool faceOnly) {
  const Rect area = painter.Area();
  if (area.IsEmpty() || !painter.IsVisible(area)) return;
  const Vec2 pixelsPerUnit = painter.ToPixels().Scale();
  const Vec2 halfPixel = 0.5f / pixelsPerUnit;
  const Rect faceRect = Insets{.bottom = std::clamp(lip, 0.0f, area.Size().y / 2)}.Shrink(area);
  const RoundedRect face{faceRect, RadiiIn(faceRect)};

  const Vec2 pixelRadii = face.radii * pixelsPerUnit;
  const float segments = std::ceil(kSegmentsPerRootPixel * std::sqrt(std::max(pixelRadii.x, pixelRadii.y)));
  Contours contours(static_cast<int>(std::clamp(segments, 1.0f, kMostSegments)));

  if (lip > 0 && !faceOnly) {
    // It reaches only just under the face, so that it does not show through a panel that is fading.
    const Color shade = lipColor.value_or(ShadeOf(tint));
    const RoundedRect base{area, face.radii};
    const float rim = faceRect.min.y + face.radii.y;
    contours.AddCup(base.Inset(-halfPixel), rim, shade.WithAlpha(0));
    contours.AddCup(base.Inset(halfPixel), rim, shade);
    contours.AddCup(face.Inset(halfPixel), rim, shade);
    contours.Break();
  }

  const bool outlined = outline > 0 && !faceOnly;
  const Color edge = outlined ? outlineColor : tint;
  contours.AddLoop(face.Inset(-halfPixel), edge.WithAlpha(0));
  contours.AddLoop(face.Inset(halfPixel), edge);
  if (outlined) {
    contours.AddLoop(face.Inset(glm::max(outline - halfPixel, halfPixel)), edge);
    contours.AddLoop(face.Inset(outline + halfPixel), tint);
  }
  if (tint.a > 0) contours.FillLoop();
  contours.Draw(painter);
}

bool Panel::Covers(Vec2 point) const {
  const Rect rect = Owner().LocalRect();
  if (!rect.Contains(point)) return false;
  const Vec2 radii = RadiiIn(rect);
  const Vec2 intoCorner = glm::abs(point - rect.Center()) - (rect.Size() / 2.0f - radii);
  return intoCorner.x <= 0 || intoCorner.y <= 0 || glm::length(intoCorner / radii) <= 1;
}

}  // namespace quorbit
