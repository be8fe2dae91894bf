#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace quorbit {

// The game's chance. One seed gives the same draws on every machine, which the standard distributions do not promise.
class Random {
 public:
  // Seeded as the runtime's options say.
  Random();
  explicit Random(std::uint64_t seed) : state(seed) {}

  std::uint64_t Bits();

  // From min up to, but without, max; min when there is nothing between them.
  int Range(int min, int max);
  // From min to max, both included.
  float Range(float min, float max);
  float Fraction() { return Range(0.0f, 1.0f); }

  // Throws for an empty list.
  template <class List>
  auto& Pick(List& list) {
    return list.at(Range(0, static_cast<int>(std::size(list))));
  }

  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
  }

 private:
  std::uint64_t state;
};

}  // namespace quorbit
