/*
 * Moves the parts of the gift-box screen: the shuffle of the three boxes, the shine, the clouds
 * and the sounds. The shuffle is a small state machine. A handler call to SetState takes it out of
 * Idle, OnUpdate hands each frame's time to Step, Step eases the boxes towards their next slots,
 * and Arrive picks the next slot and speed until the state is Exit and onSpinAnimationCompleted is
 * raised. The panel type in GiftBoxManager's configuration can hold the whole shuffle still.
 * OnStart takes the slots from where the boxes stand, so it has to come before the first step.
 */
#include "game/features/giftbox/gift_box_animations.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/motion/tweens.h"
#include "game/features/giftbox/gift_box_manager.h"
#include "game/features/giftbox/gift_box_view_controller.h"
#include "game/startup/settings.h"

namespace quorbit {
namespace {

// The screen's looks that change how the boxes behave.
constexpr int kStillBoxes = 1;
constexpr int kBoxesAtOnce = 3;

// Gives 0 when no configuration was loaded, which matches neither special look, so the boxes then
// shuffle normally. The value is read afresh at each call and not cached.
int PanelType() {
  const Handle<GiftBoxConfig>& config = GiftBoxManager::Instance().Config;
  return config ? config->GiftBoxPanelType : 0;
}

Animator* AnimatorOf(const Handle<SceneObject>& box) { return box ? box->Find<Animator>() : nullptr; }

// A share of the way from where the box stands to its target.
void Approach(const Handle<SceneObject>& box, Vec2 target, float share) {
  // The share is of the distance still left, so a box slows as it nears its slot: with 100 units
  // to go and a share of 0.12 it moves 12, then 10.56. A share of 1 puts it on the target.
  if (box) box->position += (target - box->position) * share;
}

}  // namespace

// --- The shuffle ---

void GiftBoxRotateAnimationController::Describe(Type<GiftBoxRotateAnimationController>& type) {
  // The handler strings are what the asset's animation events call, so renaming one here means
  // changing the assets with it. The running state, isIncreasing and checkOnce are not registered
  // and start from the values in the class.
  type.Field("box1", &GiftBoxRotateAnimationController::box1)
      .Field("box2", &GiftBoxRotateAnimationController::box2)
      .Field("box3", &GiftBoxRotateAnimationController::box3)
      .Field("pos1", &GiftBoxRotateAnimationController::pos1)
      .Field("pos2", &GiftBoxRotateAnimationController::pos2)
      .Field("pos3", &GiftBoxRotateAnimationController::pos3)
      .Field("t", &GiftBoxRotateAnimationController::t)
      .Field("tMin", &GiftBoxRotateAnimationController::tMin)
      .Field("tMax", &GiftBoxRotateAnimationController::tMax)
      .Field("tIncreaseRate", &GiftBoxRotateAnimationController::tIncreaseRate)
      .Field("tDecreaseRate", &GiftBoxRotateAnimationController::tDecreaseRate)
      .Field("threshold", &GiftBoxRotateAnimationController::threshold)
      .Field("mascotMoveTransition", &GiftBoxRotateAnimationController::mascotMoveTransition)
      .Field("boxViewController", &GiftBoxRotateAnimationController::boxViewController)
      .Handler("SetState", &GiftBoxRotateAnimationController::SetState)
      .Handler("SpinAnimationComplete", &GiftBoxRotateAnimationController::SpinAnimationComplete)
      .Handler("BeginMascotMove", &GiftBoxRotateAnimationController::BeginMascotMove)
      .Handler("DestroyAnimator", &GiftBoxRotateAnimationController::DestroyAnimator);
}

void GiftBoxRotateAnimationController::OnCreate() {
  const int panelType = PanelType();
  for (const Handle<SceneObject>* box : {&box1, &box2, &box3}) {
    Animator* animator = AnimatorOf(*box);
    if (!animator) continue;
    if (panelType == kStillBoxes) animator->SetBool("invisible", true);
    if (panelType == kBoxesAtOnce) animator->speed = 1;
  }
}

void GiftBoxRotateAnimationController::OnStart() {
  // The layout's own positions replace the default slots. A box that is not set leaves its default
  // slot in place, and the other boxes still travel to it.
  if (box1) pos1 = box1->position;
  if (box2) pos2 = box2->position;
  if (box3) pos3 = box3->position;
  checkOnce = false;
}

void GiftBoxRotateAnimationController::OnUpdate() {
  if (state == PosState::Idle || PanelType() == kStillBoxes) return;
  Step(The<Clock>().DeltaTime());
}

void GiftBoxRotateAnimationController::Step(float deltaTime) {
  // The clamp keeps a long frame from throwing a box past its slot. At t = 6 a frame of 0.02 s
  // gives 0.12, while at t = 16 a frame of 0.2 s would give 3.2 and is cut to 1.
  const float share = std::clamp(t * deltaTime, 0.0f, 1.0f);
  const auto move = [&](Vec2 to1, Vec2 to2, Vec2 to3, PosState next) {
    Approach(box1, to1, share);
    Approach(box2, to2, share);
    Approach(box3, to3, share);
    // Easing only creeps up on the slot, so being within the threshold counts as arrival. Boxes 2
    // and 3 are not tested: they move by the same share and may stand a little short when the
    // targets change.
    if (box1 && glm::distance(box1->position, to1) < threshold) Arrive(next);
  };
  switch (state) {
    // Box 1 visits slots 2, 3 and 1 in turn while the others keep one and two slots ahead of it,
    // so no two boxes share a target.
    case PosState::First: return move(pos2, pos3, pos1, PosState::Second);
    case PosState::Second: return move(pos3, pos1, pos2, PosState::Third);
    case PosState::Third: return move(pos1, pos2, pos3, PosState::First);
    case PosState::Exit:
      // Exit is reached on every later frame too, and checkOnce lets the completion out only on
      // the first. If an animation event has already called SpinAnimationComplete, Exit adds no
      // second call.
      if (!checkOnce) SpinAnimationComplete();
      return;
    case PosState::Idle: return;
  }
}

void GiftBoxRotateAnimationController::Arrive(PosState next) {
  state = next;
  if (isIncreasing) {
    t += tIncreaseRate;
  } else {
    t -= tDecreaseRate;
    // This has to follow the assignment of the next state, since it overrides it.
    if (t < tMin) state = PosState::Exit;
  }
  if (t > tMax) isIncreasing = false;
}

void GiftBoxRotateAnimationController::SpinAnimationComplete() {
  // Set before the callback runs, so that a callback which leads back into Step does not raise the
  // completion again.
  checkOnce = true;
  if (onSpinAnimationCompleted) onSpinAnimationCompleted();
}

void GiftBoxRotateAnimationController::BeginMascotMove() {
  if (mascotMoveTransition) mascotMoveTransition->Play();
}

void GiftBoxRotateAnimationController::DestroyAnimator() {
  if (Animator* animator = Owner().Find<Animator>()) animator->Destroy();
}

// --- The shines ---

void BackShineRotationControl::Describe(Type<BackShineRotationControl>& type) {
  type.Field("image", &BackShineRotationControl::image).Field("speed", &BackShineRotationControl::speed);
}

// Idle empties the image's fill and leaves the speed alone. The other two states replace any speed
// set in the asset: a full turn takes 3 seconds at 120 and 9 seconds at 40.
void BackShineRotationControl::SetState(RotateState value) {
  isRotating = value != RotateState::Idle;
  if (image) image->SetFillAmount(isRotating ? 1.0f : 0.0f);
  if (value == RotateState::RotatingFast) speed = kFastSpeed;
  if (value == RotateState::RotatingSlow) speed = kSlowSpeed;
}

void BackShineRotationControl::OnUpdate() {
  if (isRotating) Owner().rotation += speed * The<Clock>().DeltaTime();
}

// --- The sky ---

void BGAnimationControl::Describe(Type<BGAnimationControl>& type) {
  type.Field("rectTransform1", &BGAnimationControl::rectTransform1)
      .Field("rectTransform2", &BGAnimationControl::rectTransform2)
      .Field("anchorPoint0", &BGAnimationControl::anchorPoint0)
      .Field("anchorPoint1", &BGAnimationControl::anchorPoint1)
      .Field("anchorPoint2", &BGAnimationControl::anchorPoint2)
      .Field("anchorPoint3", &BGAnimationControl::anchorPoint3)
      .Field("anchorPoint4", &BGAnimationControl::anchorPoint4);
}

void BGAnimationControl::OnStart() {
  constexpr float kLeg = 5;
  // Each sequence belongs to its cloud and ends with it; the jump of 0 s takes the first cloud round the back.
  const auto drift = [](const Handle<SceneObject>& cloud, std::initializer_list<std::pair<Vec2, float>> legs) {
    if (!cloud) return;
    const Sequence sequence(*cloud);
    for (const auto& [point, seconds] : legs) sequence.Append(MoveTo(*cloud, point, seconds));
    sequence.SetLoops(-1, LoopType::Restart);
  };
  // Both lists add up to 20 seconds, so the clouds keep their distance in time from loop to loop.
  // At 10 seconds the first cloud jumps to anchorPoint3 just as the second reaches anchorPoint0.
  drift(rectTransform1,
        {{anchorPoint1, kLeg}, {anchorPoint2, kLeg}, {anchorPoint3, 0}, {anchorPoint4, kLeg}, {anchorPoint0, kLeg}});
  drift(rectTransform2, {{anchorPoint4, kLeg}, {anchorPoint0, kLeg}, {anchorPoint1, kLeg}, {anchorPoint2, kLeg}});
}

// --- Sounds ---

void GiftBoxSoundReferences::Describe(Type<GiftBoxSoundReferences>& type) {
  type.Field("clipBoxClose", &GiftBoxSoundReferences::clipBoxClose)
      .Field("shake", &GiftBoxSoundReferences::shake)
      .Field("shakewin", &GiftBoxSoundReferences::shakewin)
      .Field("open", &GiftBoxSoundReferences::open)
      .Handler("PlaySoundClose", &GiftBoxSoundReferences::PlaySoundClose)
      .Handler("PlaySoundShake", &GiftBoxSoundReferences::PlaySoundShake)
      .Handler("PlaySoundShakeWin", &GiftBoxSoundReferences::PlaySoundShakeWin);
}

void GiftBoxSoundReferences::PlaySoundClose() {
  if (Settings::SoundFX() && clipBoxClose) clipBoxClose->Play();
}

void GiftBoxSoundReferences::PlaySoundShake() {
  if (Settings::SoundFX() && shake) shake->Play();
}

void GiftBoxSoundReferences::PlaySoundShakeWin() {
  if (!Settings::SoundFX()) return;
  // The shake is stopped first, or the two sounds would play over each other.
  if (shake) shake->Stop();
  if (shakewin) shakewin->Play();
}

void GiftBoxAnimationEventController::Describe(Type<GiftBoxAnimationEventController>& type) {
  type.Handler("ANIMATION_GiftBoxItemClosed", &GiftBoxAnimationEventController::ANIMATION_GiftBoxItemClosed)
      .Handler("ANIMATION_GiftBoxItemOpen", &GiftBoxAnimationEventController::ANIMATION_GiftBoxItemOpen);
}

void GiftBoxAnimationEventController::ANIMATION_GiftBoxItemClosed() {
  // The sounds are looked for up the hierarchy because they belong to the screen and not to the
  // box. Without them the landing is silent.
  if (GiftBoxSoundReferences* sounds = Owner().FindInParents<GiftBoxSoundReferences>()) sounds->PlaySoundClose();
}

}  // namespace quorbit
