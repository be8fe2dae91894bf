#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/render/image.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "game/bonus/bonus_level_data.h"
#include "game/startup/profile/user_profile.h"

namespace quorbit {

// One panel of the bonus levels' list: the level's thumbnail and number, a cover until the player has opened enough
// levels, and the ways to unlock it (keys, brain points at 25 a key, or rewarded videos), arranged by the remote
// `specLevelUnlockVersion`. Once unlocked its play button opens the level.
class BonusLevelPanelButton : public Component {
 public:
  static constexpr int kLevelsPerBonusLevel = 5;
  static constexpr int kPointsPerKey = 25;

  static void Describe(Type<BonusLevelPanelButton>& type);

  // Raised after the map's popup unlocked a level: every page panel shows its record again.
  static Event<>& BonusLevelRefreshButton();

  void RefreshButton();
  void UpdateButtons(const std::string& itemid, int quantity);
  void ButtonsActiveChanged();
  void OrganizeButtons(bool isLevelLock, int specialLevelVariant);

  void UnlockLevelWithKey();
  void UnlockLevelWithPoint();
  void WatchRewarded();
  void UnlockLevelWithRewarded();
  void PlayButton();

  int keyValue = 0;
  int watchCount = 0;
  int rewardedNumb = 0;
  int levelNumb = 0;  // The bonus index, from 0.
  bool isMapButton = false;

  Handle<Text> rewardedPercent;
  Handle<Image> rwProcessFill;
  Handle<Text> levelNumbText;
  Handle<Text> keyValueText;
  Handle<Text> bpValueText;
  Handle<SceneObject> levelPanel;
  Handle<SceneObject> playButton, kyButton, rwButton, bpButton;
  PictureRef defaultRVSprite;
  Handle<Image> rwIcon;
  PictureRef ticketSprite;
  Handle<SceneObject> ignoredObject;
  Handle<Text> requiredLevel;

  BonusLevelData bonusLevelData;

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Events {
    Event<> refresh;
  };

  // The player's record of the panel's level, kept in the profile.
  BonusLevel& Record();
  // Reads the level, its price and its videos from the configuration.
  void ReadLevel();
  void LoadThumbnail();
  void ShowWatches();
  void SetRewardedIcon();
  // Unlocks the record, stores the profile and shows the map button and the panel unlocked.
  void Unlock();
  // Pays `price` of the item, or opens the shop at `shopState` when the player has too little.
  void UnlockWith(std::string_view itemId, int price, int shopState);
  void OnWatched();

  bool levelRead = false;
};

}  // namespace quorbit
