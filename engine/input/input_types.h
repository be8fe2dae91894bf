/*
 * Declares the one call that registers the input component types.
 */
#pragma once

#include "engine/core/reflection.h"

namespace quorbit {

void RegisterInputTypes(TypeRegistry& types);

}  // namespace quorbit
