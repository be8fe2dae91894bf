#pragma once

#include <span>

#include "engine/core/random.h"

namespace quorbit {

// One draw over a scale whose entries tile [0, total) in list order, each with a range as wide as its weight: the
// lucky wheel's sections and the gift boxes' rewards. A number from 0 to the total is drawn and the first range that
// holds it is taken. The total itself falls to the last range of positive weight, so that a draw lands on some entry
// whenever one has weight; it gives none only when every weight is 0 or there are no entries.
template <class Entry, class Start, class End>
const Entry* DrawFromScale(std::span<const Entry> entries, Start start, End end, Random& random) {
  const Entry* lastWithWeight = nullptr;
  for (const Entry& entry : entries) {
    if (end(entry) > start(entry)) lastWithWeight = &entry;
  }
  if (!lastWithWeight) return nullptr;
  const float drawn = random.Range(0.0f, static_cast<float>(end(*lastWithWeight)));
  for (const Entry& entry : entries) {
    if (start(entry) <= drawn && drawn < end(entry)) return &entry;
  }
  return lastWithWeight;
}

}  // namespace quorbit
