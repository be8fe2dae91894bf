#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/render/graphic.h"
#include "engine/text/text.h"
#include "game/features/race/sky_race_rules.h"
#include "game/startup/scene_singletons.h"

namespace quorbit {

// The level race: a remote schedule names the levels at which a race is offered. A race that the player starts runs
// until they reach the level `range` levels on, or until `range` × 110 seconds have passed on the device's clock, and
// its average time a level ranks it 1 to 4 for brain points and, for the two best, a cosmetic.
//
// The manager keeps the race in the player's data, so that a race running, or finished with its result not yet
// taken, outlives a restart. The end of a level asks CheckSkyRace and then opens the start or the result popup; the
// map's race button opens the status popup while a race runs, and the level popup reads the progress and the rank.
class SkyRaceManager : public SceneSingleton<SkyRaceManager> {
 public:
  using RewardEvent = Event<const std::string&>;

  // The player's data.
  static constexpr std::string_view kStatusKey = "skyRaceStatus";
  static constexpr std::string_view kStartDateKey = "skyRaceStartDate";
  static constexpr std::string_view kStartLevelKey = "skyRaceStartLevel";
  static constexpr std::string_view kFinishedLevelsKey = "skyRaceFinishedLevels";
  static constexpr std::string_view kSkippedLevelsKey = "skyRaceSkippedLevels";
  static constexpr std::string_view kStartedKey = "isSkyRaceStarted";
  // When the race whose result is still due ended; the minimum date when none is due.
  static constexpr std::string_view kFinishDateKey = "skyRaceFinishDate";
  static constexpr std::string_view kNotLoaded = "notloaded";

  static void Describe(Type<SkyRaceManager>& type);

  // Raised with the inventory id of each cosmetic that a race pays.
  static RewardEvent& OnRewardGiven() { return The<Events>().rewardGiven; }

  // Whether the end of a level should show a race popup: the result of a finished race, or the offer of one when the
  // player has opened a race level that was neither run nor declined.
  bool CheckSkyRace();
  void ShowSkyRaceStartPopUp(int raceLevel);
  // Only while a race runs: the levels from raceLevel to the finish.
  void ShowSkyRaceStatusPopUp(int raceLevel);
  // Takes the finished race's result: it pays, and opens the result popup for ranks 1 to 3. Rank 4 opens nothing and
  // releases the popup gate itself.
  void ShowSkyRaceResult();
  void StartSkyRace(int levelNum);
  void SkipSkyRace(int raceLevel);

  int CalculateCompletedLevels() const;
  // The rank that the race would have if it ended now; 4 before any level is done.
  int CalculateTovansRank() const;
  int CalculateEndRank() const;

  // For scene bindings.
  void OnSkyRaceStarted();
  void OnSkyRaceEnded();

  // The load, once the remote values and the player's data are there: the schedule in effect, the race levels still
  // to come and the stored race. `remoteText` is the remote setting as it arrived.
  void Restore(std::string_view remoteText);

  const std::vector<int>& RaceLevels() const { return _skyRaceLevels; }
  int NextRaceStartLevel() const { return _nextRaceStartLevel; }
  int ActiveRaceStartLevel() const { return _activeRaceStartLevel; }

  bool IsSkyRaceStarted = false;
  bool IsSkyRaceFinished = false;
  bool IsSkyRaceActive = false;
  int SkyRaceRange = 0;
  Event<> SkyRaceStarted;
  Event<> SkyRaceEnded;

  Handle<SceneObject> mainUISkyRaceButton;
  Handle<SceneObject> mainUISkyRaceTextContainer;
  Handle<Text> mainUISkyRaceText;
  Handle<Graphic> notifyImage;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Events {
    RewardEvent rewardGiven;
  };

  static constexpr float kFadeTime = 1;
  static constexpr double kNoLevelTime = 0;

  void SetSkyRaceStatus();
  void SwitchOff();
  void Finish(const DateTime& when);
  bool IsDue(int level) const;
  double RaceSeconds() const { return SkyRaceRange * SkyRaceRules::kSecondsPerLevel; }
  void ShowUnlockText();
  void NotifyStart();
  void NotifyStop();
  void OnBackButtonClicked(const std::string& uiName);
  static DateTime Now();
  static int OpenedLevel();

  DateTime _skyRaceStartDate;
  DateTime _skyRaceFinishDate;
  std::vector<int> _skyRaceLevels;
  std::vector<int> _skyRaceSkippedLevels;
  std::vector<int> _skyRaceFinishedLevels;
  int _activeRaceStartLevel = 0;
  int _nextRaceStartLevel = 0;
  int _racePauseAmount = 0;
  std::string _skyRaceStatus;
};

}  // namespace quorbit
