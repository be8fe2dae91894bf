/*
 * Sets the owner's scale and starts one tween from the component's fields, which are read in
 * OnStart and nowhere else.
 */
#include "game/screens/widgets/tween_scaler.h"

#include "engine/motion/tweens.h"

namespace quorbit {

void TweenScaler::Describe(Type<TweenScaler>& type) {
  type.Field("easing", &TweenScaler::easing)
      .Field("targetScale", &TweenScaler::targetScale)
      .Field("startScale", &TweenScaler::startScale)
      .Field("duration", &TweenScaler::duration)
      .Field("loopCount", &TweenScaler::loopCount)
      .Field("loopType", &TweenScaler::loopType);
}

void TweenScaler::OnStart() {
  // Set before the tween is made, since ScaleTo is given only the target.
  Owner().scale = startScale;
  ScaleTo(Owner(), targetScale, duration).SetEase(easing).SetLoops(loopCount, loopType);
}

}  // namespace quorbit
