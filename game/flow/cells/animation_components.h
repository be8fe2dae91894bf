#pragma once

#include <vector>

#include "engine/motion/transition.h"
#include "engine/motion/tween.h"
#include "engine/render/image.h"

namespace quorbit {

// How a Rotator's loops follow each other: each from the start again, there and back, or each going on from where
// the last one ended.
enum class RotatorLoop { Restart, Yoyo, Incremental };
// How a turn is taken: the shortest way to where it ends, or the whole way round however far that is.
enum class RotateMode { Fast, FastBeyond360 };

// Turns its object on and on from the start: by EulerAngles (only the turn in the screen's plane counts) in
// `duration` seconds, evenly, `loops` times or for ever at -1. In `rotateMode` FastBeyond360, the default, the turn is
// not wrapped at 360 degrees; in Fast it takes the shortest way. The angles are written [x, y, z].
class Rotator : public Component {
 public:
  static void Describe(Type<Rotator>& type);
  void CheckContent() const override;

 protected:
  void OnStart() override;

 private:
  std::vector<float> EulerAngles{0, 0, 0};
  int loops = Tween::kForever;
  float duration = 1;
  RotatorLoop loopType = RotatorLoop::Incremental;
  RotateMode rotateMode = RotateMode::FastBeyond360;
};

// Plays one of its sound transitions when an animation asks for it by index.
class SFXAnimation : public Component {
 public:
  static void Describe(Type<SFXAnimation>& type);

  // An index outside the list plays nothing.
  void SFXPlay(int index);

 private:
  std::vector<Handle<Transition>> sfx;
};

// Fills two images one after the other whenever it is enabled: the mark that a level was solved or failed.
class SuccessAndFailureAnimationSequence : public Component {
 public:
  static void Describe(Type<SuccessAndFailureAnimationSequence>& type);

 protected:
  void OnEnable() override;

 private:
  static constexpr float kFillTime = 0.1f;

  Handle<Image> image1;
  Handle<Image> image2;
  Sequence filling;
};

}  // namespace quorbit
