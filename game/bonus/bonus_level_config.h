#pragma once

#include <string>

#include "engine/scene/resources.h"
#include "game/bonus/bonus_level_data.h"

namespace quorbit {

// The bonus levels' settings, read from Config/BonusLevelConfig; the switches are overridden by remote keys of the
// same names.
class BonusLevelConfig : public Asset {
 public:
  static void Describe(Type<BonusLevelConfig>& type);

  bool IsBonusLevelEnabled = false;        // The map's bonus-level buttons and popup.
  std::string bonusLevelJson;              // When not blank, the level list in its JSON form replaces `bonusLevels`.
  bool BonusLevelMapButtonActive = false;  // The bonus levels' entry: on the map, or on their page.
  int BonusLevelPanelsType = 0;            // The panels' layout, A (0) or B (1); any other shows neither.
  int BonusLevelButtonsType = 0;           // 1 makes an opened gift box move.
  // The offer after a level: only after the one level set here, or else after every fifth.
  bool BonusLevelPanelPopupOneTime = false;
  int BonusLevelPanelPopupOneTimeLevel = 0;
  bool RewardedKeyEnabled = false;  // Shows the shop's free key.
  int RewardedKeyCountTime = 0;     // Seconds between two free keys, and between two free tickets.
  BonusLevelCollection bonusLevels;
  BonusLevelRWCollection bonusLevelRW;

  // The level list as JSON, in the form `bonusLevelJson` takes.
  std::string GetJson() const;
};

}  // namespace quorbit
