/*
 * Adds the input component types to the registry it is given, in one call.
 */
#include "engine/input/input_types.h"

#include "engine/input/draggable.h"
#include "engine/input/finger_listener.h"

namespace quorbit {

void RegisterInputTypes(TypeRegistry& types) {
  types.Add<Gestures, SwipeDetector, Selectable, PinchScale, Draggable, PositionConstraint>();
}

}  // namespace quorbit
