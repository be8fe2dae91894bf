/*
 * Keeps a record for each finger on the screen and turns touch events into gestures. In each frame
 * BeginFrame drops the records that lifted and ages the rest, Apply lands, moves or lifts fingers,
 * and EndFrame raises updates and holds and looks for a pinch. Taps and swipes are judged in Lift,
 * when a finger leaves. Gestures of several fingers rest on swipes, touched and several, which
 * start afresh when a finger lands on an untouched screen.
 */
#include "engine/input/fingers.h"

#include <algorithm>

#include "engine/ui/pointer_router.h"

namespace quorbit {
namespace {

// Fingers that move side by side keep their distance only up to rounding.
constexpr float kLeastPinch = 0.05f;

}  // namespace

// An object may be gone since the fingers landed, so an empty handle counts as no match.
bool Pinch::IsOn(const SceneObject& object) const {
  return std::ranges::any_of(touched, [&](const auto& under) { return under && under->IsWithin(object); });
}

std::vector<Finger*> Fingers::All() const {
  std::vector<Finger*> all;
  for (const auto& finger : fingers) all.push_back(finger.get());
  return all;
}

std::vector<Finger*> Fingers::Touching() const {
  auto touching = All();
  std::erase_if(touching, [](const Finger* finger) { return finger->up; });
  return touching;
}

// Skips lifted fingers, which stay in the list until the next BeginFrame, so an index that lands
// again in the same frame finds its new touch.
Finger* Fingers::Find(int index) const {
  const auto found = std::ranges::find_if(fingers, [&](const auto& f) { return f->index == index && !f->up; });
  return found == fingers.end() ? nullptr : found->get();
}

// Input::Consume asks this to decide whether a lift must wait for the next frame.
bool Fingers::HasChanged(int index) const {
  const Finger* finger = Find(index);
  return finger && (finger->down || finger->Delta() != Vec2(0));
}

void Fingers::BeginFrame() {
  // This destroys the fingers that lifted in the last frame, so a plain pointer to one must not be
  // kept across frames.
  std::erase_if(fingers, [](const auto& finger) { return finger->up; });
  for (const auto& finger : fingers) {
    finger->down = false;
    finger->lastPosition = finger->position;
    // The two ages bracket the frame, so a hold is reported once: going from 0.59 to 0.61 passes
    // 0.6, and the next frame starts beyond it.
    finger->lastAge = finger->age;
    finger->age += The<Clock>().RealDeltaTime();
  }
}

void Fingers::Apply(const TouchEvent& event) {
  using enum TouchEvent::Step;
  Finger* finger = Find(event.finger);
  if (event.step == Down) {
    // A second landing without a lift between ends the old touch as cancelled, so it makes neither
    // a tap nor a swipe.
    if (finger) Lift(*finger, true);
    return Land(event);
  }
  if (!finger) return;
  // A lift may bring a new position, which has to be taken in before Lift measures the swipe. A
  // cancelled finger stays where it was.
  if (event.step != Cancel && event.position != finger->position) {
    finger->position = event.position;
    // Once set it stays set: a finger that goes 120 units out and comes back to its start is no
    // longer a tap.
    finger->strayed |= glm::length(finger->SwipeDelta()) >= kSwipeDistance;
    The<PointerRouter>().Move(finger->index, finger->position);
  }
  if (event.step != Move) Lift(*finger, event.step == Cancel);
}

// No finger record is involved here, so the object under the center is all that was touched.
void Fingers::Apply(const PinchEvent& event) { pinched.Raise({event.factor, event.center, {ObjectAt(event.center)}}); }

void Fingers::EndFrame() {
  for (Finger* finger : Touching()) {
    updated.Raise(*finger);
    if (finger->HasJustHeld(kHoldTime)) held.Raise(*finger);
  }
  DetectPinch();
}

void Fingers::Land(const TouchEvent& event) {
  // Taken before the new finger joins the list, so it is empty for the first one to land.
  const auto others = Touching();
  several = !others.empty();
  if (several) {
    // The point midway to the oldest finger counts as touched too, so two fingers at either side
    // of a small object can pinch it. For (100, 200) and (300, 200) that is (200, 200).
    touched.push_back(ObjectAt((others.front()->position + event.position) / 2.0f));
  } else {
    swipes.clear();
    touched.clear();
  }

  Finger& finger = *fingers.emplace_back(std::make_unique<Finger>());
  finger.index = event.finger;
  finger.startPosition = finger.lastPosition = finger.position = event.position;
  // Set before the event is raised, because listeners use it to tell whether the finger started on
  // their object.
  finger.pressed = touched.emplace_back(ObjectAt(event.position));
  down.Raise(finger);
  The<PointerRouter>().Press(finger.index, finger.position);
}

// Settles the finger's whole result before raising anything, so a listener to any of the events
// can read it.
void Fingers::Lift(Finger& finger, bool cancelled) {
  const bool brief = !cancelled && finger.age <= tapThreshold;
  finger.up = true;
  finger.swipe = brief && glm::length(finger.SwipeDelta()) >= kSwipeDistance;
  // A swipe has strayed by definition, so one lift is never both a swipe and a tap.
  finger.tapCount = brief && !finger.strayed ? CountTap(finger) : 0;
  if (finger.swipe) swipes.push_back(finger.SwipeDelta());

  // Pinching something is not tapping it.
  const bool gestured = several && glm::length(finger.SwipeDelta()) >= PointerRouter::kDragThreshold;
  PointerRouter& router = The<PointerRouter>();
  cancelled || gestured ? router.Cancel(finger.index) : router.Release(finger.index);

  up.Raise(finger);
  if (finger.tapCount > 0) tapped.Raise(finger);
  if (finger.IsDoubleTap()) doubleTapped.Raise(finger);
  if (finger.swipe) swiped.Raise(finger);
  // The finger is already marked as up, so this holds when the last one leaves the screen.
  if (Touching().empty()) DetectMultiSwipe(finger);
}

int Fingers::CountTap(const Finger& finger) {
  const double now = The<Clock>().RealTime();
  const bool follows = lastTap && !several && now - finger.age - lastTap->time <= kDoubleTapGap &&
                       glm::distance(finger.position, lastTap->position) < kSwipeDistance;
  lastTap = Tap{finger.position, now, follows ? lastTap->count + 1 : 1};
  return lastTap->count;
}

void Fingers::DetectMultiSwipe(Finger& last) {
  if (swipes.size() < 2) return;
  Vec2 mean(0);
  for (const Vec2 way : swipes) mean += way / static_cast<float>(swipes.size());
  // Each swipe must lie within 90 degrees of the first. (120, 0) and (100, 40) go together, with a
  // mean of (110, 20).
  const bool together = std::ranges::all_of(swipes, [&](Vec2 way) { return glm::dot(way, swipes.front()) > 0; });
  if (together) multiSwiped.Raise(last, mean, static_cast<int>(swipes.size()));
}

// Compares the two oldest fingers with where they were a frame ago: a distance that goes from 200
// to 220 gives a factor of 1.1.
void Fingers::DetectPinch() {
  const auto touching = Touching();
  if (touching.size() < 2) return;
  const Finger& a = *touching[0];
  const Finger& b = *touching[1];
  const float before = glm::distance(a.lastPosition, b.lastPosition);
  const float now = glm::distance(a.position, b.position);
  // The least distance of 1 also keeps the division below from a zero.
  if (std::min(before, now) < 1 || std::abs(now - before) < kLeastPinch) return;
  pinched.Raise({now / before, (a.position + b.position) / 2.0f, touched});
}

}  // namespace quorbit
