/*
 * Grants a key or a ticket when a rewarded video completes, then withholds that reward until its
 * cooldown ends. Key and Ticket bundle pointers to the page's fields with a pair of preference
 * keys, so one set of methods serves both. A claim stores its time and flag, sets the counter and
 * starts a countdown task; OnStart later reads the stored pair through EvaluateCooldown. The
 * counter must be set before StartCountdown, because the task only subtracts from it. The popup
 * methods report through rewardCallback and touch no cooldown.
 */
#include "game/screens/shop/shop_panel_controls.h"

#include <cmath>
#include <cstdio>

#include "engine/core/clock.h"
#include "engine/core/preferences.h"
#include "engine/text/localization.h"
#include "game/ads/ad_manager.h"
#include "game/bonus/bonus_level_config.h"
#include "game/flow/game_manager.h"
#include "game/screens/settings/settings_canvas_controls.h"
#include "game/screens/vibration/vibration.h"
#include "game/startup/app_constants.h"
#include "game/startup/app_manager.h"
#include "game/startup/catalog/asset_catalog_extensions.h"
#include "game/startup/config/app_config.h"
#include "game/startup/init.h"
#include "sdk/analytics/firebase_analytics_service.h"
#include "sdk/analytics/kestrune.h"
#include "sdk/framework/utilities/og_utility.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/inventory/duskel_item_ids.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;
using OrteliaGames::KestruneModule::IFirebaseAnalyticsService;
using OrteliaGames::KestruneModule::Kestrune;
using OrteliaGames::Toolery::OGUtility;

constexpr std::string_view kKeyTag = "ShopKeyRW";
constexpr std::string_view kTicketTag = "ShopTicketRW";
constexpr std::string_view kPanelTag = "ShopPanelRewarded";
constexpr std::string_view kRewardedShow = "ev_rewarded_show";
constexpr std::string_view kRewardedComplete = "ev_rewarded_complete";
constexpr std::string_view kRewardedFailed = "ev_rewarded_failed";
constexpr std::string_view kKeyRewarded = "ev_shop_key_rewarded";
constexpr std::string_view kTicketRewarded = "ev_shop_ticket_rewarded";
constexpr int kSecondsPerMinute = 60;
constexpr int kKey = 0;
constexpr int kTicket = 1;

// Drops the event when there is no analytics service or game manager, since each event carries the
// manager's profile snapshot.
void Send(std::string_view event) {
  auto* firebase = Kestrune::Service<IFirebaseAnalyticsService>();
  if (firebase && GameManager::IsCreated()) {
    firebase->SendCustom(std::string(event), GameManager::Instance()->GetProfileSnapShot());
  }
}

void Show(const Handle<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Replaces the alpha and, when `colour` is set, also copies its red, green and blue to each part.
// Without it a part keeps its own colour.
void SetOpacity(const std::vector<Handle<Image>>& parts, const Handle<Image>& colour, float alpha) {
  for (const Handle<Image>& part : parts) {
    if (!part) continue;
    const Color base = colour ? colour->tint : part->tint;
    part->tint = Color{base.r, base.g, base.b, alpha};
  }
}

// Answers false until the boot object exists and has its configuration, so the ticket panel stays
// hidden in that case.
bool TicketsEnabled() {
  if (!Init::IsCreated()) return false;
  const Handle<Init> init = Init::Instance();
  return init && init->Config && init->Config->ticketEnabled;
}

}  // namespace

// The cooldown.

std::string ShopRewardCooldown::FormatDate(DateTime time) { return time.ToText("yyyy-MM-dd   HH:mm:ss"); }

// A space in the sscanf pattern matches any run of whitespace, so the three spaces that FormatDate
// writes are accepted. Empty or partial text yields fewer than six numbers and gives no date, as
// do numbers that make DateTime::From throw.
std::optional<DateTime> ShopRewardCooldown::ParseDate(std::string_view text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  const std::string copy(text);
  if (std::sscanf(copy.c_str(), "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second) != 6) {
    return std::nullopt;
  }
  try {
    return DateTime::From(year, month, day, hour, minute, second);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Cuts the fraction of a second, which the stored text cannot hold: 12:00:05.7 becomes 12:00:05.
// Claim times and later readings therefore differ by whole seconds.
DateTime ShopRewardCooldown::Now() {
  const DateTime now = The<Clock>().Now();
  return now - TimeSpan{now.ticks % TimeSpan::kTicksPerSecond};
}

bool ShopRewardCooldown::Started() const { return The<Preferences>().GetInt(startKey, 0) == 1; }

void ShopRewardCooldown::Claim(DateTime now) {
  The<Preferences>().SetString(dateKey, FormatDate(now));
  The<Preferences>().SetInt(startKey, 1);
}

// The claim's date stays stored, so Started turns false while SecondsLeft still works from the old
// date.
void ShopRewardCooldown::Finish() { The<Preferences>().SetInt(startKey, 0); }

// With a length of 300, a claim 120 seconds old leaves 180, and one exactly 300 seconds old leaves
// 0. A missing or unreadable date counts as no claim.
double ShopRewardCooldown::SecondsLeft(DateTime now, int length) const {
  const std::optional<DateTime> claimed = ParseDate(The<Preferences>().GetString(dateKey, ""));
  if (!claimed) return 0;
  const double elapsed = (now - *claimed).TotalSeconds();
  // A clock set back before the claim waits no longer than one cooldown.
  if (elapsed < 0) return length;
  return elapsed < length ? length - elapsed : 0;
}

// The page.

void ShopPanelControls::Describe(Type<ShopPanelControls>& type) {
  type.Base<BaseControls>()
      .Field("rewardedKeyMinute", &ShopPanelControls::rewardedKeyMinute)
      .Field("rewardedKeySecond", &ShopPanelControls::rewardedKeySecond)
      .Field("rewardedTicketMinute", &ShopPanelControls::rewardedTicketMinute)
      .Field("rewardedTicketSecond", &ShopPanelControls::rewardedTicketSecond)
      .Field("keyRewardedButton", &ShopPanelControls::keyRewardedButton)
      .Field("ticketRewardedButton", &ShopPanelControls::ticketRewardedButton)
      .Field("rewardedKeyButtonParts", &ShopPanelControls::rewardedKeyButtonParts)
      .Field("rewardedTicketButtonParts", &ShopPanelControls::rewardedTicketButtonParts)
      .Field("rewardTimerKeyButtonBot", &ShopPanelControls::rewardTimerKeyButtonBot)
      .Field("rewardTimerTicketButtonBot", &ShopPanelControls::rewardTimerTicketButtonBot)
      .Field("rewardKeyPanel", &ShopPanelControls::rewardKeyPanel)
      .Field("unlockIcon", &ShopPanelControls::unlockIcon)
      .Field("keyText", &ShopPanelControls::keyText)
      .Field("ticketsPanel", &ShopPanelControls::ticketsPanel)
      .Field("layoutGroup", &ShopPanelControls::layoutGroup)
      .Field("oldShopTitle", &ShopPanelControls::oldShopTitle)
      .Field("newShopTitle", &ShopPanelControls::newShopTitle)
      .Field("claimButtonText", &ShopPanelControls::claimButtonText)
      .Field("backButton", &ShopPanelControls::backButton)
      .Field("popupPanel", &ShopPanelControls::popupPanel)
      .Field("scrollBar", &ShopPanelControls::scrollBar)
      .Handler("RewardedButtonClick", &ShopPanelControls::RewardedButtonClick)
      .Handler("WatchRewarded", &ShopPanelControls::WatchRewarded)
      .Handler("ClosePanelNoThanks", &ShopPanelControls::ClosePanelNoThanks)
      .Handler("ClosePanel", &ShopPanelControls::ClosePanel)
      .Handler("ShowCloseButton", &ShopPanelControls::ShowCloseButton);
}

// The pointers lead to this page's own members, so every copy of a Reward changes the same fields
// and none may be used after the page is gone. The cooldown is held by value, but it contains only
// key names; its state lives in the preferences.
ShopPanelControls::Reward ShopPanelControls::Key() {
  return {&rewardedKeyMinute,
          &rewardedKeySecond,
          &keyRewardedButton,
          &rewardedKeyButtonParts,
          &rewardTimerKeyButtonBot,
          &rewardKeyCounter,
          &keyCountdown,
          {AppConstants::PlayerRewardedForKeyOpenDate, AppConstants::PlayerRewardedKeyStart}};
}

ShopPanelControls::Reward ShopPanelControls::Ticket() {
  return {&rewardedTicketMinute,
          &rewardedTicketSecond,
          &ticketRewardedButton,
          &rewardedTicketButtonParts,
          &rewardTimerTicketButtonBot,
          &rewardTicketCounter,
          &ticketCountdown,
          {AppConstants::PlayerRewardedForTicketOpenDate, AppConstants::PlayerRewardedTicketStart}};
}

// In seconds, and shared by both rewards: the ticket also waits for RewardedKeyCountTime. Without
// a loaded configuration, the default in BonusLevelConfig applies.
int ShopPanelControls::CooldownLength() const {
  const BonusLevelConfig* config = OGUtility::LoadConfig<BonusLevelConfig>();
  return config ? config->RewardedKeyCountTime : BonusLevelConfig{}.RewardedKeyCountTime;
}

bool ShopPanelControls::KeyEnabled() const {
  const BonusLevelConfig* config = OGUtility::LoadConfig<BonusLevelConfig>();
  return config ? config->RewardedKeyEnabled : BonusLevelConfig{}.RewardedKeyEnabled;
}

void ShopPanelControls::OnEnable() {
  BaseControls::OnEnable();
  // The language may have changed while the page was disabled and unsubscribed, so the titles are
  // brought up to date before listening again.
  CheckLanguages();
  The<Localization>().changed.Subscribe(this, &ShopPanelControls::CheckLanguages);
}

void ShopPanelControls::OnDisable() {
  BaseControls::OnDisable();
  The<Localization>().changed.UnsubscribeAll(this);
}

void ShopPanelControls::OnStart() {
  BaseControls::OnStart();
  CheckLanguages();
  const bool tickets = TicketsEnabled();
  Show(ticketsPanel, tickets);
  if (tickets && layoutGroup) layoutGroup->size.y += kTicketsPanelHeight;
  const bool key = KeyEnabled();
  Show(rewardKeyPanel, key);
  Show(unlockIcon, !key);
  Show(keyText, !key);
  Show(popupPanel, true);

  Preferences& preferences = The<Preferences>();
  // This key holds a 0 or 1 flag here, not a date. The very first open returns early and leaves
  // both reward buttons as they were.
  if (preferences.GetInt(AppConstants::PlayerFirstOpenDate, 0) == 0) {
    preferences.SetInt(AppConstants::PlayerFirstOpenDate, 1);
    return;
  }
  for (Reward reward : {Key(), Ticket()}) {
    // EvaluateCooldown runs only when the flag is up. If time remains, it has already hidden the
    // button and started the countdown, so false needs no further work here.
    if (!reward.cooldown.Started() || EvaluateCooldown(reward)) Show(*reward.button, true);
  }
}

void ShopPanelControls::CheckLanguages() {
  const bool plain = SettingsCanvasControls::UsesPlainTitle(The<Localization>().CurrentLanguage());
  Show(oldShopTitle, plain);
  Show(newShopTitle, !plain);
}

bool ShopPanelControls::RewardedKeyCounter() { return EvaluateCooldown(Key()); }

bool ShopPanelControls::RewardedTicketCounter() { return EvaluateCooldown(Ticket()); }

bool ShopPanelControls::EvaluateCooldown(Reward reward) {
  const double left = reward.cooldown.SecondsLeft(ShopRewardCooldown::Now(), CooldownLength());
  if (left > 0) {
    *reward.counter = left;
    Show(*reward.button, false);
    StartCountdown(reward);
    return false;
  }
  // Run out while the game was closed: the reward is there again, and no later launch counts down for it.
  Show(*reward.button, true);
  reward.cooldown.Finish();
  return true;
}

// Stopping the previous task first keeps two loops from subtracting from the same counter, which
// would make it run at double speed.
void ShopPanelControls::StartCountdown(Reward reward) {
  reward.countdown->Stop();
  *reward.countdown = StartTask(Countdown(reward));
}

void ShopPanelControls::ShowTexts(const Reward& reward, bool shown) {
  for (const Handle<Text>* text : {reward.minute, reward.second}) {
    if (*text) (*text)->Owner().SetActive(shown);
  }
}

// Takes the Reward by value because the coroutine outlives the call that started it; a reference
// to a caller's temporary would dangle after the first wait.
Task ShopPanelControls::Countdown(Reward reward) {
  while (true) {
    SetOpacity(*reward.parts, *reward.timerColor, kWaitingOpacity);
    // The wait comes before the first text update, so a counter of 300 first appears as 04 and 59,
    // one second after the start.
    co_await Seconds(1);
    *reward.counter -= 1;
    const int whole = static_cast<int>(std::trunc(*reward.counter));
    ShowTexts(reward, true);
    if (*reward.minute) (*reward.minute)->text = Format("{0:00}", whole / kSecondsPerMinute);
    if (*reward.second) (*reward.second)->text = Format("{0:00}", whole % kSecondsPerMinute);
    // The texts are hidden in the same step that sets them to 00, with no wait between. Lowering
    // the flag here lets the next OnStart show the button without evaluating the old claim.
    if (*reward.counter <= 0) {
      ShowTexts(reward, false);
      Show(*reward.button, true);
      reward.cooldown.Finish();
      SetOpacity(*reward.parts, *reward.timerColor, 1);
      co_return;
    }
  }
}

void ShopPanelControls::RewardedButtonClick(int keyOrTicket) {
  Vibration::Vibrate(VibrationTypes::ImpactLight);
  if (!GameManager::IsInternetConnection() ||
      !GameManager::IsRewardedLoaded(std::string(AdManager::kShopPanelSource))) {
    return;
  }
  // Must come before the reduction to a bool, which would otherwise treat every value except 0 as
  // the ticket.
  if (keyOrTicket != kKey && keyOrTicket != kTicket) return;
  const bool key = keyOrTicket == kKey;
  // The ad's callback runs later, when the page may be gone, so it captures a handle and tests it
  // before using the page.
  const Handle<ShopPanelControls> self = this;
  AdManager::Instance()->ShowRewardedVideoForTicketOrKey(
      [self, key] {
        if (!self) return;
        if (key) {
          self->ClaimSucceeded(self->Key(), DuskelItemIds::Key, kKeyRewarded);
        } else {
          self->ClaimSucceeded(self->Ticket(), DuskelItemIds::Ticket, kTicketRewarded);
        }
      },
      [] {
        // A failed ad starts no cooldown, so the button remains available.
        Send(kRewardedShow);
        Send(kRewardedFailed);
      },
      std::string(key ? kKeyTag : kTicketTag));
}

// Stores the claim before granting the item. The counter starts at the full length without reading
// the stored date back, and StartCountdown replaces any countdown still running.
void ShopPanelControls::ClaimSucceeded(Reward reward, std::string_view item, std::string_view event) {
  reward.cooldown.Claim(ShopRewardCooldown::Now());
  *reward.counter = CooldownLength();
  StartCountdown(reward);
  Show(*reward.button, false);
  Duskel::AddItem(item, 1);
  Send(kRewardedShow);
  Send(kRewardedComplete);
  Send(event);
}

void ShopPanelControls::WatchRewarded() {
  Show(popupPanel, false);
  if (!GameManager::IsInternetConnection() ||
      !GameManager::IsRewardedLoaded(std::string(AdManager::kShopPanelSource))) {
    return;
  }
  const Handle<ShopPanelControls> self = this;
  // Handles both outcomes. The events go out before the page is tested, so they are sent even if
  // it has gone; the callback and the release need the page.
  const auto finish = [self](bool succeeded) {
    Send(kRewardedShow);
    Send(succeeded ? kRewardedComplete : kRewardedFailed);
    if (!self) return;
    if (self->rewardCallback) self->rewardCallback(succeeded);
    self->ShowBanner();
    AssetCatalogExtensions::DisableAndReleaseWithDelay(&self->Owner(), 0, 1);
  };
  AdManager::Instance()->ShowRewardedVideo(
      std::string(AdManager::kShopPanelSource), [finish] { finish(true); }, [finish] { finish(false); },
      std::string(kPanelTag));
}

// The caller gets the same false as after a failed ad, but no analytics event is sent.
void ShopPanelControls::ClosePanelNoThanks() {
  Show(popupPanel, false);
  if (rewardCallback) rewardCallback(false);
  AssetCatalogExtensions::DisableAndReleaseWithDelay(&Owner(), 0, 1);
  ShowBanner();
}

// Unlike the popup's exits, this one doesn't call rewardCallback. If the release throws, the page
// is deactivated instead, so it still leaves the screen.
void ShopPanelControls::ClosePanel() {
  ShowBanner();
  try {
    AssetCatalogExtensions::ReleaseWithDelay(&Owner(), 0);
  } catch (const std::exception&) {
    Owner().SetActive(false);
  }
}

void ShopPanelControls::SetClaimButtonText(const std::string& translation) {
  if (!claimButtonText) return;
  claimButtonText->text = translation;
  // Runs after the assignment, so the right-to-left handling gets a component that already holds
  // the new text.
  AppManager::Instance()->CheckAndFixRTL(*claimButtonText, translation);
}

void ShopPanelControls::ShowCloseButton(bool isCloseButtonActive) { Show(backButton, isCloseButtonActive); }

}  // namespace quorbit
