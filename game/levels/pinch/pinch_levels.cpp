/*
 * Watches the shield's scale each frame and, once it passes the mark in the level's direction,
 * stops the pinching and plays the ending once.
 */
#include "game/levels/pinch/pinch_levels.h"

#include "engine/input/finger_listener.h"

namespace quorbit {

void PinchCellManager::Describe(Type<PinchCellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("shield", &PinchCellManager::shield)
      .Field("finalTransitions", &PinchCellManager::finalTransitions)
      .Field("shieldScale", &PinchCellManager::shieldScale)
      .Field("solvedBool", &PinchCellManager::solvedBool);
}

void PinchCellManager::OnUpdate() {
  if (solvedBool || !shield) return;
  const float scale = shield->scale.x;
  // Waits until the mark is passed, not just reached: growing to 1.5, a scale of 1.5 still returns
  // and 1.6 solves.
  if (Grows() ? scale <= shieldScale : scale >= shieldScale) return;
  solvedBool = true;
  // The shield keeps the size it was found at.
  if (PinchScale* pinch = shield->Find<PinchScale>()) pinch->Destroy();
  PlaySetOf(finalTransitions);
}

void ZoomPinchCellManager::Describe(Type<ZoomPinchCellManager>& type) {
  type.Base<PinchCellManager>().Field("zoomOut", &ZoomPinchCellManager::zoomOut);
}

}  // namespace quorbit
