#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/render/graphic.h"
#include "engine/text/text.h"
#include "game/features/party/tovans_party_popups.h"
#include "sdk/framework/modules/singleton.h"

namespace quorbit {

// The weekend party on the map. Once the player has passed its start level, a party can be started on a Saturday or
// a Sunday; from then there are so many hours to complete so many levels, regular ones passed and bonus levels
// finished alike. Half-way brings a small gift when that is switched on, the whole target the prize. The party's
// state lives in the player-data store and is restored as the game starts: a party that ran out of time while the
// game was closed has failed, one that was won and left unclaimed for more than two days is forgotten once this run
// has offered its claim. While a party can be started or runs, its progress and the map button are checked once a
// second. All its dates are local time on the network-corrected clock.
class TovansPartyManager : public OrteliaGames::Toolery::SingletonBehaviour<TovansPartyManager> {
 public:
  using RewardEvent = Event<const std::string&>;

  static void Describe(Type<TovansPartyManager>& type);

  // Raised with the inventory id of a cosmetic that a party gift held.
  static RewardEvent& OnRewardGiven() { return The<Events>().rewardGiven; }

  // Today is a Saturday or a Sunday, or this phone is a tester's.
  static bool CheckWeekendOrTester();

  // The party popup: the start offer, or the party as it stands (the last two are one and the same).
  void ShowStartPopUp();
  void ShowStatusPopUp();
  void ShowResultPopUp() { ShowStatusPopUp(); }
  void OnMapButtonClicked();
  // The popup's answers to the start offer.
  void StartParty();
  void StartDismissed();
  // The gift that a claim opens, 0 to 8, and its granting.
  int DecideGifts(bool isSmall) const;
  void GiveSuccessGift(int type, bool isSmall);
  // The prize: granted, and the party closed for this weekend.
  void FinishParty(int giftType);
  // Hours and minutes left of a started party; nothing before one starts.
  std::array<int, 2> CalculateRemainingTime() const;
  void CloseStatusPopUp();
  // Progress and the map button, once a second.
  void CheckPartyStatus();
  // Regular levels passed and bonus levels finished since the party started.
  int GetPassedLevelsCount();

  // Reads the setting and restores the stored party; the start runs it once the stores are ready.
  void ChecktovansPartyValues();

  bool IsTovansPartyStarted() const { return isTovansPartyStarted; }
  bool IsTovansPartyFinished() const { return isTovansPartyFinished; }
  bool IsTovansPartySuccessShown() const { return isTovansPartySuccessShown; }
  bool IsTovansPartyEnabled() const { return isTovansPartyEnabled; }
  bool IsStartPopUpShown() const { return _isStartPopUpShown; }
  int TovansPartyTargetLevelCount() const { return _tovansPartyTargetLevelCount; }
  bool IsTovansPartySmallGiftActive() const { return _isTovansPartySmallGiftActive; }
  bool IsTovansPartySmallGiftGiven() const { return _isSmallGiftGiven; }
  bool IsSmallGiftReady() const { return _isSmallGiftReady; }
  bool IsLargeGiftReady() const { return _isLargeGiftReady; }
  DateTime ExpectedFinishDate() const { return _tovansPartyExpectedFinishDate; }

  int TovansPartyTotalLevelsPassed = 0;
  int tovansPartyStartLevel = 0;
  int tovansPartyPassedLevelCountAtStart = 0;
  int tovansPartyDuration = 0;
  bool isTovansPartyActive = false;
  Handle<TovansPartyStatusController> controller;

  // On the map.
  Handle<SceneObject> tovansPartyMapButton;
  Handle<Text> tovansPartyMapButtonText;
  Handle<Graphic> notifyImage;

  // The stored keys.
  static constexpr std::string_view kValuesKey = "tovansPartyValues";
  static constexpr std::string_view kStartDateKey = "tovansPartyStartDate";
  static constexpr std::string_view kCountAtStartKey = "tovansPartyPassedLevelCountAtStart";
  static constexpr std::string_view kStartLevelKey = "tovansPartyStartLevel";
  static constexpr std::string_view kFinishDateKey = "tovansPartyFinishDate";
  static constexpr std::string_view kSmallGiftGivenKey = "tovansPartySmallGiftGiven";
  static constexpr std::string_view kSuccessShownKey = "isTovansPartySuccessShown";
  static constexpr std::string_view kStartPopUpShownKey = "isTovansPartyStartPopUpShown";

 protected:
  void OnStart() override;

 private:
  struct Events {
    RewardEvent rewardGiven;
  };
  enum class Label { ReachLevel, Start, ShowStatus, Claim, NextSaturday };

  void SwitchOff();
  void Restore();
  void RestoreClosed();
  void RestoreUnclaimed();
  void RestoreRunning();
  void CheckIfWeekendAndMinLevelHasPassed();
  void SetRunningState(bool smallGiftGiven);
  void PartySuccess();
  void PartySmallGiftSuccess();
  void ResetValues();
  void CheckPassedLevels();
  void UpdateMapButton();
  void ShowMapButton(Label label, bool interactable);
  void NotifyStart();
  void HideNotify();
  void ScheduleStatusCheck();
  Task StatusChecks();
  void OpenPopUp(bool startMode);
  // Regular levels passed and bonus levels finished, ever.
  static int AbsolutePassedLevelsCount();
  static void Send(std::string_view event);
  static int OpenedLevel();

  DateTime _tovansPartyStartDate;
  DateTime _tovansPartyFinishDate;
  DateTime _tovansPartyExpectedFinishDate;
  bool isTovansPartyStarted = false;
  bool isTovansPartyFinished = false;
  bool isTovansPartySuccessShown = false;
  bool isTovansPartyEnabled = false;
  bool _isTovansPartySmallGiftActive = true;
  bool _isSmallGiftReady = false;
  bool _isSmallGiftGiven = false;
  bool _isLargeGiftReady = false;
  bool _isStartPopUpShown = false;
  int _tovansPartyTargetLevelCount = 0;
  std::string _tovansPartyValues;
  TaskHandle statusChecks;
};

}  // namespace quorbit
