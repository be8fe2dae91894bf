/*
 * Turns the words of a step into the movements of one or more fingers. The steps that land a
 * finger read their targets and numbers first, so a word that is wrong throws while no finger is
 * down. They then give the starting points to a Hand, which lands, moves and lifts. Press, Move
 * and Release spread one touch over several steps: they keep nothing here, but find the finger
 * again among the engine's Fingers by its index.
 */
#include <algorithm>

#include "engine/input/fingers.h"
#include "engine/render/screen.h"
#include "tools/drive/hand.h"
#include "tools/drive/steps.h"
#include "tools/drive/target.h"

namespace quorbit::steps {
namespace {

constexpr float kSwipeLength = 500;
constexpr int kSwipeFrames = 6;
constexpr float kFingerGap = 60;
constexpr int kMostFingers = 5;
constexpr float kNarrowestPinch = 60;  // From the middle to each finger.
constexpr int kPinchFrames = 30;
// The finger of press, move and release, apart from those that the other steps use meanwhile.
constexpr int kHoldingFinger = kMostFingers;

void TapAt(Driver& driver, Vec2 point) {
  Hand hand(driver, {point});
  hand.Land();
  hand.Lift();
}

// The start is where the finger lands, and the way holds the points after it, the last being where
// it lifts.
void Trace(Driver& driver, Vec2 start, const std::vector<Vec2>& way) {
  Hand hand(driver, {start});
  hand.Land();
  for (const Vec2 point : way) hand.CarryTo(point);
  hand.Rest();
  hand.Lift();
}

Vec2 TakeDirection(Words& words) {
  if (words.TakeIf("left")) return {-1, 0};
  if (words.TakeIf("right")) return {1, 0};
  if (words.TakeIf("up")) return {0, 1};
  if (words.TakeIf("down")) return {0, -1};
  throw Error("expected left, right, up or down");
}

Vec2 TakeOffset(Words& words) {
  const float x = words.TakeNumber("a distance to the right");
  return {x, words.TakeNumber("a distance up")};
}

const Finger* FindHoldingFinger() {
  for (const Finger* finger : The<Fingers>().All()) {
    // A finger that is up may still be listed, but it counts as let go.
    if (finger->index == kHoldingFinger && !finger->up) return finger;
  }
  return nullptr;
}

Vec2 HeldPoint() {
  if (!FindHoldingFinger()) throw Error("nothing is pressed");
  return FindHoldingFinger()->position;
}

}  // namespace

void Tap(Driver& driver, Words& words) { TapAt(driver, Target::Take(words).TouchPoint()); }

void DoubleTap(Driver& driver, Words& words) {
  // Looked up once, so that both taps land on the same spot even if the first one moves or covers
  // the object.
  const Vec2 point = Target::Take(words).TouchPoint();
  TapAt(driver, point);
  TapAt(driver, point);
}

void Hold(Driver& driver, Words& words) {
  Hand hand(driver, {Target::Take(words).TouchPoint()});
  const float seconds = words.TakeNumber("seconds");
  hand.Land();
  driver.Wait(seconds);
  hand.Lift();
}

void Drag(Driver& driver, Words& words) {
  const Target dragged = Target::Take(words);
  const Vec2 start = dragged.TouchPoint();
  if (words.TakeIf("by")) return Trace(driver, start, {start + TakeOffset(words)});
  if (!words.TakeIf("to")) throw Error("expected \"to\" or \"by\"");

  // It is the object's middle that arrives, wherever the finger had to take hold of it.
  const Vec2 grip = dragged.Grip();
  // The finger keeps its distance from the object's middle. With the middle at (100, 100) and the
  // finger at (100, 120), the grip is (0, 20), and for a goal at (300, 400) the finger ends at
  // (300, 420).
  const Vec2 end = Target::Take(words).Center() + grip;
  std::vector<Vec2> way;
  if (words.TakeIf("via")) {
    // These points are written after the goal but passed before it, so the end is added last: `A
    // to B via C D` goes through C and D to B.
    do way.push_back(Target::Take(words).Center() + grip);
    while (!words.AtEnd());
  }
  way.push_back(end);
  Trace(driver, start, way);
}

void Swipe(Driver& driver, Words& words) {
  const Vec2 start = Target::Take(words).TouchPoint();
  const Vec2 direction = TakeDirection(words);
  const float count = words.AtEnd() ? 1 : words.TakeNumber("a number of fingers");
  if (count < 1 || count > kMostFingers) throw Error("expected 1 to {0} fingers", kMostFingers);

  std::vector<Vec2> starts;
  std::vector<Vec2> ends;
  for (int i = 0; i < static_cast<int>(count); ++i) {
    // Swapping x and y of the direction sets the fingers in a row across the movement, centred on
    // the start. Three fingers stand at -60, 0 and 60 from it, two at -30 and 30.
    starts.push_back(start + Vec2(direction.y, direction.x) * kFingerGap * (static_cast<float>(i) - (count - 1) / 2));
    ends.push_back(starts.back() + direction * kSwipeLength);
  }
  Hand hand(driver, starts);
  hand.Land();
  hand.MoveTo(ends, kSwipeFrames);
  // Lifted straight out of the movement, without the Rest that Trace makes first.
  hand.Lift();
}

void PinchBy(Driver& driver, Words& words) {
  const Vec2 center = Target::Take(words).TouchPoint();
  const float factor = words.TakeNumber("a factor");
  if (factor <= 0) throw Error("expected a factor above 0");

  // Along the screen's longer side, and closer together where an edge is near.
  const float room = std::min(center.y, The<Screen>().Size().y - center.y);
  // The wider of the two distances from the middle, at the start or at the end, and the one that
  // must fit the room. Factor 2 goes from 60 to 120, and factor 0.5 from 120 to 60. With a room of
  // only 100, factor 2 goes from 50 to 100, so the factor is kept.
  const float widest = std::min(kNarrowestPinch * std::max(factor, 1 / factor), room);
  const Vec2 from(0, factor > 1 ? widest / factor : widest);
  Hand hand(driver, {center - from, center + from});
  hand.Land();
  hand.MoveTo({center - from * factor, center + from * factor}, kPinchFrames);
  hand.Lift();
}

void Draw(Driver& driver, Words& words) {
  const Vec2 start = Target::Take(words).Center();
  std::vector<Vec2> way;
  do way.push_back(Target::Take(words).Center());
  while (!words.AtEnd());
  Trace(driver, start, way);
}

void Press(Driver& driver, Words& words) {
  if (FindHoldingFinger()) throw Error("something is pressed already");
  // No Lift here: the finger stays down for the steps that follow, until Release.
  Hand(driver, {Target::Take(words).TouchPoint()}, kHoldingFinger).Land();
}

void Move(Driver& driver, Words& words) {
  const Vec2 start = HeldPoint();
  const bool relative = words.TakeIf("by");
  if (!relative && !words.TakeIf("to")) throw Error("expected \"to\" or \"by\"");
  // An offset counts from where the finger is now, not from where it was pressed. With "to", the
  // finger itself goes to the middle of the target, without the grip that Drag adds.
  Hand(driver, {start}, kHoldingFinger).CarryTo(relative ? start + TakeOffset(words) : Target::Take(words).Center());
}

void Release(Driver& driver, Words&) { Hand(driver, {HeldPoint()}, kHoldingFinger).Lift(); }

}  // namespace quorbit::steps
