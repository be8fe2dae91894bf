/*
 * Loads the wheel's configuration, lays its sections on a scale of weights and draws from that
 * scale, picks what a gift box holds, and decides when the wheel comes between levels. GetWheel
 * builds the ranges from the configuration; callers keep them and hand them back to the static
 * roll methods, which need no configuration of their own. Inject must set the configuration before
 * Initialize, because OnInitialize fails without one.
 */
#include "game/features/wheel/lucky_wheel_manager.h"

#include <array>
#include <cmath>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text_utilities.h"
#include "game/features/rewards/weighted_draw.h"
#include "sdk/framework/utilities/og_utility.h"
#include "sdk/services/inventory/duskel_item_ids.h"
#include "sdk/services/remote/orbisk.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::DuskelItemIds;
using OrteliaGames::Toolery::InitializationResult;

constexpr int kWatchesBeforeTheShorterRepeat = 2;
constexpr float kPercent = 100;

// A step of 0 would divide by nothing: it matches the difference of 0 alone.
bool MultipleOf(int value, int step) { return step == 0 ? value == 0 : value % step == 0; }

LuckyWheelRoll RollOf(const LuckyWheelEntry& entry) {
  return {entry.index, entry.startProbability, entry.endProbability, entry.reward};
}

}  // namespace

// The third value is a thumbnail id, and the item ids serve as such. Cosmetic leaves the item id
// empty, which LuckyWheelView::Grant takes as the sign to draw a cosmetic.
RandomGiftGrant GrantOf(RandomGift gift) {
  switch (gift) {
    case RandomGift::Key: return {DuskelItemIds::Key, 2, DuskelItemIds::Key};
    case RandomGift::VuzedPointX: return {DuskelItemIds::Brainpoint, 25, DuskelItemIds::Brainpoint};
    case RandomGift::VuzedPoint2X: return {DuskelItemIds::Brainpoint, 50, DuskelItemIds::Brainpoint};
    case RandomGift::VuzedPoint3X: return {DuskelItemIds::Brainpoint, 75, DuskelItemIds::Brainpoint};
    case RandomGift::VuzedPoint4X: return {DuskelItemIds::Brainpoint, 100, DuskelItemIds::Brainpoint};
    case RandomGift::Cosmetic: return {{}, 0, LuckyWheelReward::kCosmetic};
  }
  return {};
}

namespace {

// Built for each choice. Only the two largest gifts have rows: the others are kept for the tables of other wheels.
std::array<RandomGiftData, 3> RandomGiftTable() {
  return {{{RandomGift::VuzedPoint4X, 0, 50}, {RandomGift::VuzedPoint3X, 50, 75}, {RandomGift::VuzedPoint3X, 75, 100}}};
}

}  // namespace

// Neighbouring rows share a bound and the first match wins: 50 falls in the first row, 51 in the
// second. A number outside the table gets the last row's gift.
RandomGift RandomGiftFor(int drawn) {
  for (const RandomGiftData& row : RandomGiftTable()) {
    if (row.startProbability <= drawn && drawn <= row.endProbability) return row.gift;
  }
  return RandomGiftTable().back().gift;
}

RandomGift GetRandomGiftChoice() {
  int largest = 0;
  for (const RandomGiftData& row : RandomGiftTable()) largest = std::max(largest, row.endProbability);
  return RandomGiftFor(The<Random>().Range(0, largest));
}

// With start 7, repeat 10 and interval 50, the wheel is due at 7, 14 and 21, then at 17 and 27,
// and after two watched spins the step of 5 adds 12 and 22.
bool LuckyWheelPassPopupDue(int levelIndex, const LuckyWheelConfig& config, int watchedSpins, bool nonStopMode) {
  if (nonStopMode) return false;
  const int start = config.LuckyWheelPopupStartLevel;
  const int repeat = config.LuckyWheelPopupRepeat;
  if (levelIndex >= start && MultipleOf(levelIndex, start)) return true;
  const int sinceStart = levelIndex - start;
  if (MultipleOf(sinceStart, repeat)) return true;
  if (watchedSpins < kWatchesBeforeTheShorterRepeat) return false;
  // Rounding up keeps a small step from becoming 0: a repeat of 1 at 50 % is 0.5 and becomes 1.
  const int shorter = static_cast<int>(
      std::ceil(static_cast<float>(repeat) * static_cast<float>(config.LuckyWheelPopupRepeatInterval) / kPercent));
  return MultipleOf(sinceStart, shorter);
}

void LuckyWheelManager::Inject() {
  LuckyWheelManager& manager = Instance();
  manager.config = OrteliaGames::Toolery::OGUtility::LoadConfig<LuckyWheelConfig>();
  manager.Initialize();
  if (manager.config) OrteliaGames::OrbiskModule::Orbisk::RegisterConfig(manager.config);
}

// A missing or disabled configuration fails the module, but unreadable section text is only logged
// and the module still counts as initialized.
void LuckyWheelManager::OnInitialize(OrteliaGames::Toolery::ResultCallback setResult) {
  if (!config || !config->enabled) return setResult(InitializationResult::FailedToInitialize);
  if (!IsBlank(config->rewardsJson)) {
    try {
      // The parse ends before the assignment, so text that throws halfway leaves the old list
      // whole.
      config->rewards = FromJson<LuckyWheelRewardCollection>(config->rewardsJson);
    } catch (const std::exception& error) {
      // The packaged sections stay.
      LogError("The lucky wheel's sections cannot be read: {0}", error.what());
    }
  }
  setResult(InitializationResult::Initialized);
}

// Weights 2, 0 and 3 give the ranges [0, 2), [2, 2) and [2, 5) and a total of 5. A section without
// weight keeps its index, which matters because the view turns the index into an angle.
LuckyWheel LuckyWheelManager::GetWheel() const {
  LuckyWheel wheel;
  if (!config) return wheel;
  for (const LuckyWheelReward& reward : config->rewards.rewards) {
    const float start = wheel.total;
    wheel.total = start + reward.weight;
    wheel.entries.push_back({static_cast<int>(wheel.entries.size()), start, wheel.total, reward});
  }
  return wheel;
}

LuckyWheelRoll LuckyWheelManager::RollRandomReward(std::span<const LuckyWheelEntry> rewardList) {
  const LuckyWheelEntry* drawn = DrawFromScale(
      rewardList, [](const LuckyWheelEntry& entry) { return entry.startProbability; },
      [](const LuckyWheelEntry& entry) { return entry.endProbability; }, The<Random>());
  return drawn ? RollOf(*drawn) : LuckyWheelRoll{};
}

// Index 0 is also a real section, so callers must test the reward, not the index, to see whether
// the id was found.
LuckyWheelRoll LuckyWheelManager::RollCustomReward(std::string_view rewardId,
                                                   std::span<const LuckyWheelEntry> rewardList) {
  for (const LuckyWheelEntry& entry : rewardList) {
    if (entry.reward.thumbnailId == rewardId) return RollOf(entry);
  }
  return {};
}

}  // namespace quorbit
