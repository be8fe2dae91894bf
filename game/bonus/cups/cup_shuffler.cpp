/*
 * Moves the cups about in equal steps, each pairing cups with places anew and sliding every cup
 * that is not yet on its place. The pairing is by index, so _cups and _cupPositions must stay the
 * same length.
 */
#include "game/bonus/cups/cup_shuffler.h"

#include "engine/motion/tweens.h"
#include "engine/scene/scene_object.h"
#include "game/startup/audio/audio_manager.h"

namespace quorbit {
namespace {

constexpr std::string_view kSlideSound = "cups_slide";

}  // namespace

CupShuffler::CupShuffler(Object& owner, std::vector<Handle<ShuffleCup>>& cups) : owner(owner), _cups(cups) {
  // A missing cup still gets a place, which keeps the indexes in step.
  for (const Handle<ShuffleCup>& cup : _cups) _cupPositions.push_back(cup ? cup->Rt().position : Vec2(0));
}

void CupShuffler::ShuffleCups(int shuffleCount, float duration) {
  if (_shuffling) return;
  _shuffling = true;
  _handle.Stop();
  _handle = owner.StartTask(Shuffling(shuffleCount, duration));
}

Task CupShuffler::Shuffling(int shuffleCount, float duration) {
  // Five steps in 2 seconds take 0.4 each. A count of zero moves nothing and completes at once.
  const float single = shuffleCount > 0 ? duration / static_cast<float>(shuffleCount) : 0;
  for (int step = 0; step < shuffleCount; ++step) {
    Shuffle(_cups);
    Shuffle(_cupPositions);
    if (!IsThereAnyMovement()) ShuffleWithGuarantee(_cups);
    MoveCups(single);
    AudioManager::Instance()->PlaySFX(std::string(kSlideSound));
    co_await Seconds(single);
  }
  // Cleared before the event, so that listeners already see the shuffle as over.
  _shuffling = false;
  ShuffleCompleted.Raise();
}

bool CupShuffler::IsInPlace(std::size_t index) const {
  const Handle<ShuffleCup>& cup = _cups[index];
  // A missing cup counts as in place, so MoveCups never touches it.
  return !cup || glm::distance(cup->Rt().position, _cupPositions[index]) < kInPlace;
}

bool CupShuffler::IsThereAnyMovement() const {
  for (std::size_t i = 0; i < _cups.size() && i < _cupPositions.size(); ++i) {
    if (!IsInPlace(i)) return true;
  }
  return false;
}

void CupShuffler::MoveCups(float singleShuffleDuration) {
  for (std::size_t i = 0; i < _cups.size() && i < _cupPositions.size(); ++i) {
    if (!IsInPlace(i)) MoveTo(_cups[i]->Rt(), _cupPositions[i], singleShuffleDuration);
  }
}

}  // namespace quorbit
