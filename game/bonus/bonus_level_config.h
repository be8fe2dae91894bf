#pragma once

#include "engine/scene/resources.h"

namespace quorbit {

// The bonus levels' settings, read from Config/BonusLevelConfig and overridden by remote keys of the same names.
// For now it holds what the shop's free key and ticket need.
class BonusLevelConfig : public Asset {
 public:
  static void Describe(Type<BonusLevelConfig>& type);

  bool RewardedKeyEnabled = true;   // Shows the shop's free key.
  int RewardedKeyCountTime = 3600;  // Seconds between two free keys, and between two free tickets.
};

}  // namespace quorbit
