/*
 * Draws numbers by advancing one 64-bit state, so the same seed and the same order of calls repeat
 * the same results.
 */
#include "engine/core/random.h"

#include <cmath>
#include <random>

#include "engine/core/runtime.h"

namespace quorbit {

Random::Random() : Random(Runtime::Current().Options().seed.value_or(std::random_device()())) {}

// SplitMix64.
std::uint64_t Random::Bits() {
  std::uint64_t bits = state += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since max - min can overflow an int. Range(-2, 3) counts 5 and gives -2 to 2.
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

float Random::Range(float min, float max) {
  // A float holds every whole number up to 2^24 - 1 exactly, so the fraction can reach both 0 and
  // 1.
  constexpr std::uint32_t kSteps = (1 << 24) - 1;
  return std::lerp(min, max, static_cast<float>(Bits() & kSteps) / kSteps);
}

}  // namespace quorbit
