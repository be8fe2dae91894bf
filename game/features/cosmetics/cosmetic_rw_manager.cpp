/*
 * Counts the videos watched towards each item and keeps the counts as JSON in the data folder.
 * Inject sets the configuration and initializes, which puts the saved list, if it can be read, in
 * place of the starting one. RecordWatch then raises a count and saves the whole list. The methods
 * reach the live list through Rewards().
 */
#include "game/features/cosmetics/cosmetic_rw_manager.h"

#include "engine/core/data_folder.h"
#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "sdk/framework/utilities/og_utility.h"

namespace quorbit {

using OrteliaGames::Toolery::InitializationResult;

void CosmeticRW::Describe(Type<CosmeticRW>& type) {
  type.Field("itemNumb", &CosmeticRW::itemNumb)
      .Field("watchCount", &CosmeticRW::watchCount)
      .Field("requiredNumb", &CosmeticRW::requiredNumb);
}

void CosmeticRWCollection::Describe(Type<CosmeticRWCollection>& type) {
  type.Field("rewards", &CosmeticRWCollection::rewards);
}

void CosmeticRWConfig::Describe(Type<CosmeticRWConfig>& type) {
  type.Field("cosmeticRewards", &CosmeticRWConfig::cosmeticRewards)
      .Field("cosmeticRewardsJson", &CosmeticRWConfig::cosmeticRewardsJson);
}

void CosmeticRWManager::Inject() {
  CosmeticRWManager& manager = Instance();
  // The configuration has to be set before Initialize: OnInitialize fills whatever list Rewards()
  // picks, and without config the saved counts would land in unconfigured.
  manager.config = OrteliaGames::Toolery::OGUtility::LoadConfig<CosmeticRWConfig>();
  manager.Initialize();
}

void CosmeticRWManager::OnInitialize(OrteliaGames::Toolery::ResultCallback setResult) {
  if (const std::optional<std::string> text = LoadJsonCosmeticRW()) {
    // The text is kept even when the parse below fails.
    if (config) config->cosmeticRewardsJson = *text;
    try {
      Rewards() = FromJson<CosmeticRWCollection>(*text).rewards;
    } catch (const std::exception& error) {
      // The starting list stays; the next watch writes the file again from it.
      LogWarning("The rewarded cosmetic counts cannot be read: {0}", error.what());
    }
  }
  // An unreadable list is only logged, and initialization still reports success.
  setResult(InitializationResult::Initialized);
}

std::optional<std::string> CosmeticRWManager::LoadJsonCosmeticRW() const {
  return ReadFileIfExists(The<DataFolder>().Path(save_file));
}

void CosmeticRWManager::SaveJsonCosmeticRW() {
  try {
    // The list is wrapped in a collection so that the file has the shape that OnInitialize parses.
    WriteFileAtomically(The<DataFolder>().Path(save_file), ToJson(CosmeticRWCollection{Rewards()}));
  } catch (const std::exception& error) {
    LogError("The rewarded cosmetic counts cannot be written: {0}", error.what());
  }
}

std::string CosmeticRWManager::GetRewardedItemState(int itemNumb) const {
  const int index = GetRewardedItemIndex(itemNumb);
  if (index < 0) return {};
  // Rewards() is not const because it hands out the list for changing; the cast is used here only
  // to read.
  const CosmeticRW& entry = const_cast<CosmeticRWManager*>(this)->Rewards()[index];
  return Format("{0}/{1}", entry.watchCount, entry.requiredNumb);
}

int CosmeticRWManager::GetRewardedItemIndex(int itemNumb) const {
  const std::vector<CosmeticRW>& rewards = const_cast<CosmeticRWManager*>(this)->Rewards();
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    if (rewards[i].itemNumb == itemNumb) return static_cast<int>(i);
  }
  return -1;
}

// The returned reference points into the live list, so it holds only until that list grows or is
// replaced.
const CosmeticRW& CosmeticRWManager::RecordWatch(const CosmeticItem& item) {
  int index = GetRewardedItemIndex(item.itemNumb);
  if (index < 0) {
    // The first watch already counts: item 7 with a requirement of 5 gets the entry 7, 1, 5 and
    // reads "1/5".
    Rewards().emplace_back(item.itemNumb, 1, item.requiredRWNumb);
    index = static_cast<int>(Rewards().size()) - 1;
  } else {
    ++Rewards()[index].watchCount;
  }
  SaveJsonCosmeticRW();
  return Rewards()[index];
}

std::vector<CosmeticRW>& CosmeticRWManager::Rewards() {
  // With a configuration the live list is the asset's own, so loading and watching change the
  // asset in memory.
  return config ? config->cosmeticRewards.rewards : unconfigured.rewards;
}

}  // namespace quorbit
