#pragma once

#include <limits>

#include "engine/input/fingers.h"
#include "game/flow/puzzles/ui_line_renderer.h"

namespace quorbit {

// Holds one finger at a time, the first to land, and knows how its canvas units relate to screen points. The base of
// the controllers that draw or drag with a single finger.
class SingleTouchController : public Component {
 public:
  static void Describe(Type<SingleTouchController>& type);

  virtual void HandleFingerUp(Finger& finger);
  virtual void HandleFingerDown(Finger& finger);
  virtual void HandleFingerTap(Finger& /*finger*/) {}

  Handle<Finger> currentFinger;
  // A screen point divided by the scale, less the offset, is a point in this object's own units.
  Vec2 PositionAdjustment{0};
  Vec2 ScaleAdjustment{1};

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  void CalculateAdjustments();
  Vec2 Adjusted(Vec2 screenPosition) const { return screenPosition / ScaleAdjustment - PositionAdjustment; }
};

// Draws the held finger's path into a line while the finger stays inside the drawing area between the two corners,
// and answers how far the finger is from a point and whether the line closes into a circle.
class DrawLineController : public SingleTouchController {
 public:
  static void Describe(Type<DrawLineController>& type);

  void HandleFingerUp(Finger& finger) override;
  void HandleFingerDown(Finger& finger) override;

  bool IsEnabled() const { return isEnabled; }
  // Clears the line; switched on, it is shown again.
  void SetEnabled(bool enabled);
  bool IsInputOn() const { return currentFinger && isEnabled; }
  Vec2 CurrentFingerAdjustedScreenPosition() const { return Adjusted(currentFinger->position); }

  void MakeDrawingVisible(bool setVisible);
  void ResetPoints();
  bool CheckIfPointerInsideLimits(Vec2 position) const;
  // In this object's units. Without a finger: from where the last one was, or infinitely far.
  float GetScreenDistance(Vec2 aScreenPosition, bool aGetLastKnownIfNull) const;
  bool IsInsideTarget(Vec2 aScreenPosition, float aRadius, bool aGetLastKnownIfNull) const {
    return aRadius >= GetScreenDistance(aScreenPosition, aGetLastKnownIfNull);
  }
  bool IsLineFormsCircle(float maxDistanceOfFinishingPoints) const;
  Vec2 GetCenterOfPoints() const;

  Handle<SceneObject> LineRendererGo;
  float MinDrawThreshold = 100;
  float LineThickness = 20;
  bool LineList = false;
  bool LineCaps = true;
  Handle<SceneObject> UpRightLimit;
  Handle<SceneObject> DownLeftLimit;
  Handle<AdditiveUILineRenderer> LineRenderer;
  Vec2 LastKnownScreenPosition{0};

 protected:
  void OnStart() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  Task C_Sample();
  Vec2 LinePoint(Vec2 screenPosition) const;

  bool isEnabled = false;
  TaskHandle sampling;
};

}  // namespace quorbit
