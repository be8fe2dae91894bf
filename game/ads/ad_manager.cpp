/*
 * Decides which ad may show, and hands the show to the matching Halvane front. Interstitials wait
 * for a cap that is checked every frame and restarted by shows, closes or failures. A rewarded
 * request is met by an owned ticket, passed to the ticket popup, or sent on to a video, with
 * callbacks carrying the outcome. Switches from the boot configuration turn whole paths off, and
 * remote settings arrive later through callbacks, which subscribe the cap's handlers. The banner,
 * MREC and exit banner are driven separately.
 */
#include "game/ads/ad_manager.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/text_utilities.h"
#include "engine/input/input.h"
#include "game/analytics/analytics_manager.h"
#include "game/analytics/cpm_event_controller.h"
#include "game/flow/game_manager.h"
#include "game/screens/popups/exit_banner_dialog_screen.h"
#include "game/screens/popups/ticket_popup.h"
#include "game/startup/init.h"
#include "game/startup/survey/survey_manager.h"
#include "game/startup/utilities/utility_extensions.h"
#include "platform/adjust.h"
#include "platform/admost.h"
#include "sdk/ads/halvane.h"
#include "sdk/ads/halvane_fullscreen_ad_wrapper.h"
#include "sdk/analytics/adjust_analytics_service.h"
#include "sdk/analytics/firebase_analytics_service.h"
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
using OrteliaGames::HalvaneModule::AdDTO;
using OrteliaGames::HalvaneModule::AdRevenueDTO;
using OrteliaGames::HalvaneModule::Halvane;
using OrteliaGames::HalvaneModule::HalvaneFullscreenAdWrapper;
using OrteliaGames::HalvaneModule::IAd;
using OrteliaGames::HalvaneModule::kCentsPerDollar;
using OrteliaGames::KestruneModule::IAdjustAnalyticsService;
using OrteliaGames::KestruneModule::IFirebaseAnalyticsService;
using OrteliaGames::KestruneModule::Kestrune;
using OrteliaGames::KestruneModule::KestruneUtility;
using OrteliaGames::OrbiskModule::Orbisk;
using OrteliaGames::Toolery::DateTimeUtility;
using OrteliaGames::Toolery::InitializationResult;

constexpr std::string_view kRewardedRequestEvent = "ev_rewarded_gameplay_request";
constexpr std::string_view kHighEcpmClickEvent = "cpm10_ad_click";
constexpr std::string_view kNotInitialized = "NotInitialized";
// Clicks on these networks' ads are reported when they pay this many dollars a thousand, or on a tester's phone.
constexpr std::array<std::string_view, 2> kClickReportedNetworks = {"facebook", "admob"};
constexpr double kHighEcpmDollars = 10;

// The remote keys of the game's interstitial cap, which Admost serves.
constexpr std::string_view kStartCountingCapAtDismissKey = "startCountingCapAtDismiss";
constexpr std::string_view kCapKey = "cap";
constexpr std::string_view kDelayKey = "delay";

// The game's switches, all off while the boot has not loaded them.
bool Switch(bool AppConfig::*flag) {
  if (!Init::IsCreated()) return false;
  const Handle<Init> init = Init::Instance();
  // False also when Init exists but its Config has not arrived, so callers need no check of their
  // own.
  return init && init->Config && (*init->Config).*flag;
}

// The game controller, without making one where there is none.
GameManager* Game() { return GameManager::IsCreated() ? GameManager::Instance().Get() : nullptr; }

// The cap and its delay run on the device's own clock, not on the network-corrected one.
DateTime LocalNow() { return The<Clock>().Now(); }

IFirebaseAnalyticsService* Firebase() { return Kestrune::Service<IFirebaseAnalyticsService>(); }

// Sends a click to Adjust and Firebase with the same value and currency. Without ad data there is
// no network to judge by, and nothing is sent.
void ReportClick(const IAd& front) {
  const AdDTO::Ptr ad = front.Data();
  if (!ad) return;
  // Matched in lower case and anywhere in the name, so a source called "AdMob Bidding" counts as
  // admob.
  const std::string source = ToLower(ad->Source);
  if (std::ranges::none_of(kClickReportedNetworks,
                           [&](std::string_view network) { return source.find(network) != std::string::npos; })) {
    return;
  }
  const AdRevenueDTO::Ptr revenue = front.RevenueData();
  const double ecpm = revenue ? revenue->EcpmInDollar() : 0;
  // Missing revenue counts as 0 dollars, so such a click is reported only for a tester. A click at
  // exactly 10 dollars is reported for anyone.
  if (!MaxTestManager::IsTester() && ecpm < kHighEcpmDollars) return;

  const double value = (revenue ? revenue->Revenue() : 0) * kCentsPerDollar;
  AdjustEvent event{.token = KestruneUtility::GetToken<IAdjustAnalyticsService>(std::string(kHighEcpmClickEvent)),
                    .revenue = value,
                    .currency = std::string(EventConstants::Currency)};
  The<IAdjustSdk>().TrackEvent(event);
  if (IFirebaseAnalyticsService* firebase = Firebase()) {
    firebase->SendCustom(std::string(kHighEcpmClickEvent),
                         {{"currency", std::string(EventConstants::Currency)}, {"value", value}});
  }
}

}  // namespace

void AdManager::Describe(Type<AdManager>& type) {
  type.Field("exitBannerAdUnitId", &AdManager::exitBannerAdUnitId)
      .Handler("ShowBanner", &AdManager::ShowBanner)
      .Handler("HideBanner", &AdManager::HideBanner)
      .Handler("ShowMRECAd", &AdManager::ShowMRECAd)
      .Handler("HideMRECAd", &AdManager::HideMRECAd)
      .Handler("HideExitBanner", &AdManager::HideExitBanner)
      .Handler("DestroyExitBanner", &AdManager::DestroyExitBanner);
}

void AdManager::OnCreate() {
  SceneSingleton::OnCreate();
  // Made only in the instance that stays. DisplayInterstitial uses it without a check, so it must
  // exist before the first show.
  if (IsTheInstance()) _doubleInterController.emplace();
}

void AdManager::OnStart() {
  // A duplicate must not subscribe, or each click would be reported twice.
  if (!IsTheInstance()) return;
  // This only registers callbacks; the cap's values and timers may come well after the rest of
  // this method has run.
  LoadInterstitialValues();
  Halvane::Interstitial().Clicked.Subscribe(this, &AdManager::OnInterstitialClicked);
  Halvane::RewardedVideo().Clicked.Subscribe(this, &AdManager::OnRewardedClicked);
  Halvane::Banner().Loaded.Subscribe(this, &AdManager::OnBannerLoaded);
  CreateExitBannerAndMrec();
}

void AdManager::OnUpdate() {
  // Runs whatever the switches say, because the cap applies to interstitials even when the exit
  // banner is off.
  CheckInterstitialCap();
  if (Switch(&AppConfig::exitBannerEnabled)) CheckBackKeyPressed();
}

void AdManager::OnDisable() {
  // The handlers for closed and failed interstitials stay subscribed here and go in OnDestroy, so
  // a disabled manager still restarts the cap.
  Halvane::Interstitial().Clicked.Unsubscribe(this, &AdManager::OnInterstitialClicked);
  Halvane::RewardedVideo().Clicked.Unsubscribe(this, &AdManager::OnRewardedClicked);
  Halvane::Banner().Loaded.Unsubscribe(this, &AdManager::OnBannerLoaded);
}

void AdManager::OnDestroy() {
  // Mirrors the subscriptions made in LoadInterstitialValues, which only the instance that stays
  // ever calls from OnStart.
  if (IsTheInstance()) {
    Halvane::Interstitial().Closed.Unsubscribe(this, &AdManager::OnInterstitialClosed);
    Halvane::Interstitial().FailedToShow.Unsubscribe(this, &AdManager::OnInterstitialFailedToShow);
    if (_doubleInterController) _doubleInterController->Detach();
  }
  SceneSingleton::OnDestroy();
}

// Interstitials.

void AdManager::LoadInterstitialValues() {
  // Should remote settings come first, the session still counts as a first one.
  auto isFirstSession = std::make_shared<bool>(true);
  // Both callbacks outlive this method and may come in either order, so they share the flag
  // through a pointer instead of a local variable.
  PlayerDataManager::Instance().WhenReady([isFirstSession](InitializationResult) {
    *isFirstSession = PlayerDataManager::Get<bool>(std::string(kFirstSessionInterstitialKey), true);
  });
  // The manager may be destroyed before the settings are ready. The handle then turns null and the
  // callback does nothing.
  Orbisk::Instance().WhenReady([self = Handle<AdManager>(this), isFirstSession](InitializationResult) {
    if (!self) return;
    // Fetched before the timers start, so that the served values are already in place for them.
    self->FetchCapRemotes();
    const bool deferred = Switch(&AppConfig::delayAfterSubscription);
    // With delayAfterSubscription on, the timers are left alone here, and
    // SetIntersCapDelayTimersWhenOrbiskReady can start them later.
    if (!deferred) self->SetInterCapDelayTimers(*isFirstSession);
    // Cleared even when the timers are deferred, so the stored flag marks one session only.
    if (*isFirstSession) PlayerDataManager::Set(std::string(kFirstSessionInterstitialKey), false);
    // Subscribed only now, so a close or failure before the settings are ready does not restart
    // the cap.
    Halvane::Interstitial().Closed.Subscribe(self.Get(), &AdManager::OnInterstitialClosed);
    Halvane::Interstitial().FailedToShow.Subscribe(self.Get(), &AdManager::OnInterstitialFailedToShow);
  });
}

void AdManager::FetchCapRemotes() {
  const IAdmostSdk& admost = The<IAdmostSdk>();
  // Each key is asked for with the cap's own default beside it, which stands in when no value is
  // served.
  cap.startCountingCapAtDismiss =
      admost.GetBoolean(std::string(kStartCountingCapAtDismissKey), InterstitialCap::kDefaultStartCountingAtDismiss);
  cap.capSeconds = admost.GetDouble(std::string(kCapKey), InterstitialCap::kDefaultCapSeconds);
  cap.delaySeconds = admost.GetDouble(std::string(kDelayKey), InterstitialCap::kDefaultDelaySeconds);
}

void AdManager::SetInterCapDelayTimers(bool isFirstSession) {
  cap.StartTimers(LocalNow(), isFirstSession);
  LogInfo("The interstitial cap ends at {0}, its delay at {1}", cap.AvailableDate(), cap.InitialDelayEnd());
}

void AdManager::SetIntersCapDelayTimersWhenOrbiskReady(bool isFirstSession) {
  // Calls made while one is pending are dropped, and the first one's argument counts: true
  // followed by false starts the timers once, as a first session. The flag is set before
  // WhenReady, so a callback that runs at once can clear it again.
  if (std::exchange(_interCapSetCalled, true)) return;
  Orbisk::Instance().WhenReady([self = Handle<AdManager>(this), isFirstSession](InitializationResult) {
    if (!self) return;
    self->_interCapSetCalled = false;
    // The values are read again, as they may have changed since LoadInterstitialValues took them.
    self->FetchCapRemotes();
    self->SetInterCapDelayTimers(isFirstSession);
  });
}

void AdManager::CheckInterstitialCap() { _isInterstitialCapEnded = cap.HasEnded(LocalNow()); }

bool AdManager::IsInterstitialReady() const { return Halvane::Interstitial().IsLoaded(); }

void AdManager::ShowInterstitial(const std::string& tag) {
  // A restart earlier in this frame counts at once.
  CheckInterstitialCap();
  // Both conditions must hold. An ad that is loaded while the cap still runs stays loaded for a
  // later call.
  if (_isInterstitialCapEnded && IsInterstitialReady()) {
    // Otherwise OnInterstitialClosed restarts it. With a cap of 60 seconds and an ad that stays
    // open for 30, the next may follow 30 seconds after closing when counted from the show, and 60
    // when counted from the close.
    if (!cap.startCountingCapAtDismiss) cap.Restart(LocalNow());
    return DisplayInterstitial(tag);
  }
  // Raised in place of a show, so that whoever waits for the ad can go on without one.
  PassInterstitial.Raise();
}

void AdManager::DisplayInterstitial(const std::string& tag) {
  if (Init::RemoteConfigAdmost().canShowDoubleInterstitial) {
    // The tag is handed over even when the level is too low for a second ad.
    _doubleInterController->InterTag = tag;
    if (DoubleInterController::IsLevelEnough()) {
      // Prepared before the show, while the front's data still describes the ad that is about to
      // appear.
      _doubleInterController->PrepareSecondInterstitial(DateTimeUtility::UtcNow(), Halvane::Interstitial().Data());
    }
  }
  Halvane::Interstitial().Show(tag);
}

void AdManager::OnInterstitialClosed(bool) {
  // When counting starts at the show, ShowInterstitial has already restarted the cap and a close
  // changes nothing. A failed show restarts it in both cases.
  if (cap.startCountingCapAtDismiss) cap.Restart(LocalNow());
}

// Also when the module's own cap refused the show.
void AdManager::OnInterstitialFailedToShow() { cap.Restart(LocalNow()); }

// Rewarded videos.

void AdManager::ShowRewardedVideo(const std::string& from, Callback onSuccess, Callback onFail,
                                  const std::string& adTag) {
  // An owned ticket replaces the video altogether: it is spent, the reward follows at once, and
  // neither the connection nor a loaded ad is needed.
  if (Duskel::GetOwnedQuantity(DuskelItemIds::Ticket) > 0) {
    Duskel::RemoveItem(DuskelItemIds::Ticket, 1);
    if (onSuccess) onSuccess();
    return;
  }
  if (Switch(&AppConfig::ticketEnabled)) {
    // The ticket popup takes the request from here; its watch button comes back through
    // ShowRewardedVideoFromTicketPopup.
    if (GameManager* game = Game()) {
      game->ExitNoVuzedPoint();
      game->SetIsPopupActive(false);
    }
    if (const auto popup = OrteliaGames::BasaltoCore::Basalto::Instance()->Mount<TicketPopUpController>()) {
      popup->Model().variant.Set(0);
      // The callbacks now belong to the popup. This path must end with the return below, as the
      // code after it would use them again once they are moved from.
      popup->SetSuccessCallBack(std::move(onSuccess));
      popup->SetFailCallBack(std::move(onFail));
      popup->calledFromPopUp = std::ranges::find(kSourcesFromPopUps, from) != kSourcesFromPopUps.end();
      popup->Open();
    }
    return;
  }
  // Each check shows the player its own popup when it fails.
  if (!GameManager::IsInternetConnection() || !GameManager::IsRewardedLoaded(from)) return;
  // A request that one of the checks stops has returned by now, without calling onSuccess or
  // onFail.
  ShowRewarded(from, std::move(onSuccess), std::move(onFail), adTag);
}

void AdManager::ShowRewarded(const std::string& from, Callback onSuccess, Callback onFail, const std::string& adTag) {
  // Counted before the show, so requests whose video then fails are included.
  SendRewardedRequest(from);
  // Wraps the caller's callbacks so that each outcome is reported before it is acted on. The
  // lambdas hold copies, since they run after this method has returned.
  ShowFullscreen(
      [onSuccess, from] {
        OrteliaGames::HalvaneModule::AdDTO record;
        record.Format = "Rewarded";
        // The record carries the request's source, while adTag goes to the ad itself.
        record.Tag = from;
        AnalyticsManager::Instance()->SendAdActionToFirebase(OrteliaGames::HalvaneModule::AdAction::Watched, record);
        if (onSuccess) onSuccess();
      },
      [onFail, from] {
        // Read when the failure happens, because the front's error and ad data are not known at
        // the time of the request.
        const RewardedFailure failure = RewardedFailureNow();
        LogInfo("The rewarded video for {0} failed: reason \"{1}\", network \"{2}\"", from, failure.reason,
                failure.network);
        AnalyticsManager::Instance()->OnRewardedFail(from, failure.reason, failure.network);
        if (onFail) onFail();
      },
      adTag);
}

void AdManager::ShowRewardedVideoFromTicketPopup(Callback onSuccess, Callback onFail, const std::string& adTag) {
  // The second half of the popup path. It leaves out the ticket and ticketEnabled steps of
  // ShowRewardedVideo, which would only open the popup again.
  if (!GameManager::IsInternetConnection() || !GameManager::IsRewardedLoaded(std::string(kTicketPopUpSource))) return;
  SendRewardedRequest(std::string(kTicketPopUpSource));
  ShowFullscreen(std::move(onSuccess), std::move(onFail), adTag);
}

void AdManager::ShowRewardedVideoForTicketOrKey(Callback onSuccess, Callback onFail, const std::string& adTag) {
  // Unlike the other rewarded paths, this one sends no request event, and its callbacks are passed
  // on without any reporting around them.
  if (!UtilityExtensions::IsHaveInternetConnection() || !GameManager::IsRewardedLoaded("ShopPanel")) return;
  ShowFullscreen(std::move(onSuccess), std::move(onFail), adTag);
}

void AdManager::ShowFullscreen(Callback success, Callback fail, const std::string& adTag) {
  // The switch is read at each show, so a configuration that loads later takes effect with the
  // next request.
  if (Switch(&AppConfig::interForRvEnabled)) {
    HalvaneFullscreenAdWrapper::ShowFullscreenAd(std::move(success), std::move(fail), adTag);
  } else {
    Halvane::RewardedVideo().Show(std::move(success), std::move(fail), adTag);
  }
}

void AdManager::SendRewardedRequest(const std::string& from) {
  const GameManager* game = Game();
  // No event without a game controller or before any playtime has built up, as the level and
  // playtime fields would say nothing.
  if (!game || game->Playtime <= 0) return;
  if (IFirebaseAnalyticsService* firebase = Firebase()) {
    firebase->SendCustom(std::string(kRewardedRequestEvent), {{"dim_level", ToText(game->ActiveLevel.LN)},
                                                              {"dim_question", ToText(game->ActiveLevel.LQ)},
                                                              {"rv_request_source", from},
                                                              {"playtime", game->Playtime}});
  }
}

AdManager::RewardedFailure AdManager::RewardedFailureNow() {
  // Before the module is ready its fronts are not asked, and the network stays empty. Later,
  // either field stays empty if the front has no error or no ad to tell of.
  if (!Halvane::Instance().Ready()) return {std::string(kNotInitialized), {}};
  RewardedFailure failure;
  if (const auto error = Halvane::RewardedVideo().ErrorData()) failure.reason = error->Reason;
  if (const auto ad = Halvane::RewardedVideo().Data()) failure.network = ad->NetworkPlacement;
  return failure;
}

// The banner and the MREC.

void AdManager::OnBannerLoaded() {
  // The first banner starts the game scene's first full-screen loads.
  if (std::exchange(initialBannerLoaded, true)) return;
  // Later loads have returned above. The flag is set before these calls, so a Loaded signal raised
  // during them cannot start them a second time.
  Halvane::Banner().Show({});
  Halvane::Interstitial().Load();
  Halvane::RewardedVideo().Load();
}

void AdManager::ShowBanner() {
  if (!Halvane::Banner().IsLoaded()) {
    // Only starts a load. OnBannerLoaded shows the first banner when it arrives, but not the ones
    // after it.
    Halvane::Banner().Load();
  } else if (!Halvane::Banner().IsShowing()) {
    Halvane::Banner().Show({});
  }
}

void AdManager::HideBanner() {
  if (Halvane::Banner().IsShowing()) Halvane::Banner().Hide();
}

void AdManager::DestroyBanners() {
  HideBanner();
  Halvane::Banner().Destroy();
}

bool AdManager::IsBannerShowing() const { return Halvane::Banner().IsShowing(); }

void AdManager::CreateMRECAd() {
  // A failed load is retried by the front alone, at its growing intervals.
  if (Switch(&AppConfig::mrecAdEnabled)) Halvane::Mrec().Load();
}

bool AdManager::IsMrecReady() const { return Switch(&AppConfig::mrecAdEnabled) && Halvane::Mrec().IsLoaded(); }

void AdManager::ShowMRECAd() {
  // The switch comes first: the connection check may show the player a popup, which must not
  // happen for a feature that is off.
  if (!Switch(&AppConfig::mrecAdEnabled) || !GameManager::IsInternetConnection() || !IsMrecReady()) return;
  Halvane::Mrec().Show({});
  // Written only after a show was asked for, so an attempt that returned above leaves the
  // preference as it was.
  The<Preferences>().SetInt(kWillShowMrecKey, 1);
}

void AdManager::HideMRECAd() {
  // Closing the MREC also brings the banner back, or starts loading it.
  ShowBanner();
  Halvane::Mrec().Hide();
}

void AdManager::DestroyMRECAd() { Halvane::Mrec().Destroy(); }

// The exit banner.

void AdManager::CreateExitBannerAndMrec() {
  // The switch is read once here and passed along with the id, whereas showing the banner reads it
  // again.
  exitBanner.Set(exitBannerAdUnitId, Switch(&AppConfig::exitBannerEnabled));
  CreateMRECAd();
}

void AdManager::CheckBackKeyPressed() {
  GameManager* game = Game();
  // The key can be held over many frames; exitPopUpOpen keeps the later ones from opening the
  // dialog again.
  if (!The<Input>().IsBackHeld() || exitPopUpOpen || !exitBanner.Ready() || !game) return;
  // Back leads to the exit dialog only from the map and with no other popup in the way.
  if (game->State() != GameState::Map || game->IsPopupActive()) return;
  game->ShowGameplayMap();
  exitPopUpOpen = true;
  if (const auto dialog = OrteliaGames::BasaltoCore::Mount<ExitBannerDialogScreenController>(
          OrteliaGames::BasaltoCore::Basalto::Instance()->UiRoot())) {
    dialog->Open();
  }
  // From here on the game counts a popup as active, which also blocks this check by the condition
  // above.
  game->SetIsPopupActive(true);
}

void AdManager::ShowExitBanner(const Callback& callback) {
  if (!Switch(&AppConfig::exitBannerEnabled) || !exitBanner.Ready()) return;
  // Clears the MREC away first; the ordinary banner then shows together with the exit banner.
  HideMRECAd();
  Halvane::Banner().Show({});
  exitBanner.Show();
  // Runs only when the exit banner was shown. With the switch off or no banner ready, the caller
  // hears nothing.
  if (callback) callback();
}

void AdManager::HideExitBanner() { exitBanner.Hide(); }

void AdManager::DestroyExitBanner() { exitBanner.Destroy(); }

// Clicks.

void AdManager::OnInterstitialClicked() { ReportClick(Halvane::Interstitial()); }

void AdManager::OnRewardedClicked() { ReportClick(Halvane::RewardedVideo()); }

}  // namespace quorbit
