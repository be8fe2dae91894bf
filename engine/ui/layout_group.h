#pragma once

#include <array>
#include <vector>

#include "engine/ui/layout.h"

namespace quorbit {

// The base of components that place their object's active children. It touches them only when its result changes,
// so a child may be shaken or slid in meanwhile. Distances count from the left and from the top.
class LayoutGroup : public LayoutController {
 public:
  static void Describe(Type<LayoutGroup>& type);

  // What the group needs for its children, padding included.
  virtual Extent MeasureChildren(Axis axis) const = 0;

  Insets padding;
  Anchors childAlignment;  // Where the children gather when there is room to spare.

 protected:
  // Calls Place for each child.
  virtual void PlaceChildren(Axis axis) = 0;

  std::vector<SceneObject*> LaidOutChildren() const;
  float Padding(Axis axis) const;
  float InnerLength(Axis axis) const { return Owner().LocalRect().Size()[axis] - Padding(axis); }
  // Where something of that length begins, given the padding and the alignment.
  float StartOffset(Axis axis, float length) const;
  void Place(SceneObject& child, Axis axis, float start, float length);

 private:
  struct Slot {
    bool operator==(const Slot&) const = default;

    ObjectId child;
    Axis axis;
    float start;
    float length;
  };

  void Arrange(Axis axis, bool forced) final;

  std::vector<Slot> planned;
  std::array<std::vector<Slot>, 2> applied;
};

// Children in a line. They keep their own sizes unless the group is told to control them.
class LinearLayout : public LayoutGroup {
 public:
  static void Describe(Type<LinearLayout>& type);

  Extent MeasureChildren(Axis axis) const override;

  float spacing = 0;
  bool reverse = false;
  bool controlWidth = false;  // Children get what they ask for (see Measure), as far as there is room.
  bool controlHeight = false;
  bool expandWidth = false;  // Children share the spare room.
  bool expandHeight = false;

 protected:
  explicit LinearLayout(Axis along) : along(along) {}

  void PlaceChildren(Axis axis) override;

 private:
  bool Controls(const SceneObject& child, Axis axis) const;
  std::vector<Extent> ExtentsOf(const std::vector<SceneObject*>& children, Axis axis) const;
  Extent Total(const std::vector<Extent>& extents, Axis axis) const;

  const Axis along;
};

class HorizontalLayout : public LinearLayout {
 public:
  HorizontalLayout() : LinearLayout(kHorizontal) {}
};

class VerticalLayout : public LinearLayout {
 public:
  VerticalLayout() : LinearLayout(kVertical) {}
};

// Children in equal cells, row by row. With neither `columns` nor `rows`, a row takes as many as fit.
class GridLayout : public LayoutGroup {
 public:
  static void Describe(Type<GridLayout>& type);

  Extent MeasureChildren(Axis axis) const override;

  Vec2 cellSize{100};
  Vec2 spacing{0};
  int columns = 0;
  int rows = 0;

 protected:
  void PlaceChildren(Axis axis) override;

 private:
  int ColumnsFor(int count) const;
  float LengthFor(int count, Axis axis) const;
};

}  // namespace quorbit
