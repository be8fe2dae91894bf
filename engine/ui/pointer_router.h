#pragma once

#include <map>
#include <vector>

#include "engine/ui/pointer.h"

namespace quorbit {

// The object that a touch at a screen point would land on, if any.
SceneObject* ObjectAt(Vec2 point);

// Turns what fingers do into calls of the press and drag handlers under them. engine/input feeds it.
class PointerRouter {
 public:
  // How far a finger moves before it drags, in screen units.
  static constexpr float kDragThreshold = 24;

  void Press(int finger, Vec2 position);
  void Move(int finger, Vec2 position);
  void Release(int finger);
  // Like Release, but never a click.
  void Cancel(int finger);

  // Every press, before its handlers.
  Event<const PointerEvent&> pressed;

 private:
  using Handlers = std::vector<Handle<Component>>;

  struct Touch {
    PointerEvent event;
    Handlers pressHandlers;
    Handlers dragHandlers;
    bool travelled = false;
  };

  void BeginDrag(Touch& touch);
  void End(int finger, bool mayClick);

  std::map<int, Touch> touches;
};

}  // namespace quorbit
