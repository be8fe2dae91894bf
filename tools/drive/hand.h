#pragma once

#include <vector>

#include "engine/input/input_event.h"
#include "tools/drive/driver.h"

namespace quorbit {

// Fingers that land, move and lift together, frame by frame. They never leave the screen.
class Hand {
 public:
  static constexpr float kUnitsPerFrame = 30;

  Hand(Driver& driver, std::vector<Vec2> points, int firstFinger = 0);

  void Land();
  void MoveTo(const std::vector<Vec2>& ends, int frames);
  // The first finger, at a pace that lets it meet whatever lies on the way.
  void CarryTo(Vec2 end);
  // Long enough that lifting is neither a swipe nor a fling.
  void Rest();
  void Lift();

 private:
  void Post(TouchEvent::Step step);

  Driver& driver;
  std::vector<Vec2> points;
  int firstFinger;
};

}  // namespace quorbit
