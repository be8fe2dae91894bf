#pragma once

#include "engine/text/text.h"
#include "game/bonus/cups/cup_shuffle_controller.h"
#include "game/bonus/gamble/gamble_screen_controller.h"

namespace quorbit {

// The screen of the cup game. It starts the game at once, keeps the player told in its title, grants the prize a
// moment after the right cup has lifted and closes itself a while later, or after the last miss. A prize that has
// been won is granted once, even when the player leaves before its moment.
class ShuffleScreenController : public GambleScreenController<CupShuffleController> {
 public:
  static constexpr double kPrizeDelay = 1;

  static void Describe(Type<ShuffleScreenController>& type);

  void Close() override;

  // Won and not yet put into the inventory.
  int PendingPrize() const { return pendingPrize; }

 protected:
  void Initialize() override;
  void OnStart() override;
  void OnPrizeGained(int amount) override;
  void OnFailed(bool hasMoreChance);

  Handle<Text> _titleText;

 private:
  void SetTitle(std::string_view key, std::string_view fallback);
  void GrantPrize();

  int pendingPrize = 0;
};

// The dressing of a magician's cups.
class MagicShuffleScreenController : public ShuffleScreenController {
 public:
  static void Describe(Type<MagicShuffleScreenController>& type) { type.Base<ShuffleScreenController>(); }
};

// The dressing of a pirate's cups.
class PirateShuffleScreenController : public ShuffleScreenController {
 public:
  static void Describe(Type<PirateShuffleScreenController>& type) { type.Base<ShuffleScreenController>(); }
};

}  // namespace quorbit
