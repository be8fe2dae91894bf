#pragma once

#include "engine/scene/scene_object.h"

namespace quorbit {

// Marks where the rating prompt sits in a scene. The prompt drives itself, so there is nothing for this to do.
class WexleyRateControl : public Component {};

}  // namespace quorbit
