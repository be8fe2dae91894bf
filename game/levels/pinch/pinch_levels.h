#pragma once

#include "engine/motion/transition.h"
#include "game/levels/level_script.h"

// The levels solved by pinching something to the right size: a shield, a picture, a tiny ladybird. The pinched object
// carries a PinchScale; the script watches its scale every frame, and once it has gone past `shieldScale` the object
// can be pinched no more and `finalTransitions` play. What ends the level is the asset's own.
namespace quorbit {

// The body of every pinch level. Growing, the shield is right once its scale x is above `shieldScale`; shrinking,
// once it is below.
class PinchCellManager : public BaseCellManager {
 public:
  static constexpr float kShieldScale = 1.5f;

  static void Describe(Type<PinchCellManager>& type);

  bool IsSolved() const { return solvedBool; }

 protected:
  void OnUpdate() override;
  virtual bool Grows() const { return true; }

 private:
  Handle<SceneObject> shield;
  Handle<Transition> finalTransitions;
  float shieldScale = kShieldScale;
  bool solvedBool = false;
};

// The pinch levels that may go either way: pinched out with `zoomOut`, pinched in without.
class ZoomPinchCellManager : public PinchCellManager {
 public:
  static void Describe(Type<ZoomPinchCellManager>& type);

 protected:
  bool Grows() const override { return zoomOut; }

 private:
  bool zoomOut = false;
};

// Pinched out.
class Level3124CellManager : public PinchCellManager {
 public:
  static void Describe(Type<Level3124CellManager>& type) { type.Base<PinchCellManager>(); }
};

class Level3159CellManager : public PinchCellManager {
 public:
  static void Describe(Type<Level3159CellManager>& type) { type.Base<PinchCellManager>(); }
};

// Out or in, by `zoomOut`.
class Level3208CellManager : public ZoomPinchCellManager {
 public:
  static void Describe(Type<Level3208CellManager>& type) { type.Base<ZoomPinchCellManager>(); }
};

class Level3209CellManager : public ZoomPinchCellManager {
 public:
  static void Describe(Type<Level3209CellManager>& type) { type.Base<ZoomPinchCellManager>(); }
};

class Level3228CellManager : public ZoomPinchCellManager {
 public:
  static void Describe(Type<Level3228CellManager>& type) { type.Base<ZoomPinchCellManager>(); }
};

class Level3244CellManager : public ZoomPinchCellManager {
 public:
  static void Describe(Type<Level3244CellManager>& type) { type.Base<ZoomPinchCellManager>(); }
};

}  // namespace quorbit
