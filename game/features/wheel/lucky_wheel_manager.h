#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/features/wheel/lucky_wheel_config.h"
#include "sdk/framework/modules/async_singleton.h"

namespace quorbit {

// One section with its place on the scale of the draw: it owns [startProbability, endProbability).
struct LuckyWheelEntry {
  int index = 0;
  float startProbability = 0;
  float endProbability = 0;
  LuckyWheelReward reward;
};

// The sections laid end to end, and the length of them all.
struct LuckyWheel {
  float total = 0;
  std::vector<LuckyWheelEntry> entries;
};

// Where a spin lands: a section and its reward, or no section at all.
struct LuckyWheelRoll {
  bool HasReward() const { return reward.has_value(); }

  int index = 0;
  float start = 0;
  float end = 0;
  std::optional<LuckyWheelReward> reward;
};

// The gift that a gift-box section turns out to hold.
enum class RandomGift { Key = 0, VuzedPointX = 1, VuzedPoint2X = 2, VuzedPoint3X = 3, VuzedPoint4X = 4, Cosmetic = 5 };

struct RandomGiftData {
  RandomGift gift = RandomGift::Key;
  int startProbability = 0;
  int endProbability = 0;
};

// What one gift grants, and the section whose picture it shows.
struct RandomGiftGrant {
  std::string_view itemId;  // Empty for the cosmetic, which draws its own.
  int amount = 0;
  std::string_view pictureOf;
};

RandomGiftGrant GrantOf(RandomGift gift);
// The gift of an integer draw from 0 to 99: the first row of the table whose range holds it, both ends included.
RandomGift RandomGiftFor(int drawn);
RandomGift GetRandomGiftChoice();

// Whether the wheel comes between levels after the level that made `levelIndex` the next one: on every multiple of
// the start level, then every `repeat` levels past it, and once the player has watched two spins in such a popup,
// every `repeat` × `interval` % levels too. A step of 0 matches only the start itself. Never in non-stop mode.
bool LuckyWheelPassPopupDue(int levelIndex, const LuckyWheelConfig& config, int watchedSpins, bool nonStopMode);

// The wheel's configuration and its draws, for every wheel screen.
class LuckyWheelManager : public OrteliaGames::Toolery::AsyncSingleton<LuckyWheelManager> {
 public:
  // The load hook: the packaged configuration, the sections of its text, then the remote settings.
  static void Inject();

  LuckyWheel GetWheel() const;
  // A uniform draw over the sections of positive weight. No section when none has weight.
  static LuckyWheelRoll RollRandomReward(std::span<const LuckyWheelEntry> rewardList);
  // The first section with that thumbnail id, or index 0 and no reward.
  static LuckyWheelRoll RollCustomReward(std::string_view rewardId, std::span<const LuckyWheelEntry> rewardList);

  Handle<LuckyWheelConfig> config;

 protected:
  void OnInitialize(OrteliaGames::Toolery::ResultCallback setResult) override;
};

}  // namespace quorbit
