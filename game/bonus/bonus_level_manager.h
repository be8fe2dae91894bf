#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "game/bonus/bonus_level_config.h"
#include "game/startup/profile/user_profile.h"
#include "sdk/framework/modules/async_singleton.h"

namespace quorbit {

class BonusGamePlayManager;
class BonusLevelButton;

// The one service of the bonus levels. It owns their configuration, keeps the player's records of them in step with
// it, opens a level into the game's bonus-level container and ends it, shows the bonus levels' interstitial when a
// level asks, and refreshes the map's bonus-level buttons after an unlock or a finished level.
class BonusLevelManager : public OrteliaGames::Toolery::AsyncSingleton<BonusLevelManager> {
 public:
  static constexpr std::string_view kConfigPath = "Config/BonusLevelConfig";

  // The load hook: loads the configuration, binds its remote settings and starts.
  static void Inject();

  // The configured list, the JSON's when it has one, and the player's records extended to it. Throws for JSON that
  // cannot be read, leaving both as they were.
  std::vector<BonusLevelData> UpdateLatestConfig();
  // Makes a record for every configured level that has none yet, in order; records are never removed or refreshed.
  std::vector<BonusLevel>& GetUserBonusLevels(const std::vector<BonusLevelData>& levelDatas);
  // The player's record of the level. A level without one gets a locked record that nothing keeps.
  BonusLevel& GetUserLevelFromLevelData(const BonusLevelData& levelData);
  static UserProfile& User();

  // The configured levels, and how many of them the game offers: the remote count, never more than there are levels
  // and records.
  const std::vector<BonusLevelData>& Levels() const;
  int BonusLevelCount();

  // Opens a level. Without a record the profile's is used; without a frame the level finds the one it lies in.
  void OpenLevel(const BonusLevelData& level, BonusLevel* userLevelData = nullptr,
                 BonusGamePlayManager* bonusGamePlayManager = nullptr);
  // Ends the level in play: won, or left by the frame's home button, which counts nothing.
  void DestroyActiveLevel(bool fromHomeButton);
  // Asks for the bonus levels' interstitial once `delayTime` has passed.
  void ShowInterstitial(float delayTime);

  // The map's bonus-level buttons, registered as the road gives each its level.
  void CheckAndAddBonusLevelButton(BonusLevelButton* button);
  // Shows the player's record on the map button of the level with that number, counted from 1.
  void UpdateBonusLevelButtonUI(int levelno);

  // For the developer's options: every record back to the start, the player at level 10 with ten levels passed and
  // twenty keys.
  void TestingTutorial();

  Handle<BonusLevelConfig> config;
  BonusLevelData activeLevelData;
  // Raised when what the unlock buttons show may have changed.
  Event<> ButtonUINeedsUpdate;
  Handle<SceneObject> currentLevelGO;
  Handle<SceneObject> currentLevelAsset;
  std::vector<Handle<BonusLevelButton>> bonusLevelButtons;

 protected:
  void OnInitialize(OrteliaGames::Toolery::ResultCallback setResult) override;

 private:
  void OnLevelInstantiated(Handle<SceneObject> level, const BonusLevelData& data, BonusLevel* record,
                           BonusGamePlayManager* frame);
  Task C_OpenLevel(BonusLevelData level, BonusLevel* userLevelData, BonusGamePlayManager* frame);
  Task C_ShowInterstitial(float delayTime);

  // Records that no profile holds: they live as long as the game, so a level may keep pointing at one.
  std::deque<BonusLevel> looseRecords;
  // A level is on its way: an instance that arrives once the level has been left is given back.
  bool opening = false;
};

}  // namespace quorbit
