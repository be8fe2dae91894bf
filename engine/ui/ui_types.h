/*
 * Declares the one call that registers the UI component types.
 */
#pragma once

#include "engine/core/reflection.h"

namespace quorbit {

void RegisterUiTypes(TypeRegistry& types);

}  // namespace quorbit
