/*
 * Runs the mechanisms that supply the proofs of the who-is-lying levels. Level3158 and Level3002
 * are WhoIsLyingCellManagers themselves and mark their own proofs, while the other three hold a
 * handle to one and call CompleteProof on it. Input arrives through handlers registered by name in
 * Describe, and OnUpdate does what must be watched from frame to frame. Flags such as arrowMoving,
 * isResetting and activeIndex carry the state from a handler to the later frame, tween or delayed
 * call that finishes the work.
 */
#include "game/levels/lying/lying_levels.h"

#include <cmath>
#include <string>

#include "engine/core/clock.h"
#include "engine/input/draggable.h"
#include "engine/motion/tweens.h"
#include "engine/text/localization.h"
#include "game/levels/level_script.h"

namespace quorbit {
namespace {

constexpr int kNoArrow = -1;

}  // namespace

void Level3158CellManager::Describe(Type<Level3158CellManager>& type) {
  type.Base<WhoIsLyingCellManager>()
      .Field("cursorTransform", &Level3158CellManager::cursorTransform)
      .Field("dartTransform", &Level3158CellManager::dartTransform)
      .Field("cursorStart", &Level3158CellManager::cursorStart)
      .Field("cursorEnd", &Level3158CellManager::cursorEnd)
      .Field("arrows", &Level3158CellManager::arrows)
      .Field("options", &Level3158CellManager::options)
      .Field("cursorDirectionRight", &Level3158CellManager::cursorDirectionRight)
      .Field("cursorSpeed", &Level3158CellManager::cursorSpeed)
      .Handler("ThrowToDart", &Level3158CellManager::ThrowToDart)
      .Handler("CheckCorrectAnswer", &Level3158CellManager::CheckCorrectAnswer);
}

void Level3158CellManager::OnStart() {
  WhoIsLyingCellManager::OnStart();
  // Until an arrow has landed every option is a wrong answer, which asks for the proof while none is thrown.
  SetVerdicts(kNoArrow);
}

void Level3158CellManager::SetVerdicts(int right) {
  // The old verdicts must go first, or one tap would also run those of earlier throws. On the
  // first call verdicts is empty, so the loop stops at the shorter of the two lists.
  for (std::size_t i = 0; i < verdicts.size() && i < options.size(); ++i) {
    if (options[i]) options[i]->onTap.Unsubscribe(verdicts[i]);
  }
  // A missing option keeps an empty entry, so that index i means the same option in both lists.
  verdicts.assign(options.size(), Subscription{});
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (!options[i]) continue;
    // With three options and right at 1, option 1 gets CorrectAnswer and options 0 and 2 get
    // WrongAnswer. With -1 no index matches, so all of them get WrongAnswer.
    const bool isRight = static_cast<int>(i) == right;
    verdicts[i] = options[i]->onTap.Subscribe(this, [this, isRight] { isRight ? CorrectAnswer() : WrongAnswer(); });
  }
}

void Level3158CellManager::OnUpdate() {
  // The cursor stands still from a throw until CheckCorrectAnswer clears the flag.
  if (arrowMoving || !cursorTransform) return;
  float& x = cursorTransform->position.x;
  // The speed is per second: at 1000, a frame of 0.02 seconds moves the cursor by 20.
  x += (cursorDirectionRight ? cursorSpeed : -cursorSpeed) * The<Clock>().DeltaTime();
  // Only the direction changes here and x is not clamped, so the cursor may pass an end by part of
  // a frame's step. With an end at 300, a step of 20 from 295 reaches 315, and the next frame goes
  // back to 295.
  if (x >= cursorEnd) cursorDirectionRight = false;
  if (x <= cursorStart) cursorDirectionRight = true;
}

void Level3158CellManager::ThrowToDart(int index) {
  // Everything the flight needs is tested before arrowMoving is set, because only the end of a
  // flight clears it and the cursor would otherwise stay stopped.
  if (!Addresses(arrows, index) || !arrows[index] || !cursorTransform || !dartTransform) return;
  arrowMoving = true;
  SceneObject& arrow = *arrows[index];
  // The target is fixed at the moment of the throw: the cursor's x at the height of the dart.
  MoveTo(arrow, {cursorTransform->position.x, dartTransform->position.y}, kFlightTime)
      .SetEase(Ease::InOutSine)
      .OnComplete([this] { CheckCorrectAnswer(); });
  // The proof is marked as the arrow leaves, while the verdicts change only when it lands.
  CompleteProof(index);
}

void Level3158CellManager::CheckCorrectAnswer() {
  arrowMoving = false;
  if (!dartTransform) return;
  const float dart = dartTransform->position.x;
  closest = kNoArrow;
  for (std::size_t i = 0; i < arrows.size(); ++i) {
    // Only the horizontal distance counts. A missing arrow is infinitely far away, so any arrow
    // that is present beats it.
    const float offset = arrows[i] ? std::abs(arrows[i]->position.x - dart) : INFINITY;
    // New distances go in front of the old ones, so offsets[closest] is always one from this pass.
    // With [40, 15] stored and 10 and 30 measured, the list becomes [10, 40, 15], then [10, 30,
    // 40, 15], and is cut to [10, 30].
    offsets.insert(offsets.begin() + static_cast<std::ptrdiff_t>(i), offset);
    if (closest == kNoArrow || offset < offsets[closest]) closest = static_cast<int>(i);
  }
  // Only the newest distances are ever read; the older ones would pile up with every throw.
  offsets.resize(arrows.size());
  SetVerdicts(closest);
}

void Level3002CellManager::Describe(Type<Level3002CellManager>& type) {
  type.Base<WhoIsLyingCellManager>()
      .Field("stepToAnimation", &Level3002CellManager::stepToAnimation)
      .Field("vampireTransition", &Level3002CellManager::vampireTransition)
      .Handler("Correct", &Level3002CellManager::Correct);
}

void Level3002CellManager::OnUpdate() {
  // The count is polled, so it does not matter which call raised it. With stepToAnimation at 3,
  // the reveal comes in the first update that finds 3 or more, and the flag keeps it from
  // repeating.
  if (isVampireTransitionPlayed || stepSize < stepToAnimation) return;
  isVampireTransitionPlayed = true;
  CompleteProof(0);
  PlaySetOf(vampireTransition);
}

// Before the reveal the tap goes through CorrectAnswer and its test for proofs; afterwards it
// reports the win directly, whatever other proofs are still unmarked.
void Level3002CellManager::Correct() { isVampireTransitionPlayed ? ReportSuccess() : CorrectAnswer(); }

void Level3210CellManager::Describe(Type<Level3210CellManager>& type) {
  type.Field("lockSphere", &Level3210CellManager::lockSphere)
      .Field("lockText", &Level3210CellManager::lockText)
      .Field("controlPass", &Level3210CellManager::controlPass)
      .Field("message", &Level3210CellManager::message)
      .Field("lyingCellManager", &Level3210CellManager::lyingCellManager)
      .Field("finalTransitions", &Level3210CellManager::finalTransitions)
      .Handler("NumberButtonClick", &Level3210CellManager::NumberButtonClick)
      .Handler("PasswordReset", &Level3210CellManager::PasswordReset);
}

void Level3210CellManager::NumberButtonClick(int numb) {
  // A digit pressed while a wrong code is still showing would be wiped by the reset, so it is not taken.
  if (isComplete || isResetting || textIndex >= kDigits) return;
  // The digit takes the place of the sphere at the same index. A missing sphere or text does not
  // hold up the count.
  if (Addresses(lockSphere, textIndex) && lockSphere[textIndex]) lockSphere[textIndex]->SetEnabled(false);
  if (Addresses(lockText, textIndex) && lockText[textIndex]) lockText[textIndex]->SetText(std::to_string(numb));
  // The first three digits leave textIndex at 1, 2 and 3 and return; the fourth makes it 4 and is
  // judged.
  if (++textIndex < kDigits) return;

  if (IsCodeRight()) {
    if (message) message->SetText(The<Localization>().Translate("KeypadSuccess", kSuccessText));
    if (lyingCellManager) lyingCellManager->CompleteProof(0);
    isComplete = true;
    PlaySetOf(finalTransitions);
    return;
  }
  if (message) message->SetText(The<Localization>().Translate("KeypadWrong", kWrongText));
  if (lyingCellManager) lyingCellManager->Failure();
  // The index goes back at once but the wrong digits stay visible until PasswordReset, so
  // isResetting has to block input in between.
  textIndex = 0;
  isResetting = true;
  // The call is made by name, so this string must match the handler registered in Describe.
  Invoke("PasswordReset", kResetDelay);
}

bool Level3210CellManager::IsCodeRight() const {
  // The loop reads four places of both lists, so a shorter list counts as a wrong code instead of
  // being read past its end.
  if (lockText.size() < kDigits || controlPass.size() < kDigits) return false;
  for (int i = 0; i < kDigits; ++i) {
    // The code is compared as the text shown, place by place, so a leading zero matters: 0, 4, 2,
    // 7 is not matched by 4, 2, 7, 0.
    if (!lockText[i] || lockText[i]->text != std::to_string(controlPass[i])) return false;
  }
  return true;
}

void Level3210CellManager::PasswordReset() {
  for (const Handle<Text>& text : lockText) {
    if (text) text->SetText({});
  }
  for (const Handle<Image>& sphere : lockSphere) {
    if (sphere) sphere->SetEnabled(true);
  }
  // Input opens again only after the texts and spheres are restored.
  isResetting = false;
}

void Level129CellManager::Describe(Type<Level129CellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("whoIsLyingCellManager", &Level129CellManager::whoIsLyingCellManager)
      .Field("light_1", &Level129CellManager::light_1)
      .Field("light_2", &Level129CellManager::light_2)
      .Field("water", &Level129CellManager::water)
      .Field("finalTransition", &Level129CellManager::finalTransition)
      .Field("openSwitch", &Level129CellManager::openSwitch)
      .Field("closeSwitch", &Level129CellManager::closeSwitch)
      .Handler("ButtonOnClick", &Level129CellManager::ButtonOnClick)
      .Handler("OpenLights", &Level129CellManager::OpenLights)
      .Handler("OpenWater", &Level129CellManager::OpenWater);
}

void Level129CellManager::Fade(const Handle<Image>& image, bool isOn) const {
  if (image) FadeTo(*image, isOn ? 1.0f : 0.0f, kFadeTime);
}

void Level129CellManager::OpenLights(bool isOn) {
  Fade(light_1, isOn);
  Fade(light_2, isOn);
}

void Level129CellManager::OpenWater(bool isOn) { Fade(water, isOn); }

void Level129CellManager::ButtonOnClick(int index) {
  if (index < 0 || index >= kSwitches) return;
  // Gives 1 for 0 and 0 for 1.
  const int other = (index + 1) % kSwitches;
  // The roles are settled by the first valid press and stay fixed, since an index out of range has
  // already returned.
  if (std::exchange(isFirstTick, false)) lightIndex = index;
  // Stores the flipped state and keeps the old one for the branch below.
  const bool wasOn = std::exchange(isClicked[index], !isClicked[index]);
  const auto play = [](const std::vector<Handle<Transition>>& switches, int which) {
    if (Addresses(switches, which)) PlaySetOf(switches[which]);
  };

  // If switch 1 is pressed first, it becomes the light: the lights fade in, and switch 0 plays its
  // closing. Pressing 0 then fades the lights out and the water in, and clears isClicked[1].
  // Pressing 0 again only fades the water out.
  if (wasOn) {
    index == lightIndex ? OpenLights(false) : OpenWater(false);
    play(closeSwitch, index);
  } else {
    OpenLights(index == lightIndex);
    OpenWater(index != lightIndex);
    play(openSwitch, index);
    play(closeSwitch, other);
    isClicked[other] = false;
  }
  // The exchange runs only for the water switch, so presses of the light switch do not use up the
  // single final transition.
  if (index != lightIndex && !std::exchange(found, true)) StartTask(C_Final());
  if (whoIsLyingCellManager) whoIsLyingCellManager->CompleteProof(index);
}

Task Level129CellManager::C_Final() {
  // Waits as long as the fades started by the same press.
  co_await Seconds(kFadeTime);
  PlaySetOf(finalTransition);
}

void Level152CellManager::Item::Describe(Type<Item>& type) {
  type.Field("collider", &Item::collider)
      .Field("rectTransform", &Item::rectTransform)
      .Field("image", &Item::image)
      .Field("target", &Item::target)
      .Field("defaultPos", &Item::defaultPos)
      .Field("targetPos", &Item::targetPos)
      .Field("finalTransitions", &Item::finalTransitions);
}

void Level152CellManager::Describe(Type<Level152CellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("items", &Level152CellManager::items)
      .Field("optionControls", &Level152CellManager::optionControls)
      .Field("leftMan", &Level152CellManager::leftMan)
      .Field("rightMan", &Level152CellManager::rightMan)
      .Field("activeIndex", &Level152CellManager::activeIndex)
      .Handler("OnEndDrag", &Level152CellManager::OnEndDrag);
}

void Level152CellManager::OnEndDrag(int index) {
  // Only the first two items have a place; another index, or an item already placed, leaves none waiting.
  const bool waits = index >= 0 && index < kNone && Addresses(items, index) && items[index].collider &&
                     items[index].collider->IsEnabled();
  activeIndex = waits ? index : kNone;
}

void Level152CellManager::OnUpdate() {
  // kNone is 2, one past the last item that can wait, so the same bound rejects it.
  if (activeIndex < 0 || activeIndex >= kNone || !Addresses(items, activeIndex)) return;
  Item& item = items[activeIndex];
  const Handle<BoxCollider>& owner = item.target == Target::LeftMan ? leftMan : rightMan;
  // Place uses the collider without testing it, so it may be called only after this check.
  if (item.collider && owner && item.collider->BoundsTouch(*owner)) Place(item, activeIndex);
}

void Level152CellManager::Place(Item& item, int index) {
  if (item.rectTransform) {
    MoveTo(*item.rectTransform, item.targetPos, kPlaceTime);
    // With its drag disabled, the item cannot be pulled away from its place again.
    if (Draggable* drag = item.rectTransform->Find<Draggable>()) drag->SetEnabled(false);
  }
  if (item.image) FadeTo(*item.image, 0, kPlaceTime);
  // A disabled collider is also the mark of a placed item, which OnEndDrag reads to refuse it.
  item.collider->SetEnabled(false);
  PlaySetOf(item.finalTransitions);
  if (item.target == Target::LeftMan && optionControls) optionControls->CompleteProof(index);
  // Without this the next update would take up the same item again.
  activeIndex = kNone;
}

}  // namespace quorbit
