#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/task.h"
#include "game/bonus/cups/shuffle_cup.h"

namespace quorbit {

// Slides the cups between their places. Each step of a shuffle deals the cups and the places out anew, and cup i
// slides to place i; a step that would leave every cup where it stands deals the cups again so that some must move.
// Its tasks run on the object that it is made for.
class CupShuffler {
 public:
  // A cup is closer than this to a place when it stands on it.
  static constexpr float kInPlace = 1;

  // The places are where the cups stand now.
  CupShuffler(Object& owner, std::vector<Handle<ShuffleCup>>& cups);

  // In `shuffleCount` steps of equal length; ignored while a shuffle runs.
  void ShuffleCups(int shuffleCount, float duration);
  bool IsShuffling() const { return _shuffling; }

  // Fisher and Yates's shuffle, drawing from the game's chance. Fewer than two items are left as they are.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    The<Random>().Shuffle(list);
  }

  // The same, but should the shuffle leave every item where it was, the first changes places with another.
  template <class T>
  static void ShuffleWithGuarantee(std::vector<T>& array) {
    if (array.size() < 2) return;
    const std::vector<T> before = array;
    Shuffle(array);
    if (array != before) return;
    std::swap(array[0], array[The<Random>().Range(1, static_cast<int>(array.size()))]);
  }

  // Slides each cup that is not on its place there, in that time.
  void MoveCups(float singleShuffleDuration);
  // Whether some cup is not on its place.
  bool IsThereAnyMovement() const;

  const std::vector<Vec2>& CupPositions() const { return _cupPositions; }

  Event<> ShuffleCompleted;

 private:
  Task Shuffling(int shuffleCount, float duration);
  bool IsInPlace(std::size_t index) const;

  Object& owner;
  std::vector<Handle<ShuffleCup>>& _cups;
  std::vector<Vec2> _cupPositions;
  TaskHandle _handle;
  bool _shuffling = false;
};

}  // namespace quorbit
