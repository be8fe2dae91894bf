#pragma once

#include <vector>

#include "engine/scene/resources.h"

namespace quorbit {

// The packaged order of the levels: the question that each shows, from level 1. The build turns it into the
// packaged question pool and the game's level count.
class LevelOrder : public Asset {
 public:
  static void Describe(Type<LevelOrder>& type) { type.Field("questions", &LevelOrder::questions); }

  std::vector<int> questions;
};

}  // namespace quorbit
