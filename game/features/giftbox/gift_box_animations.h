#pragma once

#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/core/geometry.h"
#include "engine/motion/animator.h"
#include "engine/motion/transition.h"
#include "engine/render/image.h"
#include "engine/scene/scene_object.h"

namespace quorbit {

class GiftBoxViewController;

// The shuffle of the three boxes: each takes the next one's place, round and round, faster and then slower, until it
// has slowed below tMin. Box 1 decides when a round has come home.
class GiftBoxRotateAnimationController : public Component {
 public:
  enum class PosState { Idle = -1, First = 0, Second = 1, Third = 2, Exit = 3 };

  static void Describe(Type<GiftBoxRotateAnimationController>& type);

  // One frame of the shuffle.
  void Step(float deltaTime);

  // Hooks for the asset's animation events.
  void SetState(int value) { state = static_cast<PosState>(value); }
  void SpinAnimationComplete();
  void BeginMascotMove();
  void DestroyAnimator();

  Handle<SceneObject> box1, box2, box3;
  Vec2 pos1{264, 149}, pos2{-307, 24}, pos3{70, -483};
  PosState state = PosState::Idle;
  float t = 6;  // The share of the way a box goes each second.
  float tMin = 6, tMax = 16, tIncreaseRate = 2.5f, tDecreaseRate = 3;
  float threshold = 15;  // How near to its slot box 1 counts as arrived.
  bool isIncreasing = true;
  bool checkOnce = false;
  std::function<void()> onSpinAnimationCompleted;
  Handle<Transition> mascotMoveTransition;
  Handle<GiftBoxViewController> boxViewController;  // Not read.

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Arrive(PosState next);
};

// A shine that turns behind a box: fast behind the box being opened, slowly while the player chooses.
class BackShineRotationControl : public Component {
 public:
  enum class RotateState { Idle = 0, RotatingFast = 1, RotatingSlow = 2 };
  static constexpr float kFastSpeed = 120;
  static constexpr float kSlowSpeed = 40;

  static void Describe(Type<BackShineRotationControl>& type);

  void SetState(RotateState value);

  Handle<Image> image;
  bool isRotating = true;
  float speed = 20;  // Degrees a second.

 protected:
  void OnUpdate() override;
};

// The clouds that drift across the screen's sky, for as long as they live.
class BGAnimationControl : public Component {
 public:
  static void Describe(Type<BGAnimationControl>& type);

  Handle<SceneObject> rectTransform1, rectTransform2;
  Vec2 anchorPoint0{300, 0}, anchorPoint1{-400, 50}, anchorPoint2{-1950, 140}, anchorPoint3{2580, -140},
      anchorPoint4{1850, -90};

 protected:
  void OnStart() override;
};

// The boxes' sounds, called by animation events, each only while sound effects are on.
class GiftBoxSoundReferences : public Component {
 public:
  static void Describe(Type<GiftBoxSoundReferences>& type);

  void PlaySoundClose();
  void PlaySoundShake();
  // In place of the shake.
  void PlaySoundShakeWin();

  Handle<AudioSource> clipBoxClose, shake, shakewin, open;
};

// On a box's animated part: its landing is heard through the screen's sounds.
class GiftBoxAnimationEventController : public Component {
 public:
  static void Describe(Type<GiftBoxAnimationEventController>& type);

  void ANIMATION_GiftBoxItemClosed();
  void ANIMATION_GiftBoxItemOpen() {}
};

}  // namespace quorbit
