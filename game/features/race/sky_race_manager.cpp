/*
 * Runs the level race from load to payout. On start it waits for the remote values and then for
 * the player's data, after which Restore picks a schedule and SetSkyRaceStatus rebuilds the race
 * from what was stored. From there OnUpdate watches the clock and the opened level and calls
 * Finish, which leaves a result due until ShowSkyRaceResult ranks it and pays. The start popup
 * answers through StartSkyRace or SkipSkyRace. The active, started and finished flags, the two
 * dates and the active start level are the state that these steps share.
 */
#include "game/features/race/sky_race_manager.h"

#include <algorithm>
#include <limits>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/text_utilities.h"
#include "engine/motion/tweens.h"
#include "engine/text/localization.h"
#include "game/features/cosmetics/cosmetic_grant.h"
#include "game/features/cosmetics/cosmetic_panel_controls.h"
#include "game/features/race/sky_race_popups.h"
#include "game/flow/game_manager.h"
#include "game/screens/navigation/ui_manager.h"
#include "game/screens/navigation/ui_names.h"
#include "game/startup/config/app_config.h"
#include "game/startup/init.h"
#include "sdk/framework/popups/basalto.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/inventory/duskel_item_ids.h"
#include "sdk/services/player/player_data.h"
#include "sdk/services/remote/orbisk.h"

namespace quorbit {
namespace {

using OrteliaGames::BasaltoCore::Basalto;
using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;
using OrteliaGames::GameUtilities::PlayerDataManager;
using OrteliaGames::Toolery::InitializationResult;

constexpr std::string_view kUnlockKey = "RaceUnlockAtLevel";
constexpr std::string_view kUnlockFallback = "Unlock at Level: +++";
constexpr std::string_view kPlaceholder = "+++";
constexpr int kDefaultTotalLevelCount = 356;

bool Contains(const std::vector<int>& levels, int level) { return std::ranges::find(levels, level) != levels.end(); }

void Remove(std::vector<int>& levels, int level) { std::erase(levels, level); }

// Changes the object only when its state differs, because OnUpdate asks for the same states over
// and over. An unset handle is ignored.
void SetActive(const Handle<SceneObject>& object, bool active) {
  if (object && object->IsActive() != active) object->SetActive(active);
}

// The level count that bounds the schedule when Restore expands it. Without a created Init or a
// loaded config it falls back to 356.
int TotalLevelCount() {
  const AppConfig* config = Init::IsCreated() && Init::Instance()->Config ? Init::Instance()->Config.Get() : nullptr;
  return config ? config->totalLevelCount : kDefaultTotalLevelCount;
}

// A std::string is not made from a string_view implicitly, so the key constants are converted here
// for the player data calls.
std::string Key(std::string_view key) { return std::string(key); }

}  // namespace

void SkyRaceManager::Describe(Type<SkyRaceManager>& type) {
  type.Field("mainUISkyRaceButton", &SkyRaceManager::mainUISkyRaceButton)
      .Field("mainUISkyRaceTextContainer", &SkyRaceManager::mainUISkyRaceTextContainer)
      .Field("mainUISkyRaceText", &SkyRaceManager::mainUISkyRaceText)
      .Field("notifyImage", &SkyRaceManager::notifyImage)
      .Handler("OnSkyRaceStarted", &SkyRaceManager::OnSkyRaceStarted)
      .Handler("OnSkyRaceEnded", &SkyRaceManager::OnSkyRaceEnded);
}

DateTime SkyRaceManager::Now() { return The<Clock>().Now(); }

int SkyRaceManager::OpenedLevel() { return GameManager::User().OpenedLevel; }

// The two waits are nested, so Restore runs only after both services have reported. The callbacks
// hold a handle and test it, since the manager may be gone by the time they run.
void SkyRaceManager::OnStart() {
  _skyRaceLevels.clear();
  _skyRaceSkippedLevels.clear();
  _skyRaceFinishedLevels.clear();
  const Handle<SkyRaceManager> self = this;
  OrteliaGames::OrbiskModule::Orbisk::Instance().WhenReady([self](InitializationResult) {
    if (!self) return;
    const AppConfig* config = Init::IsCreated() ? Init::Instance()->Config.Get() : nullptr;
    // A missing config becomes kNotLoaded and not an empty text: Restore answers the first by
    // going on with the stored schedule, and the second by wiping the race.
    std::string remote = config ? config->tovanraceStartRangePause : std::string(kNotLoaded);
    PlayerDataManager::Instance().WhenReady([self, remote = std::move(remote)](InitializationResult) {
      if (self) self->Restore(remote);
    });
  });
}

void SkyRaceManager::OnEnable() {
  UIManager::BackButtonClicked().Subscribe(this, &SkyRaceManager::OnBackButtonClicked);
}

void SkyRaceManager::OnDisable() { UIManager::BackButtonClicked().UnsubscribeAll(this); }

// Order matters here: the stored values are read first, then the schedule is chosen, then the
// range and the level list are set, and only then can SetSkyRaceStatus judge the stored race,
// whose time limit depends on the range.
void SkyRaceManager::Restore(std::string_view remoteText) {
  _nextRaceStartLevel = 0;
  _skyRaceStatus = PlayerDataManager::Get<std::string>(Key(kStatusKey), {});
  _skyRaceStartDate = PlayerDataManager::Get<DateTime>(Key(kStartDateKey), DateTime{});
  _activeRaceStartLevel = PlayerDataManager::Get<int>(Key(kStartLevelKey), 0);
  _skyRaceFinishedLevels = PlayerDataManager::Get<std::vector<int>>(Key(kFinishedLevelsKey), {});
  _skyRaceSkippedLevels = PlayerDataManager::Get<std::vector<int>>(Key(kSkippedLevelsKey), {});
  IsSkyRaceStarted = PlayerDataManager::Get<bool>(Key(kStartedKey), false);
  _skyRaceFinishDate = PlayerDataManager::Get<DateTime>(Key(kFinishDateKey), DateTime{});
  // This flag is not stored. SetSkyRaceStatus works it out again from the stored dates and the
  // finished levels.
  IsSkyRaceFinished = false;

  // A stored schedule wins over the remote one. One that an older version stored unchecked is dropped, not obeyed: it
  // could name levels without end.
  std::optional<SkyRaceSchedule> schedule;
  if (!IsBlank(_skyRaceStatus)) {
    schedule = SkyRaceRules::ParseSchedule(_skyRaceStatus);
    if (!schedule) {
      LogError("SkyRace stored setting is refused: {0}", _skyRaceStatus);
      _skyRaceStatus.clear();
      PlayerDataManager::Set(Key(kStatusKey), std::string());
    }
  }
  const bool remoteUsable = remoteText != kNotLoaded && !remoteText.empty();
  // The remote text is parsed only when no valid schedule is stored, so a changed remote schedule
  // does not replace one already in use.
  if (!schedule && remoteUsable) {
    LogInfo("SkyRace Remote Config is ---- : {0}", remoteText);
    schedule = SkyRaceRules::ParseSchedule(remoteText);
    if (schedule) {
      _skyRaceStatus = std::string(remoteText);
      PlayerDataManager::Set(Key(kStatusKey), _skyRaceStatus);
    } else {
      // Refused before it is stored, so that it cannot stay to hang a later launch.
      LogError("SkyRace Remote Config is refused, it names no valid start, range and pause: {0}", remoteText);
    }
  }
  if (remoteText == kNotLoaded) {
    LogInfo("SkyRace Remote Config can not be fetched. Continuing with local setting if it exists else deactivated");
  }
  // An empty remote text is the off switch: it ends the race even when a valid schedule is stored.
  if (remoteText.empty()) {
    LogInfo("SkyRace Remote Config is null. SkyRace is not activated remote values: {0}", remoteText);
    return SwitchOff();
  }
  if (!schedule) {
    // A refused remote text leaves a schedule stored by an earlier launch alone; with none there is no race.
    if (remoteUsable) {
      // Only the flags are lowered. Unlike SwitchOff, this leaves the stored dates and levels as
      // they are for a later launch.
      IsSkyRaceActive = false;
      IsSkyRaceStarted = false;
      return;
    }
    return SwitchOff();
  }
  SkyRaceRange = schedule->range;
  _racePauseAmount = schedule->pause;
  _skyRaceLevels = SkyRaceRules::CalculateSkyRaceLevels(*schedule, TotalLevelCount());
  SetSkyRaceStatus();
}

// Wipes the stored schedule and race together, including the record of finished and skipped
// levels, so that the next Restore reads nothing but defaults.
void SkyRaceManager::SwitchOff() {
  IsSkyRaceActive = false;
  IsSkyRaceStarted = false;
  IsSkyRaceFinished = false;
  _skyRaceLevels.clear();
  _skyRaceStatus.clear();
  PlayerDataManager::Set(Key(kStatusKey), std::string());
  PlayerDataManager::Set(Key(kStartDateKey), DateTime{});
  PlayerDataManager::Set(Key(kStartLevelKey), 0);
  PlayerDataManager::Set(Key(kFinishedLevelsKey), std::vector<int>{});
  PlayerDataManager::Set(Key(kSkippedLevelsKey), std::vector<int>{});
  PlayerDataManager::Set(Key(kStartedKey), false);
  PlayerDataManager::Set(Key(kFinishDateKey), DateTime{});
}

// Trims the schedule to the levels still to come and decides which state the stored race is in.
// With levels 10, 20 and 30 and level 12 opened, 10 is dropped and the next start is 20. If the
// race of level 10 is still running, 10 stays in the list and the next start is still 20.
void SkyRaceManager::SetSkyRaceStatus() {
  const int opened = OpenedLevel();
  // The stored race, running or with its result still due, keeps its start level: it is the race's own, and the last
  // race of the schedule would otherwise be lost with it.
  const bool resultDue = !IsSkyRaceStarted && _skyRaceFinishDate != DateTime{} && _skyRaceStartDate != DateTime{} &&
                         !Contains(_skyRaceFinishedLevels, _activeRaceStartLevel);
  const bool raceHeld = (IsSkyRaceStarted || resultDue) && _skyRaceStartDate != DateTime{};
  std::vector<int> remaining;
  for (const int level : _skyRaceLevels) {
    // Restore sets the next start to 0, which here means not found yet, so the first level in the
    // list above the opened one is taken and later ones leave it alone.
    if (opened < level && _nextRaceStartLevel == 0) _nextRaceStartLevel = level;
    const bool held = raceHeld && level == _activeRaceStartLevel;
    // A level equal to the opened one is kept, because that is the very moment at which
    // CheckSkyRace offers its race.
    if (!held &&
        (Contains(_skyRaceFinishedLevels, level) || Contains(_skyRaceSkippedLevels, level) || level < opened)) {
      continue;
    }
    remaining.push_back(level);
  }
  _skyRaceLevels = std::move(remaining);
  if (_skyRaceLevels.empty() && !raceHeld) {
    LogInfo("No race to compete");
    IsSkyRaceActive = false;
    IsSkyRaceStarted = false;
    return;
  }
  IsSkyRaceActive = true;
  // Without a start date there is no race to resume, whatever the stored flag says. The feature
  // stays active and waits for the next race level.
  if (_skyRaceStartDate == DateTime{}) {
    LogInfo("No active SkyRace found");
    IsSkyRaceStarted = false;
    PlayerDataManager::Set(Key(kStartLevelKey), 0);
    return;
  }
  // The race ended in an earlier session but its result was not taken, so it is only marked as
  // finished. The stored finish date is kept, since CalculateEndRank measures up to it.
  if (resultDue) {
    LogInfo("SkyRace has ended");
    IsSkyRaceFinished = true;
    return;
  }
  if (!IsSkyRaceStarted) return;
  const DateTime now = Now();
  // The race may have run out while the game was closed. With a range of 5 the limit is 550
  // seconds, and a race started at level 20 is also over once level 25 is opened.
  if (_skyRaceStartDate < now - TimeSpan::FromSeconds(RaceSeconds()) ||
      opened >= _activeRaceStartLevel + SkyRaceRange) {
    LogInfo("SkyRace has ended");
    Finish(now);
    return;
  }
  LogInfo("There is an active SkyRace");
  IsSkyRaceFinished = false;
}

// Started false with finished true means that a result is due. The level is not yet listed as
// finished: ShowSkyRaceResult does that when the result is taken, and SetSkyRaceStatus relies on
// the difference. Callers that have the map on show call NotifyStop themselves.
void SkyRaceManager::Finish(const DateTime& when) {
  IsSkyRaceStarted = false;
  IsSkyRaceFinished = true;
  _skyRaceFinishDate = when;
  // The finish is stored with the race, so that its result is still due after a restart.
  PlayerDataManager::Set(Key(kStartedKey), false);
  PlayerDataManager::Set(Key(kFinishDateKey), when);
}

// Keeps the map button in step with the state and ends a running race. While no race runs, the
// label is refreshed on each update, so a changed next start level shows up without a further
// call.
void SkyRaceManager::OnUpdate() {
  if (!IsSkyRaceActive) {
    SetActive(mainUISkyRaceButton, false);
    return;
  }
  if (!IsSkyRaceStarted || IsSkyRaceFinished) {
    SetActive(mainUISkyRaceButton, true);
    ShowUnlockText();
    SetActive(mainUISkyRaceTextContainer, true);
  } else {
    SetActive(mainUISkyRaceTextContainer, false);
  }
  if (!IsSkyRaceStarted) return;
  const DateTime now = Now();
  // Reaching the finish level and running out of time end the race in the same way. The comparison
  // is strict, so with a range of 5 the race still runs at exactly 550 seconds.
  if (now > _skyRaceStartDate + TimeSpan::FromSeconds(RaceSeconds()) ||
      OpenedLevel() >= _activeRaceStartLevel + SkyRaceRange) {
    Finish(now);
    NotifyStop();
  }
}

// More than a query: when no levels are left and no result is due, it lowers the active flag, and
// the next OnUpdate then hides the button.
bool SkyRaceManager::CheckSkyRace() {
  LogInfo("SKYRACE - isactive: {0} isstarted: {1} isfinished: {2} levelcount: {3}", IsSkyRaceActive ? "True" : "False",
          IsSkyRaceStarted ? "True" : "False", IsSkyRaceFinished ? "True" : "False", _skyRaceLevels.size());
  if (!IsSkyRaceActive) return false;
  // A result that is due comes first: the last race's level may be the only one left, and it is still to be paid.
  if (IsSkyRaceFinished && !IsSkyRaceStarted) return true;
  if (_skyRaceLevels.empty()) {
    IsSkyRaceActive = false;
    return false;
  }
  return IsDue(OpenedLevel());
}

// The level has to match exactly. With a race at level 20, a player who has opened 21 is no longer
// offered it. A running race blocks every offer.
bool SkyRaceManager::IsDue(int level) const {
  return Contains(_skyRaceLevels, level) && !Contains(_skyRaceSkippedLevels, level) &&
         !Contains(_skyRaceFinishedLevels, level) && !IsSkyRaceStarted;
}

// The screen name is pushed before the popup is mounted, and has to come off again on either path:
// here if mounting fails, otherwise when the popup closes.
void SkyRaceManager::ShowSkyRaceStartPopUp(int raceLevel) {
  UIManager::Instance()->History.PushUI(std::string(UINames::SkyRaceUI));
  const Handle<SkyRaceStartPopUpController> popup = Basalto::Instance()->Mount<SkyRaceStartPopUpController>();
  if (!popup) {
    // Nothing else would release the gate that the end of the level waits on.
    UIManager::Instance()->History.TryPopUI(std::string(UINames::SkyRaceUI));
    GameManager::Instance()->SetIsPopupActive(false);
    return;
  }
  popup->Model().RaceStartLevel.Set(raceLevel);
  popup->Model().RaceRange.Set(SkyRaceRange);
  popup->Open();
}

void SkyRaceManager::ShowSkyRaceStatusPopUp(int raceLevel) {
  if (!IsSkyRaceStarted || IsSkyRaceFinished) return;
  UIManager::Instance()->History.PushUI(std::string(UINames::SkyRaceUI));
  const Handle<SkyRaceStatusPopUpController> popup = Basalto::Instance()->Mount<SkyRaceStatusPopUpController>();
  if (!popup) {
    UIManager::Instance()->History.TryPopUI(std::string(UINames::SkyRaceUI));
    GameManager::Instance()->SetIsPopupActive(false);
    return;
  }
  // The range is set ahead of the remaining levels, because the view places its sliders with the
  // range it last received.
  popup->Model().RaceRange.Set(SkyRaceRange);
  // A race from level 20 with a range of 5 ends at 25, so raceLevel 22 leaves 3 levels.
  popup->Model().RemainingLevels.Set(_activeRaceStartLevel + SkyRaceRange - raceLevel);
  popup->Open();
}

// Sets the race in memory and in the player's data. The old finish date is cleared in both, as a
// finish date left from an earlier race would otherwise describe this one.
void SkyRaceManager::StartSkyRace(int levelNum) {
  _activeRaceStartLevel = levelNum;
  _skyRaceStartDate = Now();
  _skyRaceFinishDate = DateTime{};
  IsSkyRaceStarted = true;
  IsSkyRaceFinished = false;
  PlayerDataManager::Set(Key(kStartLevelKey), levelNum);
  PlayerDataManager::Set(Key(kStartDateKey), _skyRaceStartDate);
  PlayerDataManager::Set(Key(kFinishDateKey), DateTime{});
  LogInfo("Starting Sky Race at: {0}Sky Race will finish at: {1}", _skyRaceStartDate.ToText(),
          (_skyRaceStartDate + TimeSpan::FromSeconds(RaceSeconds())).ToText());
  PlayerDataManager::Set(Key(kStartedKey), true);
  NotifyStart();
  SkyRaceStarted.Raise();
}

// Declining is permanent for this level: it joins the stored skipped list and leaves the levels to
// come.
void SkyRaceManager::SkipSkyRace(int raceLevel) {
  IsSkyRaceStarted = false;
  IsSkyRaceFinished = false;
  if (!Contains(_skyRaceSkippedLevels, raceLevel)) {
    _skyRaceSkippedLevels.push_back(raceLevel);
    Remove(_skyRaceLevels, raceLevel);
  }
  PlayerDataManager::Set(Key(kSkippedLevelsKey), _skyRaceSkippedLevels);
  // Set before NotifyStop, which writes this number in the label. Declining level 20 with a range
  // of 5 and a pause of 3 gives 28.
  _nextRaceStartLevel = raceLevel + SkyRaceRange + _racePauseAmount;
  NotifyStop();
}

// The level is recorded as finished before anything is paid, so SetSkyRaceStatus will not find the
// same result due after a restart.
void SkyRaceManager::ShowSkyRaceResult() {
  if (!Contains(_skyRaceFinishedLevels, _activeRaceStartLevel)) _skyRaceFinishedLevels.push_back(_activeRaceStartLevel);
  Remove(_skyRaceLevels, _activeRaceStartLevel);
  PlayerDataManager::Set(Key(kFinishedLevelsKey), _skyRaceFinishedLevels);
  // The rank comes from the dates in memory. Only the stored finish date is cleared below.
  const int rank = CalculateEndRank();
  IsSkyRaceStarted = false;
  IsSkyRaceFinished = false;
  PlayerDataManager::Set(Key(kStartedKey), false);
  PlayerDataManager::Set(Key(kFinishDateKey), DateTime{});
  NotifyStop();
  SkyRaceEnded.Raise();

  // The regular successor is preferred: start 20, range 5 and pause 3 give 28. If 28 is not among
  // the levels to come, the lowest remaining one is used.
  const int next = _activeRaceStartLevel + SkyRaceRange + _racePauseAmount;
  if (Contains(_skyRaceLevels, next)) {
    _nextRaceStartLevel = next;
  } else if (!_skyRaceLevels.empty()) {
    _nextRaceStartLevel = std::ranges::min(_skyRaceLevels);
  }
  // After the last race the button keeps its level: the next check switches the race off and hides it.

  const SkyRaceRules::Reward reward = SkyRaceRules::RewardFor(rank);
  if (reward.brainPoints == 0 && reward.cosmetics == 0) {
    ShowUnlockText();
    SetActive(mainUISkyRaceTextContainer, true);
    if (notifyImage) {
      const Handle<Graphic> dot = notifyImage;
      FadeTo(*notifyImage, 0, kFadeTime).OnComplete([dot] {
        if (dot) dot->Owner().SetActive(false);
      });
    }
    GameManager::Instance()->SetIsPopupActive(false);
    return;
  }

  // The reward is the player's before the popup shows, so that no way of leaving it loses what was won.
  Duskel::AddItem(DuskelItemIds::Brainpoint, reward.brainPoints);
  // The total for the popup. It starts at the rank's own points and grows with each grant that
  // yields points in place of a cosmetic.
  int brainPoints = reward.brainPoints;
  int cosmetics = 0;
  for (int i = 0; i < reward.cosmetics; ++i) {
    const Handle<CosmeticPanelControls> panel = CosmeticPanelControls::Instance();
    const CosmeticGrant grant =
        panel ? CosmeticGifts::GrantRandom({panel->mouthList.Get(), panel->eyesList.Get(), panel->hairList.Get()})
              : CosmeticGifts::GrantRandom({});
    if (grant.IsItem()) {
      ++cosmetics;
      OnRewardGiven().Raise(grant.itemId);
      LogInfo("You earned {0} cosmetic", grant.itemId);
    } else {
      // Every cosmetic is owned already: brain points stand in for it.
      brainPoints += grant.brainPoints;
    }
  }
  // Unlike the start and status popups, this one pushes no screen name, and its closing removes
  // none.
  const Handle<SkyRaceResultPopUpController> popup = Basalto::Instance()->Mount<SkyRaceResultPopUpController>();
  if (!popup) {
    GameManager::Instance()->SetIsPopupActive(false);
    return;
  }
  popup->Model().BpReward.Set(brainPoints);
  popup->Model().CosmeticReward.Set(cosmetics);
  popup->Open();
}

// With the race started at level 20 and level 22 opened, 2 levels are done.
int SkyRaceManager::CalculateCompletedLevels() const { return OpenedLevel() - _activeRaceStartLevel; }

// A provisional rank: the time so far against the levels done so far.
int SkyRaceManager::CalculateTovansRank() const {
  return SkyRaceRules::RankFor((Now() - _skyRaceStartDate).TotalSeconds(), CalculateCompletedLevels());
}

// Measures the whole race time against the full range, even if the time ran out before the finish
// level. With a range of 5, a race that ran out took more than 550 seconds, which is over 110 a
// level.
int SkyRaceManager::CalculateEndRank() const {
  return SkyRaceRules::RankFor((_skyRaceFinishDate - _skyRaceStartDate).TotalSeconds(), SkyRaceRange);
}

// Shows the running state and raises the event, but changes no flags and stores nothing. Starting
// a race is the work of StartSkyRace.
void SkyRaceManager::OnSkyRaceStarted() {
  NotifyStart();
  SkyRaceStarted.Raise();
}

void SkyRaceManager::OnSkyRaceEnded() {
  NotifyStop();
  SkyRaceEnded.Raise();
}

void SkyRaceManager::ShowUnlockText() {
  if (!mainUISkyRaceText) return;
  const std::string text =
      ReplaceAll(The<Localization>().Translate(kUnlockKey, kUnlockFallback), kPlaceholder, ToText(_nextRaceStartLevel));
  // Compared first because OnUpdate comes through here repeatedly, and setting the same text again
  // would be wasted work.
  if (mainUISkyRaceText->text != text) mainUISkyRaceText->SetText(text);
}

// The label with the next start level gives way to the notify image while a race runs.
void SkyRaceManager::NotifyStart() {
  SetActive(mainUISkyRaceTextContainer, false);
  if (!notifyImage) return;
  notifyImage->Owner().SetActive(true);
  FadeTo(*notifyImage, 1, kFadeTime);
}

// Brings back the label. After a result the next start level is chosen later than this call, and
// OnUpdate then writes the new number.
void SkyRaceManager::NotifyStop() {
  ShowUnlockText();
  SetActive(mainUISkyRaceTextContainer, true);
  if (!notifyImage) return;
  FadeTo(*notifyImage, 0, kFadeTime);
  notifyImage->Owner().SetActive(false);
}

// The click arrives with the name of a screen, and those of other screens are ignored.
void SkyRaceManager::OnBackButtonClicked(const std::string& uiName) {
  if (uiName != UINames::SkyRaceUI) return;
  SetActive(mainUISkyRaceTextContainer, false);
  if (notifyImage) notifyImage->Owner().SetActive(false);
  UIManager::Instance()->History.TryPopUI(std::string(UINames::SkyRaceUI));
}

}  // namespace quorbit
