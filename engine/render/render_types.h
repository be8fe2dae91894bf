/*
 * Declares the one call that registers the render types.
 */
#pragma once

#include "engine/core/reflection.h"

namespace quorbit {

void RegisterRenderTypes(TypeRegistry& types);

}  // namespace quorbit
