#pragma once

#include <optional>
#include <vector>

#include "engine/render/graphic.h"

namespace quorbit {

// A line through a growing list of points on the canvas: the stroke a finger draws. It knows how long the stroke is,
// whether it closes into a circle, and where that circle is.
class AdditiveUILineRenderer : public Graphic {
 public:
  enum class JoinType { Bevel = 0, Miter = 1 };
  enum class BezierType { None = 0, Quick = 1, Basic = 2, Improved = 3, Catenary = 4 };
  enum class SegmentType { Start = 0, Middle = 1, End = 2, Full = 3 };

  static void Describe(Type<AdditiveUILineRenderer>& type);

  void Draw(Painter& painter) override;
  bool Covers(Vec2) const override { return false; }

  bool LineList() const { return lineList; }
  void SetLineList(bool value) { lineList = value; }
  bool LineCaps() const { return lineCaps; }
  void SetLineCaps(bool value) { lineCaps = value; }

  void ResetPoints();
  void AddNewPoint(Vec2 aNewPoint);
  const std::vector<Vec2>& Points() const { return m_points; }

  // A stroke longer than `maxDistance` whose ends lie at most that far apart.
  bool IsLineFormsCircle(float maxDistance) const;
  // Both are asked only once there are points.
  Vec2 GetCenterOfPoints() const;
  float GetRadius(Vec2 center) const;

  float lineThickness = 2;
  bool relativeSize = false;
  int bezierSegmentsPerCurve = 10;
  float DrawingLength = 0;
  JoinType LineJoins = JoinType::Bevel;
  BezierType BezierMode = BezierType::None;
  bool drivenExternally = false;

 private:
  // The points in the object's space, smoothed as BezierMode asks.
  std::vector<Vec2> DrawnPoints(const Rect& area) const;

  std::vector<Vec2> m_points;
  bool lineList = false;
  bool lineCaps = false;
};

}  // namespace quorbit
