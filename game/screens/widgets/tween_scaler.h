#pragma once

#include "engine/motion/easing.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene_object.h"

namespace quorbit {

// A gentle pulse: from the moment it starts, its object takes `startScale` and grows to `targetScale` over
// `duration`, looping `loopCount` passes in all (-1: for as long as the object lives), there and back by default.
class TweenScaler : public Component {
 public:
  static void Describe(Type<TweenScaler>& type);

  Easing easing{Ease::Linear};
  Vec2 targetScale{1.1f};
  Vec2 startScale{1};
  float duration = 1;
  int loopCount = Tween::kForever;
  LoopType loopType = LoopType::Yoyo;

 protected:
  void OnStart() override;
};

}  // namespace quorbit
