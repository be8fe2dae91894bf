#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"

namespace quorbit {

// The small games of chance that some levels end on, in the order in which they take turns.
enum class GambleType { Slot = 0, Plinko = 1, MagicCupShuffle = 2, PirateCupShuffle = 3 };

std::string_view NameOf(GambleType type);

// The tag under which analytics hears of a game being shown and closed.
std::string GambleFeatureTag(GambleType type);

// A game of chance, as its screen drives it: one play at a time, paid for by the screen.
class IGamble {
 public:
  virtual ~IGamble() = default;

  // With the number of prize items won.
  Event<int> PrizeGained;

  virtual void PlayGamble() = 0;
  // Back to how it stood before the first play.
  virtual void ResetGamble() = 0;
};

}  // namespace quorbit
