/*
 * Declares the call that adds the text types to a registry.
 */
#pragma once

#include "engine/core/reflection.h"

namespace quorbit {

void RegisterTextTypes(TypeRegistry& types);

}  // namespace quorbit
