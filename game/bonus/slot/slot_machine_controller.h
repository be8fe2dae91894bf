#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/motion/skeleton.h"
#include "game/bonus/gamble/gamble.h"
#include "game/bonus/slot/slot_controller.h"

namespace quorbit {

// Whether a spin wins: by a draw of 0 to 99 until the spin numbered guaranteedWinTurn, which and every later one
// wins. A draw wins up to and with winPercentage, so 30 wins 31 draws in 100.
bool SlotSpinWins(int tryCount, int guaranteedWinTurn, int winPercentage, int draw);

// The stops of a miss: the reels' own draws, unless they all came out the same; then the reel `movedReel` moves on by
// one of `stopCount` stops, so that a miss never shows one symbol on every reel.
std::vector<int> SlotMissStops(std::vector<int> draws, int movedReel, int stopCount);

// The slot machine: a paid spin turns every reel and stops them all on one symbol for a win, worth three of that
// symbol's item, or on mixed symbols for a miss. The first spin wins by chance; the second always wins. The machine
// itself is a figure with a clip for standing, pulling its lever, whirring and flashing its lights.
class SlotMachineController : public Component, public IGamble {
 public:
  static constexpr std::string_view IdleKey = "00_Idle";
  static constexpr std::string_view StartKey = "01_Start";
  static constexpr std::string_view LoopKey = "02_Loop";
  static constexpr std::string_view FinishKey = "03_Finish";
  // The lever is pulled before the reels move.
  static constexpr double kReelsStartDelay = 0.9;
  // The lights flash a while before the prize is paid.
  static constexpr double kPrizeDelay = 1.25;
  static constexpr int kPrizeAmount = 3;
  static constexpr int kDrawCount = 100;

  static void Describe(Type<SlotMachineController>& type);

  // Does nothing once won, once every spin of the game is made, or without reels.
  void PlayGamble() override;
  void ResetGamble() override {}

  SlotMachineController& SetTurnCount(int value) {
    _turnCount = value;
    return *this;
  }
  SlotMachineController& SetDuration(float value) {
    _duration = value;
    return *this;
  }

  // Decides this spin, counted already, and sets SuccessStopTarget on a win: one stop for each reel, in order.
  std::vector<int> DetermineStopTargets();
  void TurnSlots(const std::vector<int>& stopTargets, int turnCount, float duration);

  // Once a spin has been decided a win, before and after its prize is raised.
  bool IsSucceeded() const { return _succeeded; }
  bool HasSpinsLeft() const { return !_succeeded && _tryCount < _tryLimit; }
  int TryCount() const { return _tryCount; }

  Event<> Missed;
  // The stop that a win shows on every reel: 0 a skip, 1 a hint, 2 brain points.
  int SuccessStopTarget = 0;

  int _winPercentage = 30;
  int _tryLimit = 2;
  int _guaranteedWinTurn = 2;
  Handle<Skeleton> _slotGraphic;
  std::vector<Handle<SlotController>> _slotControllers;
  int _turnCount = 15;
  float _duration = 2;
  // Each may be left out: the lever's pull, the reels' whirr while they scroll, the win's fanfare and a miss's sigh.
  Handle<AudioSource> _leverSound;
  Handle<AudioSource> _spinSound;
  Handle<AudioSource> _winSound;
  Handle<AudioSource> _missSound;

 protected:
  void OnStart() override;

 private:
  void PlayClip(std::string_view clip, int track, bool loop);
  void Finish();

  int _tryCount = 0;
  bool _succeeded = false;
};

}  // namespace quorbit
