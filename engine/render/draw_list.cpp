/*
 * Turns the world into a flat list of triangles in pixels, grouped into passes and runs. Record
 * makes a pass for each camera that draws into a texture, then one for the display, and feeds
 * every view to a Recorder. The Recorder sets up the masks of each graphic and lets it draw
 * through the Painter interface, which ends in DrawTriangles. There points are transformed, cut by
 * the mask rectangles and appended to the shared arrays, while the last run counts what was added.
 * Runs carry no offsets, so points, indices and runs must be appended in the same order.
 */
#include "engine/render/draw_list.h"

#include "engine/render/draw_order.h"
#include "engine/render/polygon.h"
#include "engine/render/screen.h"

namespace quorbit {
namespace {

// Of the bars beside the screen, and of what nothing covers.
constexpr Color kBackdrop{0.106f, 0.086f, 0.2f};

// Clamps first, then rounds to the nearest: 0.5 gives 127.5 + 0.5 = 128.
std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::min(std::max(0.0f, channel), 1.0f) * 255 + 0.5f);
}

// An infinity or a NaN in any part carries through to the sum, so one test covers them all.
bool IsFinite(const Affine& map) {
  const Vec2 sum = map.x + map.y + map.origin;
  return std::isfinite(sum.x + sum.y);
}

// Adds the graphics of one view to the last pass of a list.
class Recorder final : public Painter {
 public:
  // Holds a reference to the last pass, so no pass may be added while a Recorder is in use.
  Recorder(DrawList& list, const Affine& worldToPixels)
      : list(list), pass(list.passes.back()), worldToPixels(worldToPixels) {}

  void Add(const PlacedGraphic& placed) {
    if (!placed.shown || placed.alpha <= 0) return;
    // Neighbours under the same clip skip the setup of masks.
    if (placed.clip != clip) Enter(placed.clip);
    if (!maskedOut) Paint(*placed.graphic, placed.toWorld, placed.area, placed.alpha);
  }

  Rect Area() const override { return area; }
  Affine ToPixels() const override { return toPixels; }

  float PixelsPerUnit() const override {
    const Vec2 scale = toPixels.Scale();
    return std::max(scale.x, scale.y);
  }

  bool IsVisible(const Rect& rect) const override { return toPixels.Bounds(rect).Overlaps(visible); }

  void DrawTriangles(const std::shared_ptr<const Texture>& texture, std::span<const Vertex> vertices,
                     std::span<const std::uint16_t> indices) override {
    // Indices that do not make up a whole triangle are dropped: of 7, the first 6 are used.
    indices = indices.first(indices.size() - indices.size() % 3);
    if (indices.empty() || (texture && texture->Pixels().empty())) return;
    if (std::ranges::max(indices) >= vertices.size()) throw Error("a triangle names a point that does not exist");

    // Triangles that are wholly clear or out of sight end here, before anything is appended, so
    // they make no run.
    const std::optional<Rect> bounds = Transform(vertices);
    if (!bounds || !bounds->Overlaps(visible)) return;
    const std::size_t firstPoint = list.points.size();
    const std::size_t firstIndex = list.indices.size();
    if (IsUncut(*bounds)) {
      AddPoints(transformed);
      // Indices count from the start of the whole list: when it already holds 100 points, index 2
      // becomes 102.
      for (const std::uint16_t index : indices) list.indices.push_back(firstPoint + index);
    } else {
      AddCut(indices);
    }
    DrawList::Run& run = RunFor(texture);
    run.pointCount += list.points.size() - firstPoint;
    run.indexCount += list.indices.size() - firstIndex;
  }

 private:
  // A shape mask that the GPU holds at some depth.
  struct BuiltMask {
    const Clip* clip;
    bool isEmpty;
  };

  void Paint(Graphic& graphic, const Affine& toWorld, const Rect& rect, float opacity, bool asMask = false) {
    toPixels = worldToPixels * toWorld;
    area = rect;
    alpha = opacity;
    // A map that cannot be inverted squashes the graphic to a line or a point, so there is nothing
    // to draw.
    if (IsFinite(toPixels) && toPixels.Inverse()) {
      Guard("drawing", [&] { asMask ? graphic.DrawMask(*this) : graphic.Draw(*this); });
    }
  }

  // Sets up a chain of masks, from the outermost in.
  void Enter(const Clip* inner) {
    if (!inner) {
      planes.clear();
      visible = pass.window;
      maskDepth = 0;
      maskedOut = false;
    } else {
      // The outer masks are set up first, which resets the state at the end of the chain and then
      // narrows it step by step. Once one of them hides everything, the inner ones are skipped.
      Enter(inner->outer);
      if (!maskedOut) Narrow(*inner);
    }
    clip = inner;
  }

  void Narrow(const Clip& inner) {
    const Affine placement = worldToPixels * inner.toWorld;
    maskedOut = inner.rect.IsEmpty() || !placement.Inverse();
    if (maskedOut) return;
    // A shape's smooth edge reaches a little beyond its rectangle.
    const Vec2 margin = inner.shape ? 1.0f / placement.Scale() : Vec2(0);
    // The margin is one pixel in the mask's own units: at 4 pixels per unit it is 0.25.
    const Rect rect{inner.rect.min - margin, inner.rect.max + margin};
    // The sides cut exactly, even when the mask is turned. `visible` is only an upright box around
    // what is left, for quick tests.
    std::ranges::copy(SidesOf(rect, placement), std::back_inserter(planes));
    visible = visible.Intersection(placement.Bounds(rect));
    maskedOut = visible.IsEmpty();
    if (maskedOut || !inner.shape) return;

    // The mask last built at this depth is used again when it is the same one, as when graphics
    // outside it were drawn in between.
    if (std::ssize(builtMasks) <= maskDepth || builtMasks[maskDepth].clip != &inner) BuildMask(inner);
    maskedOut = builtMasks[maskDepth++].isEmpty;
  }

  void BuildMask(const Clip& mask) {
    const std::size_t runsBefore = pass.runs.size();
    // One more than the runs so far, so it differs from the number of every run already in the
    // pass and RunFor starts a new one. After 3 runs the mask is number 4.
    maskNumber = static_cast<int>(runsBefore) + 1;
    // The shape's own tint must not affect the mask, so it is put aside while the mask is painted.
    const Color tint = std::exchange(mask.shape->tint, Color{});
    // `planes` already include this mask's rectangle, but maskDepth still counts only the outer
    // masks, through which this one is drawn.
    Paint(*mask.shape, mask.toWorld, mask.rect, 1, true);
    mask.shape->tint = tint;
    maskNumber = 0;
    // Masks built deeper were cut by the mask that is now replaced, so they are forgotten with it.
    builtMasks.resize(maskDepth);
    builtMasks.push_back({&mask, pass.runs.size() == runsBefore});
  }

  // Fills `transformed` with pixel positions and premultiplied colours. Answers their bounds, unless all are clear.
  std::optional<Rect> Transform(std::span<const Vertex> vertices) {
    transformed.clear();
    const Vec2 start = toPixels.Point(vertices.front().position);
    Rect bounds{start, start};
    bool anyShows = false;
    for (const auto& [position, uv, color] : vertices) {
      const Vec2 pixel = toPixels.Point(position);
      // The opacity of the graphic multiplies in: red at alpha 0.5 under an opacity of 0.5 becomes
      // (0.25, 0, 0, 0.25).
      const float a = color.a * alpha;
      transformed.push_back({pixel, uv, {color.r * a, color.g * a, color.b * a, a}});
      bounds = bounds.Union({pixel, pixel});
      anyShows = anyShows || a > 0;
    }
    return anyShows ? std::optional(bounds) : std::nullopt;
  }

  // The planes enclose a convex area, so when all four corners are inside, so is everything
  // between them. A corner outside may cost a needless cut but does not change the picture.
  bool IsUncut(const Rect& bounds) const {
    for (const HalfPlane& plane : planes) {
      for (const Vec2 corner : CornersOf(bounds)) {
        if (plane.Depth(corner) < 0) return false;
      }
    }
    return true;
  }

  void AddCut(std::span<const std::uint16_t> indices) {
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      polygon = {transformed[indices[i]], transformed[indices[i + 1]], transformed[indices[i + 2]]};
      ClipPolygon(polygon, planes);
      // The fan starts at the current end of the points, so it must be appended before the points
      // are.
      AppendFan(list.indices, list.points.size(), polygon.size());
      AddPoints(polygon);
    }
  }

  void AddPoints(std::span<const Vertex> vertices) {
    for (const auto& [position, uv, color] : vertices) {
      list.points.push_back({position, uv, {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}});
    }
  }

  DrawList::Run& RunFor(const std::shared_ptr<const Texture>& texture) {
    const DrawList::Run* last = pass.runs.empty() ? nullptr : &pass.runs.back();
    // Draws that follow each other with the same texture and masks share one run.
    if (!last || last->texture != texture || last->maskDepth != maskDepth || last->maskNumber != maskNumber) {
      pass.runs.push_back({texture, texture ? texture->Version() : 0, maskDepth, maskNumber});
    }
    return pass.runs.back();
  }

  DrawList& list;
  DrawList::Pass& pass;
  const Affine worldToPixels;

  // The graphic being drawn.
  Affine toPixels;
  Rect area;
  float alpha = 1;

  // The masks it is seen through.
  const Clip* clip = nullptr;
  std::vector<HalfPlane> planes;
  // Without masks, the whole window of the pass.
  Rect visible = pass.window;
  bool maskedOut = false;
  int maskDepth = 0;
  int maskNumber = 0;
  // The index is the depth, with the outermost mask at 0.
  std::vector<BuiltMask> builtMasks;

  std::vector<Vertex> transformed;
  std::vector<Vertex> polygon;
};

void RecordView(DrawList& list, const View& view, const Affine& viewToPixels) {
  Recorder recorder(list, view.camera ? viewToPixels * view.camera->WorldToView() : viewToPixels);
  for (const PlacedGraphic& placed : view.graphics) recorder.Add(placed);
}

}  // namespace

void DrawList::Clear() {
  passes.clear();
  points.clear();
  indices.clear();
}

void DrawList::Record() {
  Clear();
  const DrawOrder order;
  for (const View& view : order.Views()) {
    // Views for the display wait for the last pass, and a target without pixels gets no pass.
    if (!view.camera || !view.camera->target || view.camera->target->Pixels().empty()) continue;
    const Vec2 size = view.camera->ViewSize();
    passes.push_back({view.camera->target, size, {Vec2(0), size}, view.camera->background});
    RecordView(*this, view, {});
  }

  const Screen& screen = The<Screen>();
  const float scale = screen.PixelsPerUnit();
  // Centres the screen in the window: a screen of 800x600 at scale 1.8 fills 1440x1080, which
  // leaves bars of 240 on each side of a 1920x1080 window.
  const Affine screenToPixels = Affine::From((screen.windowPixels - screen.Size() * scale) / 2.0f, 0, Vec2(scale));
  passes.push_back({nullptr, screen.windowPixels, screenToPixels.Bounds(screen.Bounds()), kBackdrop});
  for (const View& view : order.Views()) {
    if (view.camera && view.camera->target) continue;
    // Cameras on the display share its pass, which has one background, so each paints its own as a
    // rectangle before its graphics.
    if (view.camera) Recorder(*this, {}).DrawRect(nullptr, passes.back().window, view.camera->background);
    RecordView(*this, view, screenToPixels);
  }
}

}  // namespace quorbit
