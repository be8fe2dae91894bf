#pragma once

#include <optional>

#include "engine/ui/track.h"

namespace quorbit {

// Lets a finger slide `content` within the rectangle of the content's parent. It glides on when let go, and springs
// back from beyond its ends. Give the parent a mask, and a TouchArea if the content has gaps.
class ScrollView : public Component, public IDragHandler {
 public:
  static void Describe(Type<ScrollView>& type);
  void CheckContent() const override;

  // 0 shows the left or the bottom end of the content, 1 the right or the top; beyond them while it is stretched.
  float NormalizedPosition(Axis axis) const;
  Vec2 NormalizedPosition() const { return {NormalizedPosition(kHorizontal), NormalizedPosition(kVertical)}; }
  // Brings the layout up to date first, so it is right for content that has just been filled.
  void SetNormalizedPosition(Axis axis, float fraction);

  bool IsDragging() const { return finger.has_value(); }
  void StopMovement() { velocity = Vec2(0); }

  bool TakesDrag(const PointerEvent& event) const override;
  void OnDragPossible(const PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  Handle<SceneObject> content;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;  // The share of its speed that is left after a second.
  float elasticity = 0.1f;          // Roughly the seconds that springing back takes. At 0 the ends are hard.
  Handle<ScrollBar> horizontalBar;
  Handle<ScrollBar> verticalBar;
  Signal<Vec2> onScroll;  // With the normalized position, in each frame in which the content has moved.
  Vec2 velocity{0};

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  // Along one axis: how far the content has been slid from its lower end, and how far it can be.
  struct Travel {
    float Excess() const { return done - glm::clamp(done, 0.0f, possible); }

    float done;
    float possible;
    float viewLength;
  };

  bool Scrolls(Axis axis) const { return axis == kHorizontal ? horizontal : vertical; }
  Handle<ScrollBar> Bar(Axis axis) const { return axis == kHorizontal ? horizontalBar : verticalBar; }
  Travel TravelAlong(Axis axis) const;
  void Glide(Axis axis, float seconds);

  std::optional<int> finger;
  Vec2 held{0};  // Where the finger would have the content, if the ends did not resist.
  Vec2 lastPosition{0};
};

}  // namespace quorbit
