/*
 * Runs a timed party in which the player passes a target number of levels for a small and a large
 * gift. At start it waits for the remote config and then for the player data, settles which
 * setting applies, and rebuilds the party's state from the stored dates and flags. While a party
 * can run or be started, a check each second turns progress into flags and the flags into the map
 * button's label. Taps on that button open a popup whose outcome comes back through StartParty,
 * StartDismissed, GiveSuccessGift or FinishParty. State that must outlive the game is written to
 * the player data as it changes.
 */
#include "game/features/party/tovans_party_manager.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/motion/tweens.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "game/analytics/game_events.h"
#include "game/features/cosmetics/cosmetic_grant.h"
#include "game/features/cosmetics/cosmetic_panel_controls.h"
#include "game/features/party/tovans_party_rules.h"
#include "game/flow/game_manager.h"
#include "game/startup/config/app_config.h"
#include "game/startup/init.h"
#include "game/startup/survey/survey_manager.h"
#include "sdk/framework/popups/basalto.h"
#include "sdk/framework/utilities/date_time_utility.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/inventory/duskel_item_ids.h"
#include "sdk/services/player/player_data.h"
#include "sdk/services/remote/orbisk.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;
using OrteliaGames::GameUtilities::PlayerDataManager;
using OrteliaGames::Toolery::DateTimeUtility;

// Marks a config that did not arrive, as opposed to an empty setting, which switches the party
// off.
constexpr std::string_view kNotLoaded = "notloaded";
constexpr std::string_view kStartOpen = "ev_tovansparty_start_open";
constexpr std::string_view kStartClicked = "ev_tovansparty_start_clicked";
constexpr std::string_view kStartClosed = "ev_tovansparty_start_closed";
constexpr std::string_view kSmallClaim = "ev_tovansparty_small_claim";
constexpr std::string_view kLargeClaim = "ev_tovansparty_large_claim";
constexpr double kStatusCheckInterval = 1;
constexpr float kNotifyFadeTime = 1;
// A won party waits this many whole days for its claim.
constexpr int kClaimDays = 2;

// A default date means unset. Restore tells the stages of a party apart by comparing the stored
// dates with it.
const DateTime kNoDate{};

std::string Key(std::string_view key) { return std::string(key); }

DateTime Now() { return DateTimeUtility::Now(); }

// Null until Init exists and holds a config, so each caller has to choose its own default.
AppConfig* Config() { return Init::IsCreated() ? Init::Instance()->Config.Get() : nullptr; }

std::string DayName(DayOfWeek day) {
  // The day is used as the index, so the names must keep the order of DayOfWeek.
  static constexpr std::array<std::string_view, 7> kNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                          "Thursday", "Friday", "Saturday"};
  return std::string(kNames[static_cast<std::size_t>(day)]);
}

}  // namespace

void TovansPartyManager::Describe(Type<TovansPartyManager>& type) {
  type.Field("tovansPartyMapButton", &TovansPartyManager::tovansPartyMapButton)
      .Field("tovansPartyMapButtonText", &TovansPartyManager::tovansPartyMapButtonText)
      .Field("notifyImage", &TovansPartyManager::notifyImage)
      .Handler("OnMapButtonClicked", &TovansPartyManager::OnMapButtonClicked);
}

bool TovansPartyManager::CheckWeekendOrTester() { return IsWeekend(Now()) || MaxTestManager::IsTester(); }

int TovansPartyManager::OpenedLevel() { return GameManager::User().OpenedLevel; }

void TovansPartyManager::Send(std::string_view event) {
  SendToFirebase(event, EventParameters{{"level_opened", OpenedLevel()}});
}

void TovansPartyManager::OnStart() {
  const Handle<TovansPartyManager> self = this;
  // Two waits, one inside the other: the config decides whether there is a party at all, and the
  // stored values can be read only once the player data is ready. Either may come after this
  // object is gone, so the handle is tested in both.
  OrteliaGames::OrbiskModule::Orbisk::Instance().WhenReady([self](auto) {
    if (!self) return;
    const AppConfig* config = Config();
    self->isTovansPartyEnabled = config && config->tovansPartyEnabled;
    // Without a config the small gift counts as active, while the party itself counts as disabled.
    self->_isTovansPartySmallGiftActive = !config || config->tovansPartySmallGiftActive;
    if (!self->isTovansPartyEnabled) {
      if (self->tovansPartyMapButton) self->tovansPartyMapButton->SetActive(false);
      return;
    }
    PlayerDataManager::Instance().WhenReady([self](auto) {
      if (self) self->ChecktovansPartyValues();
    });
  });
}

// Loads the stored party, then chooses between the remote setting and the stored one, and only
// then restores the state, because the expected end and the target both come from the setting.
void TovansPartyManager::ChecktovansPartyValues() {
  _tovansPartyValues = PlayerDataManager::Get<std::string>(Key(kValuesKey), "");
  _tovansPartyStartDate = PlayerDataManager::Get<DateTime>(Key(kStartDateKey), kNoDate);
  tovansPartyPassedLevelCountAtStart = PlayerDataManager::Get<int>(Key(kCountAtStartKey), 0);
  tovansPartyStartLevel = PlayerDataManager::Get<int>(Key(kStartLevelKey), 0);
  _tovansPartyFinishDate = PlayerDataManager::Get<DateTime>(Key(kFinishDateKey), kNoDate);
  _isSmallGiftGiven = PlayerDataManager::Get<bool>(Key(kSmallGiftGivenKey), false);
  isTovansPartySuccessShown = PlayerDataManager::Get<bool>(Key(kSuccessShownKey), false);
  _isStartPopUpShown = PlayerDataManager::Get<bool>(Key(kStartPopUpShownKey), false);

  const AppConfig* config = Config();
  const std::string remote = config ? config->tovansPartyStartTargetLevelDuration : std::string(kNotLoaded);
  std::string chosen;
  // An empty remote setting is a deliberate off switch and also clears the stored start date. A
  // setting that did not arrive falls back to the stored one instead.
  if (remote.empty()) {
    LogInfo("TovansParty Remote Config is null. TovansParty is not activated remote values: {0}", remote);
    return SwitchOff();
  }
  if (remote == kNotLoaded) {
    LogInfo(
        "TovansParty Remote Config can not be fetched. Continuing with local setting if it exists else deactivated");
    chosen = _tovansPartyValues;
  } else if (remote == _tovansPartyValues) {
    chosen = _tovansPartyValues;
  } else {
    LogInfo("TovansParty Remote Config is ---- : {0}", remote);
    // A new setting also applies to a party already running: its stored start date is kept, but
    // its length and target are now the new ones.
    _tovansPartyValues = remote;
    PlayerDataManager::Set(Key(kValuesKey), remote);
    chosen = remote;
  }
  // A part that is not a whole number makes the setting as invalid as a wrong count of parts.
  const std::optional<TovansPartySetting> setting = TovansPartySetting::Parse(chosen);
  if (!setting) {
    LogInfo("Invalid TovansParty config. TovansParty is not activated");
    return SwitchOff();
  }
  // Replaces the start level loaded above, so the setting has the last word.
  tovansPartyStartLevel = setting->startLevel;
  _tovansPartyTargetLevelCount = setting->targetLevelCount;
  tovansPartyDuration = setting->durationHours;
  isTovansPartyEnabled = true;
  Restore();
}

// Clearing the start date is what forgets the party, since Restore treats a record without one as
// not started.
void TovansPartyManager::SwitchOff() {
  isTovansPartyEnabled = false;
  PlayerDataManager::Set(Key(kValuesKey), std::string());
  PlayerDataManager::Set(Key(kStartDateKey), kNoDate);
  PlayerDataManager::Set(Key(kStartLevelKey), 0);
  if (tovansPartyMapButton) tovansPartyMapButton->SetActive(false);
}

void TovansPartyManager::Restore() {
  const bool started = _tovansPartyStartDate != kNoDate;
  const bool ended = _tovansPartyFinishDate != kNoDate;
  // Both dates and a shown success mean that the party is over and settled. Both dates without it
  // mean a claim is open, and a start date alone means the party was running when the game closed.
  if (started && ended && isTovansPartySuccessShown) return RestoreClosed();
  if (started && ended) return RestoreUnclaimed();
  if (started) return RestoreRunning();
  CheckIfWeekendAndMinLevelHasPassed();
}

void TovansPartyManager::RestoreClosed() {
  // The expected end is not stored; it is worked out again from the start date and the length in
  // hours.
  _tovansPartyExpectedFinishDate = _tovansPartyStartDate.AddHours(tovansPartyDuration);
  LogInfo("TovansParty: Already finished and reward given FinishDate: {0} ", _tovansPartyExpectedFinishDate);
  const DateTime now = Now();
  if (_tovansPartyExpectedFinishDate > now) {
    LogInfo(
        "TovansParty: Already finished and reward given FinishDate: {0} and expected finish date: {1} also has not "
        "passed yet, Now: {2}",
        _tovansPartyFinishDate, _tovansPartyExpectedFinishDate, now);
  } else {
    LogInfo("TovansParty: Already finished and reward given Expected Finish Date: {0} is passed, Now: {1}",
            _tovansPartyExpectedFinishDate, now);
    // The record is kept through the weekend so that another start of the game lands here again
    // and does not offer a second party. On a weekday it is cleared, which frees the next weekend.
    if (!IsWeekend(now)) ResetValues();
  }
  isTovansPartyActive = false;
  isTovansPartyStarted = false;
  ShowMapButton(Label::NextSaturday, false);
}

void TovansPartyManager::RestoreUnclaimed() {
  const DateTime finished = _tovansPartyFinishDate;
  // Counted in whole days: a win 2 days and 23 hours old gives 2 and is kept, one 3 days old is
  // reset.
  if ((Now() - finished).Days() > kClaimDays) {
    LogInfo(
        "TovansParty: Already finished and reward has not given and also more than two days have passed FinishDate: "
        "{0} ",
        finished);
    ResetValues();
  }
  LogInfo("TovansParty: Already finished and reward has not given FinishDate: {0} ", finished);
  // The claim is offered for this run, even once the party has been forgotten.
  isTovansPartyStarted = true;
  isTovansPartyFinished = true;
  _isLargeGiftReady = true;
  _isSmallGiftReady = false;
  // Marking the small gift as given leaves only the large one to claim.
  _isSmallGiftGiven = true;
  isTovansPartyActive = false;
  PlayerDataManager::Set(Key(kSmallGiftGivenKey), true);
  ShowMapButton(Label::Claim, true);
}

void TovansPartyManager::RestoreRunning() {
  _tovansPartyExpectedFinishDate = _tovansPartyStartDate.AddHours(tovansPartyDuration);
  LogInfo("TovansParty: Already started StartDate: {0}", _tovansPartyStartDate);
  const DateTime now = Now();
  // Time is judged before progress, so a party found after its end has failed however many levels
  // were passed.
  if (now > _tovansPartyExpectedFinishDate) {
    LogInfo("TovansParty: Not finished on time so FAILED. Expected FinishDate: {0}", _tovansPartyExpectedFinishDate);
    // The finish date becomes the planned end, not the moment the game was opened.
    _tovansPartyFinishDate = _tovansPartyExpectedFinishDate;
    PlayerDataManager::Set(Key(kFinishDateKey), _tovansPartyFinishDate);
    if (!IsWeekend(now)) {
      ResetValues();
    } else {
      // At the weekend a failure is recorded as a settled party with its success already shown.
      // The next start then goes to RestoreClosed, which offers nothing new until the weekend is
      // over.
      _isSmallGiftReady = false;
      _isSmallGiftGiven = true;
      _isLargeGiftReady = false;
      isTovansPartyStarted = true;
      isTovansPartyFinished = true;
      isTovansPartySuccessShown = true;
      PlayerDataManager::Set(Key(kFinishDateKey), _tovansPartyFinishDate);
      PlayerDataManager::Set(Key(kSmallGiftGivenKey), true);
      PlayerDataManager::Set(Key(kSuccessShownKey), true);
    }
    isTovansPartyActive = false;
    ShowMapButton(Label::NextSaturday, false);
    return;
  }
  const int progress = GetPassedLevelsCount();
  // The full target is tested before the small gift. PartySuccess marks the small one as given, so
  // a player past both marks claims only the large gift.
  if (progress >= _tovansPartyTargetLevelCount) {
    LogInfo("TovansParty: Finished all Levels but Finish date not set. SUCCESS FinishDate: {0}", now);
    PartySuccess();
    return ScheduleStatusCheck();
  }
  if (_isTovansPartySmallGiftActive && progress >= TovansPartySmallGiftLevels(_tovansPartyTargetLevelCount)) {
    isTovansPartyStarted = true;
    // A running party implies that its offer was seen, so the flag is put right here.
    _isStartPopUpShown = true;
    // The stored flag decides between going on quietly and offering the small gift, so a restart
    // does not hand it out twice.
    if (_isSmallGiftGiven) {
      LogInfo("TovansParty: Small reward gained and already given");
      return SetRunningState(true);
    }
    LogInfo("TovansParty: Small reward gained ");
    // No label is set here; the next status check picks one from these flags.
    PartySmallGiftSuccess();
    return ScheduleStatusCheck();
  }
  if (!_isTovansPartySmallGiftActive) LogInfo("TovansParty: Small Gift Not Active and has not finished levels");
  LogInfo("TovansParty: Party Continues StartDate: {0}", _tovansPartyStartDate);
  ShowMapButton(Label::ShowStatus, true);
  SetRunningState(false);
}

// Puts the flags in memory and the stored ones into the state of a party in progress. With the
// stored finish date cleared, the next start takes the running path again.
void TovansPartyManager::SetRunningState(bool smallGiftGiven) {
  _isLargeGiftReady = false;
  isTovansPartyStarted = true;
  isTovansPartyFinished = false;
  _isSmallGiftReady = false;
  _isSmallGiftGiven = smallGiftGiven;
  isTovansPartySuccessShown = false;
  isTovansPartyActive = true;
  _tovansPartyFinishDate = kNoDate;
  PlayerDataManager::Set(Key(kSuccessShownKey), false);
  PlayerDataManager::Set(Key(kFinishDateKey), kNoDate);
  PlayerDataManager::Set(Key(kSmallGiftGivenKey), smallGiftGiven);
  ScheduleStatusCheck();
}

void TovansPartyManager::CheckIfWeekendAndMinLevelHasPassed() {
  const bool tester = MaxTestManager::IsTester();
  const DateTime now = Now();
  // Outside the weekend this returns without scheduling the status check, so the label stays until
  // the map is set up again.
  if (!IsWeekend(now) && !tester) return ShowMapButton(Label::NextSaturday, false);
  LogInfo("TovansParty: Day: {0} isTester: {1}", DayName(now.Weekday()), tester);
  // The comparison is strict: with a start level of 20 the player must have opened level 21, which
  // is the number the button asks for.
  if (tovansPartyStartLevel < OpenedLevel()) {
    LogInfo("TovansParty: Passed start level: {0}, Last Opened level is: {1}", tovansPartyStartLevel, OpenedLevel());
    ShowMapButton(Label::Start, true);
  } else {
    ShowMapButton(Label::ReachLevel, false);
  }
  ScheduleStatusCheck();
}

void TovansPartyManager::PartySuccess() {
  const DateTime now = Now();
  // Capped at the expected end, because the days for the claim are counted from this date.
  _tovansPartyFinishDate = now > _tovansPartyExpectedFinishDate ? _tovansPartyExpectedFinishDate : now;
  _isLargeGiftReady = true;
  _isSmallGiftReady = false;
  _isSmallGiftGiven = true;
  isTovansPartyActive = false;
  isTovansPartyFinished = true;
  isTovansPartySuccessShown = false;
  // A finish date stored beside a success not yet shown is what brings the claim back after a
  // restart.
  PlayerDataManager::Set(Key(kSuccessShownKey), false);
  PlayerDataManager::Set(Key(kFinishDateKey), _tovansPartyFinishDate);
  PlayerDataManager::Set(Key(kSmallGiftGivenKey), true);
}

// The gift is only made ready here; it stays so until GiveSuccessGift hands it over and stores
// that.
void TovansPartyManager::PartySmallGiftSuccess() {
  _isSmallGiftReady = true;
  _isSmallGiftGiven = false;
  _isLargeGiftReady = false;
  PlayerDataManager::Set(Key(kSmallGiftGivenKey), false);
}

// Forgets the party but keeps its setting and start level, so that a new one can be offered under
// the same terms. Clearing the mark of the start popup is part of that, as UpdateMapButton offers
// Start while it is unset.
void TovansPartyManager::ResetValues() {
  _tovansPartyStartDate = kNoDate;
  _tovansPartyFinishDate = kNoDate;
  isTovansPartyActive = false;
  isTovansPartyStarted = false;
  isTovansPartyFinished = false;
  isTovansPartySuccessShown = false;
  _isSmallGiftReady = false;
  _isSmallGiftGiven = false;
  _isLargeGiftReady = false;
  _isStartPopUpShown = false;
  PlayerDataManager::Set(Key(kValuesKey), _tovansPartyValues);
  PlayerDataManager::Set(Key(kStartDateKey), kNoDate);
  PlayerDataManager::Set(Key(kFinishDateKey), kNoDate);
  PlayerDataManager::Set(Key(kCountAtStartKey), 0);
  PlayerDataManager::Set(Key(kStartLevelKey), tovansPartyStartLevel);
  PlayerDataManager::Set(Key(kSmallGiftGivenKey), false);
  PlayerDataManager::Set(Key(kSuccessShownKey), false);
  PlayerDataManager::Set(Key(kStartPopUpShownKey), false);
}

// Bonus levels count only when finished, and they weigh the same as ordinary ones.
int TovansPartyManager::AbsolutePassedLevelsCount() {
  const UserProfile& user = GameManager::User();
  const auto finished =
      std::ranges::count_if(user.BonusLevels, [](const BonusLevel& level) { return level.IsFinished; });
  return static_cast<int>(std::ssize(user.PassedLevels) + finished);
}

int TovansPartyManager::GetPassedLevelsCount() {
  // A player with 40 levels at the start and 47 now has made 7. The result is also kept in the
  // field, from which OpenPopUp takes the progress it shows.
  TovansPartyTotalLevelsPassed = AbsolutePassedLevelsCount() - tovansPartyPassedLevelCountAtStart;
  return TovansPartyTotalLevelsPassed;
}

void TovansPartyManager::ScheduleStatusCheck() {
  // Several paths ask for the check, and this keeps a single loop running.
  if (statusChecks.IsRunning()) return;
  statusChecks = StartTask(StatusChecks());
}

Task TovansPartyManager::StatusChecks() {
  while (true) {
    // Waits before the first check, so the label set by the caller stands for about a second.
    co_await Seconds(kStatusCheckInterval);
    CheckPartyStatus();
  }
}

void TovansPartyManager::CheckPartyStatus() {
  if (!isTovansPartyEnabled) return;
  // Progress must come first, since the button is labelled from the flags it sets.
  CheckPassedLevels();
  UpdateMapButton();
}

void TovansPartyManager::CheckPassedLevels() {
  // A finished party is left alone; otherwise its finish date would move on with each check.
  if (!isTovansPartyStarted || isTovansPartyFinished) return;
  const int progress = GetPassedLevelsCount();
  // The small gift is offered below the full target only. If one check finds the target reached,
  // the party goes straight to the large claim.
  if (_isTovansPartySmallGiftActive && progress < _tovansPartyTargetLevelCount &&
      progress >= TovansPartySmallGiftLevels(_tovansPartyTargetLevelCount) && !_isSmallGiftGiven) {
    _isSmallGiftReady = true;
    _isSmallGiftGiven = false;
    PlayerDataManager::Set(Key(kSmallGiftGivenKey), false);
  }
  // The time limit is not looked at here: a party fails only as the game starts after its end.
  if (progress >= _tovansPartyTargetLevelCount && !isTovansPartySuccessShown) {
    // Stored at once, so a game closed before the claim comes back to it through RestoreUnclaimed.
    _tovansPartyFinishDate = Now();
    PlayerDataManager::Set(Key(kFinishDateKey), _tovansPartyFinishDate);
    isTovansPartyFinished = true;
  }
}

void TovansPartyManager::UpdateMapButton() {
  // Comes before the party's own state: a player who has not passed the start level sees only the
  // level to reach.
  if (OpenedLevel() <= tovansPartyStartLevel) return ShowMapButton(Label::ReachLevel, false);
  if (isTovansPartyStarted && isTovansPartyFinished) {
    // The large claim stays on the button until FinishParty marks the success as shown.
    if (!isTovansPartySuccessShown) {
      ShowMapButton(Label::Claim, true);
      return NotifyStart();
    }
    isTovansPartyActive = false;
    HideNotify();
    return ShowMapButton(Label::NextSaturday, false);
  }
  if (isTovansPartyStarted) {
    isTovansPartyActive = true;
    // An unclaimed small gift takes the place of the status label while the party goes on.
    if (_isTovansPartySmallGiftActive && !_isSmallGiftGiven && _isSmallGiftReady) {
      ShowMapButton(Label::Claim, true);
      return NotifyStart();
    }
    HideNotify();
    return ShowMapButton(Label::ShowStatus, true);
  }
  // The offer has been neither taken nor turned down, so it stays open.
  if (!_isStartPopUpShown) return ShowMapButton(Label::Start, true);
  isTovansPartyActive = false;
  HideNotify();
  // Only a Saturday, not a Sunday, offers a party again to one who turned the offer down.
  const bool again = Now().Weekday() == DayOfWeek::Saturday || MaxTestManager::IsTester();
  ShowMapButton(again ? Label::Start : Label::NextSaturday, again);
}

// Safe to call each second: it only sets the state and the text again. A button object without a
// text still gets its interactable state.
void TovansPartyManager::ShowMapButton(Label label, bool interactable) {
  if (!tovansPartyMapButton) return;
  tovansPartyMapButton->SetActive(true);
  if (Button* button = tovansPartyMapButton->Find<Button>()) button->SetInteractable(interactable);
  if (!tovansPartyMapButtonText) return;
  Localization& texts = The<Localization>();
  switch (label) {
    case Label::ReachLevel:
      // The start level itself is not enough, so the text names the one after it: 21 for a start
      // level of 20.
      return tovansPartyMapButtonText->SetText(
          Format(texts.Translate("PartyReachLevel", "Reach Level {0}"), tovansPartyStartLevel + 1));
    case Label::Start: return tovansPartyMapButtonText->SetText(texts.Translate("PartyStart", "Start"));
    case Label::ShowStatus: return tovansPartyMapButtonText->SetText(texts.Translate("PartyShowStatus", "Show Status"));
    case Label::Claim: return tovansPartyMapButtonText->SetText(texts.Translate("PartyClaim", "Claim"));
    case Label::NextSaturday:
      return tovansPartyMapButtonText->SetText(texts.Translate("PartyNextSaturday", "Starts on Next Saturday"));
  }
}

void TovansPartyManager::NotifyStart() {
  // The status check calls this each second while a claim is open; an image already shown is left
  // alone, or the fade would begin again each time.
  if (!notifyImage || notifyImage->Owner().IsActive()) return;
  notifyImage->Owner().SetActive(true);
  // Made transparent after it is shown, so that the fade to 1 has somewhere to start.
  notifyImage->tint.a = 0;
  FadeTo(*notifyImage, 1, kNotifyFadeTime);
}

void TovansPartyManager::HideNotify() {
  if (notifyImage) notifyImage->Owner().SetActive(false);
}

void TovansPartyManager::OnMapButtonClicked() {
  // The same level rule as for the label, so a tap cannot open a party that the button does not
  // yet offer.
  if (!isTovansPartyEnabled || tovansPartyStartLevel >= OpenedLevel()) return;
  if (!isTovansPartyStarted && !isTovansPartyFinished) return ShowStartPopUp();
  if (isTovansPartyStarted && !isTovansPartyFinished) return ShowStatusPopUp();
  if (isTovansPartyStarted && isTovansPartyFinished) ShowResultPopUp();
}

void TovansPartyManager::OpenPopUp(bool startMode) {
  using OrteliaGames::BasaltoCore::Basalto;
  controller = Basalto::Instance()->Mount<TovansPartyStatusController>();
  if (!controller) {
    // Nothing else would give back the gate that the end of a level holds for it.
    GameManager::Instance()->SetIsPopupActive(false);
    return;
  }
  // The model is filled before Open. In start mode the state of an earlier party is masked, so the
  // offer shows no progress and no gifts.
  TovansPartyStatusModel& model = controller->Model();
  model.tovansPartySmallGiftActive.Set(_isTovansPartySmallGiftActive);
  model.tovansPartyRange.Set(_tovansPartyTargetLevelCount);
  model.tovansPartyAlreadyStarted.Set(!startMode && isTovansPartyStarted);
  model.tovansPartySmallGiftReady.Set(!startMode && _isSmallGiftReady);
  model.tovansPartySmallGiftGiven.Set(!startMode && _isSmallGiftGiven);
  model.tovansPartyFinished.Set(!startMode && isTovansPartyFinished);
  // The progress from the last count, which the status check renews about once a second while a
  // party runs.
  model.tovansPartyCompletedLevels.Set(startMode ? 0 : TovansPartyTotalLevelsPassed);
  controller->Open();
}

void TovansPartyManager::ShowStartPopUp() {
  OpenPopUp(true);
  Send(kStartOpen);
}

void TovansPartyManager::ShowStatusPopUp() { OpenPopUp(false); }

void TovansPartyManager::CloseStatusPopUp() {
  if (controller) controller->Close();
}

void TovansPartyManager::StartParty() {
  // The count at the start is the player's whole count now, not the progress of an earlier party: that would be
  // the difference from the earlier party's count, and leave this one nearly won before it begins.
  tovansPartyPassedLevelCountAtStart = AbsolutePassedLevelsCount();
  TovansPartyTotalLevelsPassed = 0;
  isTovansPartyStarted = true;
  _tovansPartyStartDate = Now();
  _tovansPartyExpectedFinishDate = _tovansPartyStartDate.AddHours(tovansPartyDuration);
  _isStartPopUpShown = true;
  // What an earlier party left behind (a late claim, a failure at the weekend) must not finish or block this one.
  isTovansPartyFinished = false;
  isTovansPartySuccessShown = false;
  _isSmallGiftReady = false;
  _isSmallGiftGiven = false;
  _isLargeGiftReady = false;
  isTovansPartyActive = true;
  _tovansPartyFinishDate = kNoDate;
  // Enough is stored to resume after a restart: the start date marks the party as begun, and the
  // count lets progress be worked out again.
  PlayerDataManager::Set(Key(kStartDateKey), _tovansPartyStartDate);
  PlayerDataManager::Set(Key(kCountAtStartKey), tovansPartyPassedLevelCountAtStart);
  PlayerDataManager::Set(Key(kFinishDateKey), kNoDate);
  PlayerDataManager::Set(Key(kStartPopUpShownKey), true);
  PlayerDataManager::Set(Key(kSmallGiftGivenKey), false);
  PlayerDataManager::Set(Key(kSuccessShownKey), false);
  Send(kStartClicked);
  ScheduleStatusCheck();
}

void TovansPartyManager::StartDismissed() {
  // The popup also closes after the player has accepted. StartParty has set both values by then,
  // so that closing is not taken for a refusal.
  if (_tovansPartyStartDate != kNoDate && _isStartPopUpShown) return;
  _isStartPopUpShown = true;
  PlayerDataManager::Set(Key(kStartPopUpShownKey), true);
  Send(kStartClosed);
}

int TovansPartyManager::DecideGifts(bool isSmall) const {
  const AppConfig* config = Config();
  // Without a config the gift type is 0.
  return DecideTovansPartyGift(config ? config->tovansPartyGiftType : 0, isSmall, _isTovansPartySmallGiftActive);
}

void TovansPartyManager::GiveSuccessGift(int type, bool isSmall) {
  const TovansPartyGift gift = TovansPartyGiftOf(type);
  // A gift can combine several items, and only the amounts above zero are added.
  if (gift.brainPoints > 0) Duskel::AddItem(DuskelItemIds::Brainpoint, gift.brainPoints);
  if (gift.keys > 0) Duskel::AddItem(DuskelItemIds::Key, gift.keys);
  if (gift.skips > 0) Duskel::AddItem(DuskelItemIds::Skip, gift.skips);
  if (gift.hints > 0) Duskel::AddItem(DuskelItemIds::Hint, gift.hints);
  if (gift.cosmetic) {
    const Handle<CosmeticPanelControls> panel = CosmeticPanelControls::Instance();
    // Without the cosmetics panel there are no lists to choose from, so an empty set is passed.
    const CosmeticGrant grant =
        panel ? CosmeticGifts::GrantRandom({panel->mouthList.Get(), panel->eyesList.Get(), panel->hairList.Get()})
              : CosmeticGifts::GrantRandom({});
    // Raised only when the grant turned out to be an item, since the listeners receive its id.
    if (grant.IsItem()) OnRewardGiven().Raise(grant.itemId);
  }
  // The small gift is recorded as given right here, because the party goes on. The flags that
  // close the party after the large gift are left to FinishParty.
  if (isSmall) {
    _isSmallGiftReady = false;
    _isSmallGiftGiven = true;
    PlayerDataManager::Set(Key(kSmallGiftGivenKey), true);
    Send(kSmallClaim);
  } else {
    Send(kLargeClaim);
  }
}

void TovansPartyManager::FinishParty(int giftType) {
  GiveSuccessGift(giftType, false);
  ShowMapButton(Label::NextSaturday, false);
  HideNotify();
  _isLargeGiftReady = false;
  _isSmallGiftReady = false;
  _isSmallGiftGiven = true;
  isTovansPartyActive = false;
  isTovansPartyFinished = true;
  isTovansPartySuccessShown = true;
  // With this stored, the next start finds both dates and a shown success and goes to
  // RestoreClosed, so the large gift is not offered again.
  PlayerDataManager::Set(Key(kSuccessShownKey), true);
  PlayerDataManager::Set(Key(kSmallGiftGivenKey), true);
}

std::array<int, 2> TovansPartyManager::CalculateRemainingTime() const {
  if (!isTovansPartyStarted) return {0, 0};
  const TimeSpan left = _tovansPartyExpectedFinishDate - Now();
  // Once the end has passed within a run the party still waits for the next start to fail it: no time is left.
  if (left.ticks <= 0) return {0, 0};
  // Hours hold whole days too, and the cast drops the fraction: 1 day, 2 hours and 15 minutes
  // become 26 and 15.
  return {static_cast<int>(left.TotalHours()), left.Minutes()};
}

}  // namespace quorbit
