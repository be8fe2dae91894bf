/*
 * Three small components that move, sound or fill things on a screen. Rotator builds one looping
 * tween at the start and leaves it to run, SFXAnimation plays a listed sound on request, and
 * SuccessAndFailureAnimationSequence vibrates and restarts its fill on each enabling.
 */
#include "game/flow/cells/animation_components.h"

#include <cmath>

#include "engine/core/error.h"
#include "engine/motion/tweens.h"
#include "game/screens/vibration/vibration.h"

namespace quorbit {

void Rotator::Describe(Type<Rotator>& type) {
  type.Field("EulerAngles", &Rotator::EulerAngles)
      .Field("loops", &Rotator::loops)
      .Field("duration", &Rotator::duration)
      .Field("loopType", &Rotator::loopType)
      .Field("rotateMode", &Rotator::rotateMode);
}

void Rotator::CheckContent() const {
  if (EulerAngles.size() != 3) throw Error("EulerAngles takes three angles, [x, y, z]");
}

void Rotator::OnStart() {
  SceneObject& object = Owner();
  const float whole = EulerAngles.at(2);
  // The remainder lies between -180 and 180: 270 becomes -90, 450 becomes 90, and a full 360
  // becomes no turn.
  const float turn = rotateMode == RotateMode::Fast ? std::remainder(whole, 360.0f) : whole;
  // Where the current loop began. An incremental loop begins where the last one ended.
  const auto start = std::make_shared<float>(0);
  const auto begin = [start, &object] { *start = object.rotation; };
  const auto apply = [start, turn, &object](float fraction) { object.rotation = *start + turn * fraction; };
  const Tween tween(*this, duration, apply, begin);
  tween.SetEase(Ease::Linear);
  if (loopType == RotatorLoop::Incremental) {
    // Moving the start on keeps the object from jumping back between loops: with a turn of 90 from
    // 10, the first loop ends at 100 and the next runs from 100 to 190.
    tween.SetLoops(loops).OnStepComplete([start, turn] { *start += turn; });
  } else {
    tween.SetLoops(loops, loopType == RotatorLoop::Yoyo ? LoopType::Yoyo : LoopType::Restart);
  }
}

void SFXAnimation::Describe(Type<SFXAnimation>& type) {
  type.Field("sfx", &SFXAnimation::sfx).Handler("SFXPlay", &SFXAnimation::SFXPlay);
}

void SFXAnimation::SFXPlay(int index) {
  if (index < 0 || index >= static_cast<int>(sfx.size()) || !sfx[index]) return;
  sfx[index]->Play();
}

void SuccessAndFailureAnimationSequence::Describe(Type<SuccessAndFailureAnimationSequence>& type) {
  type.Field("image1", &SuccessAndFailureAnimationSequence::image1)
      .Field("image2", &SuccessAndFailureAnimationSequence::image2);
}

void SuccessAndFailureAnimationSequence::OnEnable() {
  Vibration::Vibrate(VibrationTypes::ImpactMedium);
  // A fill still running from an earlier enabling would otherwise drive the same images as the new
  // one.
  filling.Kill();
  filling = Sequence(*this);
  for (const Handle<Image>& image : {image1, image2}) {
    // A missing image takes no time in the sequence, so the other one fills alone.
    if (image) filling.Append(TweenTo(*image, image->fillAmount, 1.0f, kFillTime));
  }
}

}  // namespace quorbit
