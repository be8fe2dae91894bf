/*
 * Decides each spin of the slot machine and times the figure, the sounds and the reels around it.
 * PlayGamble counts the spin and, after the lever's delay, draws the stops in DetermineStopTargets
 * and passes them to TurnSlots, which starts the reels and a timer for Finish. Finish raises
 * Missed at once, or PrizeGained after the lights have flashed. _tryCount and _succeeded carry the
 * state between these steps and bar further spins.
 */
#include "game/bonus/slot/slot_machine_controller.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "game/startup/settings.h"

namespace quorbit {
namespace {

void PlaySound(const Handle<AudioSource>& sound) {
  if (sound && Settings::SoundFX()) sound->Play();
}

}  // namespace

// With a guaranteed turn of 2 and 30 percent, a draw of 31 loses on spin 1 and wins on spin 2.
bool SlotSpinWins(int tryCount, int guaranteedWinTurn, int winPercentage, int draw) {
  return tryCount >= guaranteedWinTurn || draw <= winPercentage;
}

std::vector<int> SlotMissStops(std::vector<int> draws, int movedReel, int stopCount) {
  if (draws.empty() || stopCount <= 0) return draws;
  if (std::ranges::all_of(draws, [&](int stop) { return stop == draws.front(); })) {
    // Draws of 2, 2, 2 with movedReel 1 and 3 stops become 2, 0, 2, as (2 + 1) % 3 wraps to 0.
    // movedReel must be an index into draws, or at() throws.
    draws.at(movedReel) = (draws.front() + 1) % stopCount;
  }
  return draws;
}

void SlotMachineController::Describe(Type<SlotMachineController>& type) {
  type.Field("SuccessStopTarget", &SlotMachineController::SuccessStopTarget)
      .Field("_winPercentage", &SlotMachineController::_winPercentage)
      .Field("_tryLimit", &SlotMachineController::_tryLimit)
      .Field("_guaranteedWinTurn", &SlotMachineController::_guaranteedWinTurn)
      .Field("_slotGraphic", &SlotMachineController::_slotGraphic)
      .Field("_slotControllers", &SlotMachineController::_slotControllers)
      .Field("_turnCount", &SlotMachineController::_turnCount)
      .Field("_duration", &SlotMachineController::_duration)
      .Field("_leverSound", &SlotMachineController::_leverSound)
      .Field("_spinSound", &SlotMachineController::_spinSound)
      .Field("_winSound", &SlotMachineController::_winSound)
      .Field("_missSound", &SlotMachineController::_missSound)
      .Handler("PlayGamble", &SlotMachineController::PlayGamble);
}

void SlotMachineController::OnStart() {
  if (_slotGraphic) _slotGraphic->ClearTracks();
  PlayClip(IdleKey, 0, true);
  _tryCount = 0;
}

void SlotMachineController::PlayClip(std::string_view clip, int track, bool loop) {
  if (_slotGraphic) _slotGraphic->Play(std::string(clip), {.track = track, .loop = loop});
}

void SlotMachineController::PlayGamble() {
  if (_tryCount >= _tryLimit || _slotControllers.empty() || _succeeded) return;
  // Counted before the delay, so that DetermineStopTargets sees the first spin as 1.
  ++_tryCount;
  if (_slotGraphic) _slotGraphic->ClearTracks();
  PlayClip(StartKey, 0, false);
  PlayClip(LoopKey, 1, true);
  PlaySound(_leverSound);
  After(kReelsStartDelay, [this] { TurnSlots(DetermineStopTargets(), _turnCount, _duration); });
}

std::vector<int> SlotMachineController::DetermineStopTargets() {
  Random& random = The<Random>();
  const int stopCount = _slotControllers.empty() || !_slotControllers.front()
                            ? SlotController::kDefaultStopPointCount
                            : _slotControllers.front()->StopPointCount;
  // A spin that wins whatever the draw draws nothing.
  const int draw = _tryCount >= _guaranteedWinTurn ? 0 : random.Range(0, kDrawCount);
  const bool wins = SlotSpinWins(_tryCount, _guaranteedWinTurn, _winPercentage, draw);
  if (wins) {
    // The win stands from here, before the reels turn, so a screen that closes early can tell that
    // a prize is owed.
    _succeeded = true;
    SuccessStopTarget = random.Range(0, stopCount);
    return std::vector<int>(_slotControllers.size(), SuccessStopTarget);
  }
  std::vector<int> draws;
  for (const Handle<SlotController>& reel : _slotControllers) {
    draws.push_back(random.Range(0, reel ? reel->StopPointCount : stopCount));
  }
  const bool allSame = std::ranges::all_of(draws, [&](int stop) { return stop == draws.front(); });
  // The moved reel matters only when all draws agree; otherwise 0 is passed and SlotMissStops
  // leaves the draws alone.
  const int movedReel = allSame ? random.Range(0, static_cast<int>(draws.size())) : 0;
  return SlotMissStops(std::move(draws), movedReel, stopCount);
}

void SlotMachineController::TurnSlots(const std::vector<int>& stopTargets, int turnCount, float duration) {
  // Stops and reels pair up by index, so the counts must match; on a mismatch neither the reels
  // nor the Finish timer start.
  if (stopTargets.size() != _slotControllers.size()) {
    LogError("Target and controller length mismatch");
    return;
  }
  // The timer covers the even scroll only; the reels may still be easing on to their stops when
  // Finish runs.
  After(duration, [this] { Finish(); });
  PlaySound(_spinSound);
  for (std::size_t i = 0; i < stopTargets.size(); ++i) {
    if (_slotControllers[i]) _slotControllers[i]->StartSlot(turnCount, duration, stopTargets[i]);
  }
}

void SlotMachineController::Finish() {
  if (_spinSound) _spinSound->Stop();
  if (_slotGraphic) _slotGraphic->ClearTracks();
  if (_succeeded) {
    PlayClip(FinishKey, 0, true);
    PlaySound(_winSound);
    After(kPrizeDelay, [this] { PrizeGained.Raise(kPrizeAmount); });
  } else {
    PlayClip(IdleKey, 0, true);
    PlaySound(_missSound);
    Missed.Raise();
  }
}

}  // namespace quorbit
