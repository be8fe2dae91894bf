#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/resources.h"
#include "game/features/cosmetics/cosmetic_item.h"
#include "sdk/framework/modules/async_singleton.h"

namespace quorbit {

// How far the player has come towards one item that videos unlock.
struct CosmeticRW {
  static void Describe(Type<CosmeticRW>& type);
  CosmeticRW() = default;
  CosmeticRW(int itemNumb, int watchCount, int requiredNumb)
      : itemNumb(itemNumb), watchCount(watchCount), requiredNumb(requiredNumb) {}
  bool operator==(const CosmeticRW&) const = default;

  int itemNumb = 0;
  int watchCount = 0;
  // Kept from when the entry was made, so a later change of the item's requirement does not move the goal.
  int requiredNumb = 0;
};

struct CosmeticRWCollection {
  static void Describe(Type<CosmeticRWCollection>& type);

  std::vector<CosmeticRW> rewards;  // In the order they were made.
};

class CosmeticRWConfig : public Asset {
 public:
  static void Describe(Type<CosmeticRWConfig>& type);

  // The starting list while the player has no file yet.
  CosmeticRWCollection cosmeticRewards;
  std::string cosmeticRewardsJson;  // The file's text as last read.
};

// The videos watched for each item that videos unlock, kept in a small file of the data folder that is written after
// every completed watch and at no other time.
class CosmeticRWManager : public OrteliaGames::Toolery::AsyncSingleton<CosmeticRWManager> {
 public:
  static constexpr std::string_view kSaveFile = "CosmeticRW.txt";

  // The load hook.
  static void Inject();

  // The file's whole text; none while there is no file.
  std::optional<std::string> LoadJsonCosmeticRW() const;
  // Replaces the file with the live list. A file that cannot be written is logged and the count lives on in memory,
  // to be written with the next watch.
  void SaveJsonCosmeticRW();

  // "2/5" for the first entry of that number, empty without one.
  std::string GetRewardedItemState(int itemNumb) const;
  // The first entry of that number, or -1.
  int GetRewardedItemIndex(int itemNumb) const;

  // Counts one completed watch of the item, making its entry at the first, and writes the file.
  const CosmeticRW& RecordWatch(const CosmeticItem& item);

  std::vector<CosmeticRW>& Rewards();

  std::string save_file = std::string(kSaveFile);
  Handle<CosmeticRWConfig> config;

 protected:
  void OnInitialize(OrteliaGames::Toolery::ResultCallback setResult) override;

 private:
  // Stands in for the live list when no configuration was shipped.
  CosmeticRWCollection unconfigured;
};

}  // namespace quorbit
