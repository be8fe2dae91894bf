/*
 * Turns the moves of a group of fingers into touch events, one per finger per frame, and steps the
 * driver after each batch so that the game sees them in order.
 */
#include "tools/drive/hand.h"

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace quorbit {
namespace {

constexpr double kRestTime = 0.4;

}  // namespace

Hand::Hand(Driver& driver, std::vector<Vec2> points, int firstFinger)
    : driver(driver), points(std::move(points)), firstFinger(firstFinger) {}

// Post already steps one frame; the second step keeps the fingers down a frame longer before
// anything follows.
void Hand::Land() {
  Post(TouchEvent::Step::Down);
  driver.Step();
}

// Needs an end for each finger. Mixing from the starts makes the last frame, at 1, hit the ends
// exactly.
void Hand::MoveTo(const std::vector<Vec2>& ends, int frames) {
  const auto starts = points;
  for (int frame = 1; frame <= frames; ++frame) {
    const float done = static_cast<float>(frame) / static_cast<float>(frames);
    for (std::size_t i = 0; i < points.size(); ++i) points[i] = glm::mix(starts[i], ends[i], done);
    Post(TouchEvent::Step::Move);
  }
}

void Hand::CarryTo(Vec2 end) {
  end = glm::clamp(end, Vec2(0), The<Screen>().Size());
  // The added frame keeps the count above zero: 100 units give 3 + 1 frames of 25 units, and no
  // distance gives 1.
  MoveTo({end}, static_cast<int>(glm::distance(points.front(), end) / kUnitsPerFrame) + 1);
}

void Hand::Rest() { driver.Wait(kRestTime); }

void Hand::Lift() { Post(TouchEvent::Step::Up); }

void Hand::Post(TouchEvent::Step step) {
  int finger = firstFinger;
  for (const Vec2 point : points) {
    The<Input>().Post(TouchEvent{step, finger++, glm::clamp(point, Vec2(0), The<Screen>().Size())});
  }
  driver.Step();
}

}  // namespace quorbit
