/*
 * Collects posted events in a queue and, once a frame in the input phase, hands them on in order
 * to the fingers, the motion sensors, the focused text field or the key handling here. A press of
 * the back key goes to the focused field first, then to the latest living capture, and to the game
 * only if there is neither.
 */
#include "engine/input/input.h"

#include "engine/input/fingers.h"
#include "engine/input/motion_sensors.h"
#include "engine/ui/text_field.h"

namespace quorbit {
namespace {

// Joins lambdas into one callable, from which std::visit picks by event type. A new alternative in
// InputEvent will not compile until it has a case.
template <class... Cases>
struct Overloaded : Cases... {
  using Cases::operator()...;
};

template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

}  // namespace

Input::Input() { Runtime::Current().On(Phase::Input).Subscribe(this, &Input::Consume); }

void Input::Consume() {
  Fingers& fingers = The<Fingers>();
  MotionSensors& sensors = The<MotionSensors>();
  const Overloaded apply{
      [&](const TouchEvent& event) { fingers.Apply(event); },
      [&](const PinchEvent& event) { fingers.Apply(event); },
      [&](const KeyEvent& event) { Apply(event); },
      [&](const AccelerationEvent& event) { sensors.Apply(event); },
      [&](const RotationEvent& event) { sensors.rotationRate = event.rate; },
      [](const TypingEvent& event) {
        const auto field = The<TextFocus>().Field();
        if (field) event.composing ? field->Compose(event.text) : field->Insert(event.text);
      },
  };

  // Cleared before the queue is read, so a press found below stays visible until the next frame's
  // pass.
  backPressedNow = false;
  // Must come before the events, since it clears the changes of the last frame that HasChanged
  // looks for.
  fingers.BeginFrame();
  while (!queue.empty()) {
    // However slow the frames, the game gets to see a finger where it was before it lifts.
    const auto* touch = std::get_if<TouchEvent>(&queue.front());
    // If a landing and its lift arrive together, the landing is applied now and the lift waits for
    // the next frame. All that is queued behind it waits as well, which keeps the order.
    if (touch && touch->step == TouchEvent::Step::Up && fingers.HasChanged(touch->finger)) break;
    // Taken off the queue first, so a handler can post more events while this one is being
    // handled.
    const InputEvent event = std::move(queue.front());
    queue.pop_front();
    std::visit(apply, event);
  }
  fingers.EndFrame();
  sensors.Advance(The<Clock>().RealDeltaTime());
}

void Input::Apply(const KeyEvent& event) {
  using enum KeyEvent::Key;
  const auto field = The<TextFocus>().Field();
  if (!event.down) {
    // Done whether or not a field has the focus, as it may have gained it since the press.
    if (event.key == Back) backHeld = false;
  } else if (field) {
    if (event.key == Erase) field->EraseLast();
    if (event.key == Enter) field->Submit();
    // As on a phone, where it puts the keyboard away.
    if (event.key == Back) field->Blur();
  } else if (event.key == Back) {
    PressBack();
  }
}

void Input::CaptureBack(Component& owner, std::function<void()> onBack) {
  std::erase_if(backCaptures, [](const BackCapture& capture) { return !capture.owner; });
  backCaptures.push_back({&owner, std::move(onBack)});
}

// Dead captures are dropped from the end until a living one, or none, is left to take the key.
void Input::PressBack() {
  while (!backCaptures.empty() && !backCaptures.back().owner) backCaptures.pop_back();
  if (backCaptures.empty()) {
    // Set only here, so a press that a field or a capture takes never shows in WasBackPressed or
    // IsBackHeld.
    backHeld = backPressedNow = true;
    backPressed.Raise();
  } else if (const auto onBack = backCaptures.back().onBack) {
    // This calls a copy, because the callback may add a capture and so move the stored ones. A
    // capture without a callback just swallows the key.
    Guard("the back key", onBack);
  }
}

}  // namespace quorbit
