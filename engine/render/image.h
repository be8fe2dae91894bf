#pragma once

#include "engine/render/draw_motion.h"
#include "engine/render/graphic.h"
#include "engine/render/pictures.h"

namespace quorbit {

// The part of an image that shows while it is not full. A bar grows from the side named, a dial from the top.
enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

// Shows a picture or a texture in its object's rectangle. With neither, it is a plain rectangle.
class Image : public Graphic {
 public:
  static void Describe(Type<Image>& type);

  void Draw(Painter& painter) override;
  bool Covers(Vec2 point) const override;
  Vec2 PreferredSize(std::optional<float> width) override;

  // The part of the object's rectangle that the picture takes.
  Rect ShownRect() const { return FitInto(Owner().LocalRect()); }

  void SetFillAmount(float amount) { fillAmount = amount; }

  PictureRef art;
  // Shown in place of the art.
  std::shared_ptr<const Texture> texture;
  // Fits the picture into the rectangle without stretching it.
  bool keepAspect = true;

  // Borders, in the picture's own units, that keep their thickness while the middle stretches.
  Insets slice;
  float sliceScale = 1;  // The object's units to one of the picture's, in those borders.

  Fill fill = Fill::FromLeft;
  float fillAmount = 1;

  // Touches pass through where the picture is less opaque than this.
  float alphaThreshold = 0;

 private:
  // Where the lines between the nine slices fall: on the object, and as fractions of the picture.
  struct Grid {
    std::array<Vec2, 4> positions;
    std::array<Vec2, 4> fractions;
  };

  bool IsSliced() const { return slice != Insets{}; }
  Vec2 SourceSize() const;
  Rect FitInto(const Rect& area) const;
  Grid GridOver(const Rect& rect) const;
  std::shared_ptr<const Texture> TextureFor(const Rect& rect, Vec2 pixelsPerUnit) const;
  void DrawPieces(Painter& painter, const std::shared_ptr<const Texture>& source, const Rect& rect) const;

  DrawMotion motion;
};

}  // namespace quorbit
