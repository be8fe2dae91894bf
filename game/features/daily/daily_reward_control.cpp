/*
 * Runs the daily reward calendar from the start of the game to the last claim, with the profile's
 * dailyReward record as its lasting state. OnStart compares the stored time with the clock and
 * deals the cards, shows the broken-streak popup or waits. A deal binds the cards to GiveReward,
 * which leads, directly or after a video, to ContinueProcess; that pays the first reward and,
 * after a video, offers the other cards through WatchRewardedAds, RevealExtraCard and
 * C_ClaimButton. LoadDay has to fill giftType and giftValue before a deal, and isButtonActive
 * keeps the panel open while a claim runs.
 */
#include "game/features/daily/daily_reward_control.h"

#include <algorithm>
#include <memory>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/motion/transition.h"
#include "game/ads/ad_manager.h"
#include "game/analytics/event_names.h"
#include "game/analytics/game_events.h"
#include "game/features/cosmetics/cosmetic_grant.h"
#include "game/features/cosmetics/cosmetic_panel_controls.h"
#include "game/features/daily/daily_reward_rules.h"
#include "game/flow/game_manager.h"
#include "game/screens/navigation/ui_manager.h"
#include "game/screens/navigation/ui_names.h"
#include "game/screens/vibration/vibration.h"
#include "game/startup/app_constants.h"
#include "game/startup/init.h"
#include "game/startup/profile/profile_manager.h"
#include "sdk/framework/utilities/date_time_utility.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/inventory/duskel_item_ids.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;
using OrteliaGames::Toolery::DateTimeUtility;

// Day indexes run from 0 to 6; a stored day of 7 means the week is finished.
constexpr int kLastDay = DailyRewardConfig::kDayCount - 1;
constexpr int kWaitingLoop = 0;
constexpr int kDoneLoop = 1;
constexpr std::string_view kShuffle = "Shuffle";
constexpr std::string_view kFlip = "Flip";

void SendWithSnapShot(std::string_view event) { SendToFirebase(event, GameManager::Instance()->GetProfileSnapShot()); }

void SetActive(const Handle<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Gives null for an index outside the list, negative ones included, so a list with fewer entries
// than there are cards or days is skipped rather than read past its end.
template <class T>
T* At(const std::vector<Handle<T>>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index].Get() : nullptr;
}

void SetActiveAt(const std::vector<Handle<SceneObject>>& list, int index, bool active) {
  if (SceneObject* object = At(list, index)) object->SetActive(active);
}

// A badge is the round plate that carries the icon.
void ShowBadge(Image& icon, bool shown) {
  // An icon without a parent counts as its own badge.
  SceneObject& badge = icon.Owner().Parent() ? *icon.Owner().Parent() : icon.Owner();
  badge.SetActive(shown);
}

// Process() hands out a reference into GameManager::User(), so edits to the day or the time change
// only the user in memory; this passes that user to the ProfileManager and has to follow such
// edits.
void SaveProfile() { ProfileManager::Instance()->SetUser(GameManager::User()); }

// The general show event goes out with the outcome, here and on failure alike, so an answered
// request reports one show and one result.
void SendRewardedSuccess() {
  SendWithSnapShot(AppConstants::FIRRewardedShow);
  SendWithSnapShot(AppConstants::FIRRewardedComplete);
  SendToAdjust(EventNames::RWDailyReward);
  SendWithSnapShot(AppConstants::FIRIAPRewardDailyRewardsComplete);
}

void SendRewardedFailure() {
  SendWithSnapShot(AppConstants::FIRRewardedShow);
  SendWithSnapShot(AppConstants::FIRRewardedFailed);
}

}  // namespace

void DailyRewardControl::Describe(Type<DailyRewardControl>& type) {
  type.Field("panel", &DailyRewardControl::panel)
      .Field("failPopup", &DailyRewardControl::failPopup)
      .Field("mainMessage", &DailyRewardControl::mainMessage)
      .Field("mainTitle", &DailyRewardControl::mainTitle)
      .Field("AdMessage", &DailyRewardControl::AdMessage)
      .Field("cardsObject", &DailyRewardControl::cardsObject)
      .Field("calendarIcon", &DailyRewardControl::calendarIcon)
      .Field("dailyRewardNotif", &DailyRewardControl::dailyRewardNotif)
      .Field("processDay", &DailyRewardControl::processDay)
      .Field("rewardButton", &DailyRewardControl::rewardButton)
      .Field("giftImage", &DailyRewardControl::giftImage)
      .Field("giftText", &DailyRewardControl::giftText)
      .Field("giftsAnim", &DailyRewardControl::giftsAnim)
      .Field("adIcon", &DailyRewardControl::adIcon)
      .Field("shuffleAnim", &DailyRewardControl::shuffleAnim)
      .Field("claimButton", &DailyRewardControl::claimButton)
      .Field("giftSprite", &DailyRewardControl::giftSprite)
      .Field("ticketSprite", &DailyRewardControl::ticketSprite)
      .Field("playSprite", &DailyRewardControl::playSprite)
      .Field("completeTick", &DailyRewardControl::completeTick)
      .Field("cursorTransitions", &DailyRewardControl::cursorTransitions)
      .Field("missingTransitions", &DailyRewardControl::missingTransitions)
      .Field("vuzedSfx", &DailyRewardControl::vuzedSfx)
      .Handler("DailyIconClick", &DailyRewardControl::DailyIconClick)
      .Handler("WatchRewardedFailPopup", &DailyRewardControl::WatchRewardedFailPopup)
      .Handler("ResetProgress", &DailyRewardControl::ResetProgress)
      .Handler("CloseDailyReward", &DailyRewardControl::CloseDailyReward)
      .Handler("RefreshAdIcons", &DailyRewardControl::RefreshAdIcons)
      .Handler("EnableCards", &DailyRewardControl::EnableCards);
}

// --- Start ---

void DailyRewardControl::OnEnable() { InvokeRepeating("RefreshAdIcons", 0, 1); }

// Clearing listening along with the subscription lets ShowPanel subscribe again after the
// component is enabled once more.
void DailyRewardControl::OnDisable() {
  CancelInvoke("RefreshAdIcons");
  if (std::exchange(listening, false)) UIManager::BackButtonClicked().UnsubscribeAll(this);
}

void DailyRewardControl::OnStart() {
  RefreshAdIcons();
  const DailyRewardConfig* config = Config();
  DailyRewardProcess& process = Process();
  // Without a usable configuration, or with the week finished, the icon goes and the rest of the
  // start is skipped.
  if (!config || process.dailyRewardProcess > kLastDay) {
    if (calendarIcon) calendarIcon->Owner().SetActive(false);
    return;
  }
  chanceRate = config->rewardChange;
  if (process.dailyRewardProcess < 0) process.dailyRewardProcess = 0;
  LoadDay(process.dailyRewardProcess);
  // At the start this is both today's index and the number of days already claimed: at 3, days 0
  // to 2 get ticks and day 3 is the one to play.
  completeDay = process.dailyRewardProcess;
  PlayDayTransition(cursorTransitions, completeDay);
  if (processDay) processDay->text = std::to_string(completeDay);

  dateNow = DateTimeUtility::Now();
  // An empty clock reading ends the start before the stored time is compared or overwritten, so it
  // can neither deal a day nor break a streak.
  if (dateNow == DateTime{}) return;
  // A stored time that does not read as a date counts as none, rather than stopping the calendar for good.
  const std::optional<DateTime> stored = CalendarRules::Read(process.dailyRewardTime.value_or(""));
  // The first run stores the current time and leaves a difference of zero, which StartFor answers
  // with Wait. firstOpenGame then lets a tap on the icon deal without the 24-hour wait.
  if (!stored) {
    firstOpenGame = true;
    process.dailyRewardTime = CalendarRules::Write(dateNow);
    dateOld = dateNow;
    diffDays = {};
    SaveProfile();
  } else {
    dateOld = *stored;
    diffDays = dateNow - dateOld;
  }
  ShowTicks(completeDay, true);
  PlayIcon(kWaitingLoop);

  // Whole days since the stored time choose the path: 30 hours make 1 and a deal, 50 hours make 2
  // and, with OpenedLevel above 1, the broken streak.
  switch (CalendarRules::StartFor(diffDays.Days(), GameManager::User().OpenedLevel)) {
    case CalendarRules::Start::Deal: StartTask(InitializeDailyReward(kDealDelay, true), "deal"); break;
    case CalendarRules::Start::BrokenStreak: StartTask(ShowBrokenStreak(), "deal"); break;
    case CalendarRules::Start::Wait:
      if (completeDay >= 1) ShowDoneState();
      break;
  }
}

// Null while the manager is not available, so callers test the pointer first.
const DailyRewardConfig* DailyRewardControl::Config() const {
  const DailyRewardManager& manager = DailyRewardManager::Instance();
  return manager.IsAvailable() ? manager.config.Get() : nullptr;
}

DailyRewardProcess& DailyRewardControl::Process() const { return GameManager::User().dailyReward; }

// A day outside the list leaves the earlier rewards in place. ContinueProcess moves the stored day
// on without calling this, so the extra cards still offer the rewards of the day just claimed.
void DailyRewardControl::LoadDay(int day) {
  const DailyRewardConfig* config = Config();
  if (!config || day < 0 || day >= std::ssize(config->rewards)) return;
  const DailyReward& reward = config->rewards[day];
  giftType = {reward.rewardType_1, reward.rewardType_2, reward.rewardType_3};
  giftValue = {reward.valueReward_1.value, reward.valueReward_2.value, reward.valueReward_3.value};
}

// The panel task waits 0.25 s and this one 0.3 s, so with no other popup open the panel comes up
// just before the popup. The cards stay hidden until the video succeeds or ResetProgress brings
// them back.
Task DailyRewardControl::ShowBrokenStreak() {
  StartTask(RewardPanelActive(kBrokenStreakPanelDelay, true), "panel");
  co_await Seconds(kBrokenStreakPopupDelay);
  SetActive(failPopup, true);
  PlayDayTransition(missingTransitions, completeDay);
  SetActive(cardsObject, false);
  SetActive(mainMessage, false);
}

void DailyRewardControl::ShowDoneState() {
  SetActive(mainTitle, false);
  SetActiveAt(dailyRewardNotif, 0, false);
  SetActiveAt(dailyRewardNotif, 1, true);
  PlayIcon(kDoneLoop);
}

// --- Dealing and opening ---

Task DailyRewardControl::InitializeDailyReward(double delay, bool isWait) {
  // With isWait set, the deal holds until no popup is active. Deals started by a tap pass false,
  // since the calendar's own panel raises that same gate.
  co_await Seconds(delay);
  while (isWait && GameManager::Instance()->IsPopupActive()) co_await NextFrame();
  PlaySfx();
  completeDay = Process().dailyRewardProcess;
  const bool paid = Init::Instance()->Config && Init::Instance()->Config->dailyRewardVersion != 0;
  for (int card = 0; card < kCards; ++card) {
    Button* button = At(rewardButton, card);
    if (!button) continue;
    // The cards can be dealt more than once in a run, so the old handler goes first; otherwise one
    // tap would claim twice.
    button->onTap.UnsubscribeAll(this);
    // Whichever card is picked gives the first reward, while the pictures set below spread the
    // day's three rewards over the cards. Type and value are copied into the handler now, so a
    // later LoadDay needs a new deal to take effect.
    const DailyRewardItemType type = giftType[0];
    const int value = giftValue[0];
    button->onTap.Subscribe(this, [this, card, type, value, paid] { GiveReward(card, type, value, paid); });
    GiftImageTextUpdate(card, giftType[card], giftValue[card]);
  }
  // A panel already showing is not pushed on the history or reported again.
  if (GameManager::User().OpenedLevel > 0 && !(panel && panel->IsActive())) ShowPanel(true);
  if (shuffleAnim) shuffleAnim->SetTrigger(std::string(kShuffle));
  co_await Seconds(kShuffleTime);
  // The badges wait for the 2 s shuffle to pass, and appear only when the configured version makes
  // the first pick cost a video or a ticket.
  if (paid) {
    for (int card = 0; card < kCards; ++card) {
      if (Image* badge = At(adIcon, card)) ShowBadge(*badge, true);
    }
  }
}

Task DailyRewardControl::RewardPanelActive(double delay, bool isWait) {
  co_await Seconds(delay);
  while (isWait && GameManager::Instance()->IsPopupActive()) co_await NextFrame();
  PlaySfx();
  ShowPanel(true);
}

void DailyRewardControl::ShowPanel(bool report) {
  SetActive(panel, true);
  // The row of days is laid out only once the panel shows, so the cursor goes to today again.
  PlayDayTransition(cursorTransitions, std::min(Process().dailyRewardProcess, kLastDay));
  UIManager::Instance()->History.PushUI(std::string(UINames::DailyRewardUI));
  // Keeps one subscription however often the panel is shown; a second would run the close twice
  // for one press.
  if (!std::exchange(listening, true)) {
    UIManager::BackButtonClicked().Subscribe(this, &DailyRewardControl::OnBackButtonClicked);
  }
  SetGate(true);
  if (report) SendWithSnapShot(AppConstants::FIRIAPDailyRewardProcessShow);
}

void DailyRewardControl::EnableCards() {
  for (const Handle<Button>& button : rewardButton) {
    if (button) button->interactable = true;
  }
}

// --- The first pick ---

bool DailyRewardControl::CanWatch() {
  // A ticket is enough by itself; the connection and a loaded video count only without one.
  return Duskel::HasItem(DuskelItemIds::Ticket) ||
         (GameManager::IsInternetConnection() && GameManager::IsRewardedLoaded(std::string(kPlacement)));
}

void DailyRewardControl::RequestVideo(std::function<void()> succeeded, bool clickBeforeCheck) {
  if (clickBeforeCheck) SendWithSnapShot(AppConstants::FIRIAPRewardDailyRewardsClick);
  // When the checks fail the request ends silently: succeeded is never called, and the caller gets
  // no word of it.
  if (!CanWatch()) return;
  if (!clickBeforeCheck) SendWithSnapShot(AppConstants::FIRIAPRewardDailyRewardsClick);
  // One answer for each request, however the ad reports.
  const auto answered = std::make_shared<bool>(false);
  const Handle<DailyRewardControl> self = this;
  // Both callbacks share answered, so the first to arrive wins: a failure after a success reports
  // nothing. The handle check drops an answer that comes after the calendar is gone.
  const auto success = [self, answered, succeeded] {
    if (!self || std::exchange(*answered, true)) return;
    SendRewardedSuccess();
    succeeded();
  };
  const auto failure = [self, answered] {
    if (!self || std::exchange(*answered, true)) return;
    SendRewardedFailure();
  };
  AdManager::Instance()->ShowRewardedVideo(std::string(kPlacement), success, failure, std::string(kAdTag));
  SendWithSnapShot(AppConstants::FIRIAPRewardDailyRewardsShow);
}

void DailyRewardControl::GiveReward(int card, DailyRewardItemType type, int value, bool paid) {
  // A free pick claims at once. A paid one claims only from the success callback, and passes paid
  // as true, which later opens the offer on the other two cards.
  if (!paid) {
    StartTask(ContinueProcess(card, type, value, false), "claim");
  } else {
    const Handle<DailyRewardControl> self = this;
    RequestVideo(
        [self, card, type, value] {
          if (self) self->StartTask(self->ContinueProcess(card, type, value, true), "claim");
        },
        false);
  }
  RefreshAdIcons();
}

// Claims in two stages. The reward, the claim time and a first save come before any wait; 3.25 s
// later follow the extra cards or the done state, then the move to the next day and a second save.
Task DailyRewardControl::ContinueProcess(int card, DailyRewardItemType type, int value, bool paid) {
  if (Image* badge = At(adIcon, card)) ShowBadge(*badge, false);
  // Closing is refused from here until the last line. isGetAwardFirst makes a tap on the icon show
  // the panel again instead of dealing the same day anew.
  isButtonActive = false;
  isGetAwardFirst = true;
  // The next 24 hours count from this claim, not from the moment the day fell due.
  dateNow = dateOld = DateTimeUtility::Now();
  Process().dailyRewardTime = CalendarRules::Write(dateNow);
  diffDays = {};
  tempWight = The<Random>().Range(0, CalendarRules::kDrawRange);
  PlayIcon(kWaitingLoop);

  if (Button* button = At(rewardButton, card)) {
    if (Animator* flip = button->Owner().Find<Animator>()) flip->SetTrigger(std::string(kFlip));
    button->interactable = false;
  }
  // The deal painted this card by its position, so card 2 showed the third reward; now it has to
  // show the first, the one being given.
  GiftImageTextUpdate(card, type, value);
  AddDuskelReward(value, type);
  SendWithSnapShot(AppConstants::FIRIAPDailyRewardProcessClick);
  SetActive(mainMessage, false);
  // The handlers go before the first wait, so no other card can claim the first reward again
  // during the animation.
  ClearCards();
  SaveProfile();

  co_await Seconds(kGiftDelay);
  SetActiveAt(giftsAnim, card, true);
  Vibration::Vibrate(VibrationTypes::ImpactMedium);
  co_await Seconds(kGiftTime);

  if (paid) {
    // The two remaining cards take the offers in order. With card 1 picked, a draw of 4 and a rate
    // of 10, the first offer is 3, so card 0 gets index 2, the day's third reward, and card 2
    // takes the second offer.
    const std::array<int, 2> offers = CalendarRules::ExtraCards(tempWight, chanceRate);
    int next = 0;
    for (int other = 0; other < kCards; ++other) {
      if (other == card) continue;
      const int reward = offers[next++] - 1;
      const DailyRewardItemType offered = giftType[reward];
      const int amount = giftValue[reward];
      if (Button* button = At(rewardButton, other)) {
        button->onTap.Subscribe(this, [this, other, offered, amount] { WatchRewardedAds(other, offered, amount); });
      }
      if (Image* badge = At(adIcon, other)) ShowBadge(*badge, true);
    }
    tempWight = CalendarRules::kSecondDraw;
  } else {
    // A free pick ends the day here, with no extra card on offer, so the panel goes straight to
    // its done state.
    for (const Handle<Image>& badge : adIcon) {
      if (badge) ShowBadge(*badge, false);
    }
    ClearCards();
    SetActive(mainMessage, true);
    SetActive(mainTitle, false);
    SetActiveAt(dailyRewardNotif, 0, false);
    SetActiveAt(dailyRewardNotif, 1, true);
    if (claimButton) {
      claimButton->Owner().SetActive(false);
      claimButton->onTap.UnsubscribeAll(this);
    }
  }
  SetActive(AdMessage, paid);
  if (SceneObject* gift = At(giftsAnim, card)) gift->Destroy();
  SetActiveAt(completeTick, completeDay, true);

  DailyRewardProcess& process = Process();
  // Claiming day index 6 stores 7, which hides the icon at the next start; claiming index 2 stores
  // 3 and moves the cursor there. completeDay itself stays on the claimed day.
  if (completeDay >= kLastDay) {
    process.dailyRewardProcess = DailyRewardConfig::kDayCount;
    SendWithSnapShot(AppConstants::FIRIAPDailyRewardProcessComplete);
  } else {
    process.dailyRewardProcess = completeDay + 1;
    PlayDayTransition(cursorTransitions, process.dailyRewardProcess);
    if (processDay) processDay->text = std::to_string(process.dailyRewardProcess);
  }
  SaveProfile();
  isComplete = true;
  PlayIcon(kDoneLoop);
  isButtonActive = true;
}

// --- The card opened for a video ---

void DailyRewardControl::WatchRewardedAds(int card, DailyRewardItemType type, int value) {
  const Handle<DailyRewardControl> self = this;
  // With the default order the click is reported even when no video can be asked for, unlike on
  // the first pick.
  RequestVideo([self, card, type, value] {
    if (self) self->RevealExtraCard(card, type, value);
  });
  RefreshAdIcons();
}

// Turns the card over but gives nothing yet: the reward waits for the claim button. The handlers
// are dropped and the cards disabled, so the remaining card cannot be opened as well.
void DailyRewardControl::RevealExtraCard(int card, DailyRewardItemType type, int value) {
  if (Button* button = At(rewardButton, card)) {
    if (Animator* flip = button->Owner().Find<Animator>()) flip->SetTrigger(std::string(kFlip));
  }
  SetActive(AdMessage, false);
  ClearCards();
  for (const Handle<Button>& button : rewardButton) {
    if (button) button->interactable = false;
  }
  for (const Handle<Image>& badge : adIcon) {
    if (badge) ShowBadge(*badge, false);
  }
  GiftImageTextUpdate(card, type, value);
  if (claimButton) {
    claimButton->Owner().SetActive(true);
    claimButton->onTap.UnsubscribeAll(this);
    claimButton->onTap.Subscribe(this, [this, card, value, type] { StartTask(C_ClaimButton(card, value, type)); });
  }
  SetActiveAt(dailyRewardNotif, 1, false);
}

Task DailyRewardControl::C_ClaimButton(int card, int value, DailyRewardItemType type) {
  isButtonActive = false;
  // Hidden before the wait, so that a second tap cannot start a second claim.
  if (claimButton) claimButton->Owner().SetActive(false);
  SetActiveAt(giftsAnim, card, true);
  co_await Seconds(kGiftTime);
  if (SceneObject* gift = At(giftsAnim, card)) gift->Destroy();
  SetActiveAt(dailyRewardNotif, 0, false);
  SetActive(mainMessage, true);
  SetActive(mainTitle, false);
  SetActiveAt(dailyRewardNotif, 1, true);
  if (claimButton) claimButton->onTap.UnsubscribeAll(this);
  AddDuskelReward(value, type);
  const Handle<DailyRewardControl> self = this;
  // By the time this fires isButtonActive is true again; while it is false, CloseDailyReward would
  // leave the panel open.
  After(kCloseAfterClaim, [self] {
    if (self) self->CloseDailyReward();
  });
  isButtonActive = true;
}

void DailyRewardControl::AddDuskelReward(int value, DailyRewardItemType type) {
  switch (type) {
    case DailyRewardItemType::Key: Duskel::AddItem(DuskelItemIds::Key, value); return;
    case DailyRewardItemType::Cosmetic: {
      // Without a catalogue the grant gets no lists to draw from. The event is raised only when
      // the grant yields an item.
      const Handle<CosmeticPanelControls> catalogue = CosmeticPanelControls::Existing();
      const CosmeticGrant grant =
          catalogue ? CosmeticGifts::GrantRandom(
                          {catalogue->mouthList.Get(), catalogue->eyesList.Get(), catalogue->hairList.Get()})
                    : CosmeticGifts::GrantRandom({});
      if (grant.IsItem()) OnRewardGiven().Raise(grant.itemId);
      return;
    }
    // Points leave the switch for the line below it, which would also pay brain points for a type
    // not listed here.
    case DailyRewardItemType::VuzedPoint: break;
  }
  Duskel::AddItem(DuskelItemIds::Brainpoint, value);
}

void DailyRewardControl::GiftImageTextUpdate(int card, DailyRewardItemType type, int value) {
  Image* image = At(giftImage, card);
  Text* text = At(giftText, card);
  // A sprite index beyond giftSprite keeps the old picture, while the label still changes. A value
  // of 5 reads "+5".
  const auto show = [&](std::size_t sprite, const std::string& label) {
    if (image && sprite < giftSprite.size()) image->art = giftSprite[sprite];
    if (text) text->text = label;
  };
  switch (type) {
    case DailyRewardItemType::Cosmetic: show(2, ""); break;
    case DailyRewardItemType::Key: show(1, Format("+{0}", value)); break;
    case DailyRewardItemType::VuzedPoint: show(0, Format("+{0}", value)); break;
  }
}

// --- The broken streak ---

void DailyRewardControl::WatchRewardedFailPopup() {
  const Handle<DailyRewardControl> self = this;
  RequestVideo([self] {
    if (!self) return;
    SetActive(self->failPopup, false);
    // The day and the stored time stay, so the missed day is played next.
    self->StartTask(self->InitializeDailyReward(0, false), "deal");
    SetActive(self->cardsObject, true);
    SetActive(self->mainMessage, true);
  });
  RefreshAdIcons();
}

void DailyRewardControl::ResetProgress() {
  SetActive(failPopup, false);
  DailyRewardProcess& process = Process();
  process.dailyRewardProcess = 0;
  PlayDayTransition(cursorTransitions, 0);
  // The deal below copies giftType and giftValue into the card handlers, so day 0 has to be loaded
  // before it.
  LoadDay(0);
  process.dailyRewardTime = CalendarRules::Write(DateTimeUtility::Now());
  SaveProfile();
  PlayIcon(kWaitingLoop);
  // Has to run while completeDay still holds the old count: from 3 it hides the ticks of days 0 to
  // 2.
  ShowTicks(completeDay, false);
  completeDay = 0;
  if (processDay) processDay->text = std::to_string(completeDay);
  StartTask(InitializeDailyReward(0, false), "deal");
  SetActive(cardsObject, true);
  SetActive(mainMessage, true);
}

// --- The icon, and closing ---

void DailyRewardControl::DailyIconClick() {
  Vibration::Vibrate(VibrationTypes::ImpactLight);
  // Once today's claim is through, a tap only reopens the panel, without the map icon report sent
  // at the end.
  if (isComplete) {
    ShowPanel(false);
    PlaySfx();
    return;
  }
  if (isGetAwardFirst) {
    ShowPanel(false);
    PlaySfx();
  } else if (firstOpenGame || Process().dailyRewardProcess == 0 || diffDays.Days() == 1) {
    PlaySfx();
    // A deal from OnStart may still be waiting, and two deals would both shuffle the cards. The
    // new one ignores popups, so the gate raised below cannot hold it up.
    StopTasks("deal");
    StartTask(InitializeDailyReward(0, false), "deal");
  } else {
    // Shows the panel without dealing, for example when less than a day has passed since a claim
    // in an earlier run.
    ShowPanel(false);
  }
  SetGate(true);
  SendWithSnapShot(AppConstants::FIRIAPDailyRewardMapIcon);
}

void DailyRewardControl::CloseDailyReward() {
  UIManager::Instance()->History.TryPopUI(std::string(UINames::DailyRewardUI));
  // A running claim keeps the panel, its gate and its back-button subscription, and sets the flag
  // again when it ends.
  if (!isButtonActive) return;
  SetGate(false);
  if (std::exchange(listening, false)) UIManager::BackButtonClicked().UnsubscribeAll(this);
  SetActive(panel, false);
}

// Reacts only to the name that ShowPanel pushes on the history.
void DailyRewardControl::OnBackButtonClicked(const std::string& uiName) {
  if (uiName == UINames::DailyRewardUI) CloseDailyReward();
}

void DailyRewardControl::RefreshAdIcons() {
  const PictureRef& icon = Duskel::HasItem(DuskelItemIds::Ticket) ? ticketSprite : playSprite;
  for (const Handle<Image>& badge : adIcon) {
    if (badge) badge->art = icon;
  }
}

// --- Small parts ---

void DailyRewardControl::ShowTicks(int count, bool shown) {
  for (int day = 0; day < count; ++day) SetActiveAt(completeTick, day, shown);
}

void DailyRewardControl::ClearCards() {
  for (const Handle<Button>& button : rewardButton) {
    if (button) button->onTap.UnsubscribeAll(this);
  }
}

void DailyRewardControl::PlaySfx() {
  if (vuzedSfx) Transition::PlayAll(*vuzedSfx);
}

void DailyRewardControl::SetGate(bool active) { GameManager::Instance()->SetIsPopupActive(active); }

void DailyRewardControl::PlayIcon(int loop) {
  if (calendarIcon) calendarIcon->Play(Format("anim{0}", loop));
}

void DailyRewardControl::PlayDayTransition(const std::vector<Handle<SceneObject>>& set, int day) {
  if (SceneObject* transition = At(set, day)) Transition::PlayAll(*transition);
}

void DailyRewardAnimationFunction::Describe(Type<DailyRewardAnimationFunction>& type) {
  type.Handler("AnimDestroy", &DailyRewardAnimationFunction::AnimDestroy);
}

// The control is looked up from the parent upwards. When there is none the cards stay as they are,
// but the animator is destroyed all the same.
void DailyRewardAnimationFunction::AnimDestroy() {
  if (SceneObject* parent = Owner().Parent()) {
    if (DailyRewardControl* control = parent->FindInParents<DailyRewardControl>()) control->EnableCards();
  }
  if (Animator* animator = Owner().Find<Animator>()) animator->Destroy();
}

}  // namespace quorbit
