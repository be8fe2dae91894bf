#pragma once

#include <vector>

#include "engine/core/node.h"

namespace quorbit {

// Plays a score from content/sound (see docs/content.md) and answers its samples. Throws a ContentError for a mistake.
std::vector<float> Synthesise(const Node& score);

}  // namespace quorbit
