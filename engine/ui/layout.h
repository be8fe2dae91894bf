#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/axis.h"

namespace quorbit {

// What an object asks of a layout along one axis.
struct Extent {
  float min = 0;
  float preferred = 0;
  float flexible = 0;  // Its share of the room that is left over.
};

// From the object's LayoutElement, or else its layout group or its graphics. Heights are for its present width.
Extent Measure(const SceneObject& object, Axis axis);

// Gives an object that length along an axis, whatever its anchors.
void SetLength(SceneObject& object, Axis axis, float length);

// The base of components that size or place objects. All widths are settled before any height.
class LayoutController : public Component {
 protected:
  friend class Layout;

  // Sizes its own object from what is below it. Children come before their parents.
  virtual void Fit(Axis) {}
  // Places things within what it has been given. Parents come before their children.
  virtual void Arrange(Axis, bool /*forced*/) {}

  void OnEnable() override;
  void OnDisable() override;
};

// Runs the live layout controllers at the end of each frame. Nothing has to be marked dirty.
class Layout {
 public:
  Layout();

  // Lays out an object and all below it now, and puts back children that something else has moved.
  void Force(SceneObject& object) { Run(&object, true); }
  // Does now, for an object and all below it, what the end of the frame would.
  void Update(SceneObject& object) { Run(&object, false); }

 private:
  friend class LayoutController;

  void Run(const SceneObject* within, bool forced);

  std::vector<Handle<LayoutController>> controllers;
};

// Overrides what its object asks of the layout around it, or takes the object out of it.
class LayoutElement : public Component {
 public:
  static constexpr float kUnset = -1;

  static void Describe(Type<LayoutElement>& type);

  bool ignoreLayout = false;
  Vec2 minSize{kUnset};
  Vec2 preferredSize{kUnset};
  Vec2 flexibleSize{kUnset};
};

// Sizes its object to what its text, picture or layout group prefers.
class SizeFitter : public LayoutController {
 public:
  enum class Sides { Width, Height, Both };

  static void Describe(Type<SizeFitter>& type);

  bool Fits(Axis axis) const { return IsLive() && fit != (axis == kHorizontal ? Sides::Height : Sides::Width); }

  Sides fit = Sides::Both;

 protected:
  void Fit(Axis axis) override;
};

// Stretches its object over the part of its parent that notches and system bars leave free. The parent must be as
// large as the screen.
class SafeArea : public LayoutController {
 protected:
  void Arrange(Axis axis, bool forced) override;
};

}  // namespace quorbit
