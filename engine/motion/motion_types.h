/*
 * Declares the one call that registers the motion types.
 */
#pragma once

#include "engine/core/reflection.h"

namespace quorbit {

void RegisterMotionTypes(TypeRegistry& types);

}  // namespace quorbit
