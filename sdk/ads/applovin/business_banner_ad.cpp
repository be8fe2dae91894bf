/*
 * Runs the service's banner through a first phase with the fast unit and then hands over to a
 * lasting banner. Load, Show and Hide go to _current, so a hand-over has to replace that pointer
 * and move the event forwarding with it. The first load of the fast unit blocks the other formats,
 * and OnContinueAfterFastBanner releases them when that banner is shown or its time is up. It then
 * starts the multi-unit or the default banner, and a Loaded handler that runs once can complete
 * the change on screen.
 */
#include "sdk/ads/applovin/business_banner_ad.h"

#include "sdk/ads/applovin/applovin_mediation_service.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin {
namespace {

constexpr IApplovinAd::BlockingLines kBlockingLines{
    .blocked = "[BANNERBUSINESS] Loading is blocked! Any load request will be carried out when unblocked",
    .unblocked = "[BANNERBUSINESS] Loading is no longer blocked!",
    .resumed = "[BANNERBUSINESS] Load was requested while blocked, load now..."};

// Calls one member function, such as BlockLoad, on the other formats. The cast gives null for an
// absent ad and for one that is not an IApplovinAd, and those are skipped.
void TellOtherFormats(void (IApplovinAd::*order)()) {
  auto& service = ApplovinMediationService::Instance();
  for (IAd* ad : std::initializer_list<IAd*>{service.Interstitial(), service.RewardedVideo(), service.AppOpen(),
                                             service.Mrec()}) {
    if (auto* blockable = dynamic_cast<IApplovinAd*>(ad)) (blockable->*order)();
  }
}

}  // namespace

// The multi banner and _current take the addresses of the two unit banners, so those references
// must be bound first. Members are built in the order the class declares them, not in the order of
// this list.
BusinessBannerAd::BusinessBannerAd()
    : BannerProxy(kBlockingLines),
      _defaultBanner(UnitBannerAd::New(Settings().BannerID())),
      _fastBanner(UnitBannerAd::New(Settings().FastBannerId())),
      _multiBanner(Settings().BannerAdUnitIds(), {&_fastBanner, &_defaultBanner}),
      _current(Settings().UseFastBanner() ? &_fastBanner : &_defaultBanner) {
  Trace("[BANNERBUSINESS] Set {0} BANNER as current banner", Settings().UseFastBanner() ? "FAST" : "DEFAULT");
}

void BusinessBannerAd::Initialize() {
  Trace("[BANNERBUSINESS] Initialize all banners");
  _current->Initialize();
  RegisterEvents(*_current);
  Trace("[BANNERBUSINESS] Registered events to current banner");
}

void BusinessBannerAd::Load() {
  // A request made while the current banner is loading or loaded is dropped.
  if (DefersLoad() || IsLoading() || IsLoaded()) return;
  // Destroy has ended the forwarding.
  RegisterEvents(*_current);
  if (_current != &_fastBanner) {
    Trace("[BANNERBUSINESS] Load request made! Current banner is not fast banner");
    return _current->Load();
  }
  _fastBanner.Load();
  // A retry belongs to the wait that the first load began.
  if (!std::exchange(hasWaited, true)) WaitForFastBanner();
}

// Holds the other formats back until the Shown event or the timeout arrives; both lead to
// OnContinueAfterFastBanner. With a timeout of 0 or less no timer starts, and Shown alone ends the
// wait.
void BusinessBannerAd::WaitForFastBanner() {
  Trace("[BANNERBUSINESS] Load request made! Current banner is fast banner. Blocking loading of other ad types");
  _fastBanner.Shown.Subscribe(this, &BusinessBannerAd::OnFastBannerShown);
  TellOtherFormats(&IApplovinAd::BlockLoad);
  if (!Settings().FastBannerTimeoutEnabled()) return;
  TimeoutManager::Instance()->CreateContext(FastBannerTimeoutContext, Settings().FastBannerTimeout);
  TimeoutManager::Instance()->StartListeningForTimeout(FastBannerTimeoutContext, this,
                                                       &BusinessBannerAd::OnFastBannerTimeout);
}

void BusinessBannerAd::OnFastBannerTimeout() {
  Trace("[BANNERBUSINESS] Fast banner timeout! Continue normally");
  OnContinueAfterFastBanner();
}

void BusinessBannerAd::OnContinueAfterFastBanner() {
  // Both ways out of the wait are closed first. If the timeout comes at 5 seconds and the banner
  // is shown at 7, the later event does not start a second hand-over.
  _fastBanner.Shown.Unsubscribe(this, &BusinessBannerAd::OnFastBannerShown);
  TimeoutManager::Instance()->StopListeningForTimeout(FastBannerTimeoutContext, this,
                                                      &BusinessBannerAd::OnFastBannerTimeout);
  TellOtherFormats(&IApplovinAd::UnblockLoad);
  Trace("[BANNERBUSINESS] Fast banner loaded or timed out, unblocking other ad types");
  // The setting is read afresh, as it may have changed since the constructor chose the fast
  // banner. If both references name one banner there is nothing to move to, and it stays current.
  if (Settings().UseBannerRevenueOptimization()) {
    MoveToMultiBanner();
  } else if (&_fastBanner != &_defaultBanner) {
    MoveToDefaultBanner();
  }
}

void BusinessBannerAd::MoveToMultiBanner() {
  // IsDestroyed asks the current banner, so it has to be read before _current changes.
  const bool destroyed = IsDestroyed();
  UnregisterEvents(*_current);
  TraceCurrent("Unregister");
  _current = &_multiBanner;
  Trace("[BANNERBUSINESS] Switch to mutli banner");
  RegisterEvents(_multiBanner);
  Trace("[BANNERBUSINESS] Register multi banner");
  _multiBanner.Initialize();
  Trace("[BANNERBUSINESS] Initialize multi banner");
  // A banner that was destroyed during the wait stays away until it is asked for.
  if (destroyed) return;

  if (_multiBanner.IsLoaded() && Halvane::Config()->AutoShowBannerAfterLoad) {
    _multiBanner.Show(_adTag);
  } else {
    // Subscribed ahead of the Load below, so that a load which ends at once is not missed.
    _multiBanner.Loaded.Subscribe(this, &BusinessBannerAd::MultiBannerOnLoadedAfterFastBanner);
  }
  _multiBanner.Load();
  Trace("[BANNERBUSINESS] Multi banner load request.");
}

void BusinessBannerAd::MultiBannerOnLoadedAfterFastBanner() {
  // Ends the subscription first, so later loads of the multi banner do not show it again.
  _multiBanner.Loaded.Unsubscribe(this, &BusinessBannerAd::MultiBannerOnLoadedAfterFastBanner);
  // A fast banner on screen is replaced even with automatic showing off. If it is not on screen
  // and automatic showing is off, the multi banner stays loaded until Show is called.
  if (!_fastBanner.IsShowing() && !Halvane::Config()->AutoShowBannerAfterLoad) return;
  _multiBanner.Show(_adTag);
  TraceCurrent("Show");
}

// _current remains the fast banner until the default one has loaded, so Show and Hide keep
// reaching the fast one. Meanwhile the events of both are passed on.
void BusinessBannerAd::MoveToDefaultBanner() {
  RegisterEvents(_defaultBanner);
  Trace("[BANNERBUSINESS] Register default banner");
  _defaultBanner.Initialize();
  Trace("[BANNERBUSINESS] Initialize default banner");
  _defaultBanner.Loaded.Subscribe(this, &BusinessBannerAd::DefaultBannerOnLoadedAfterFastBanner);
  _defaultBanner.Load();
  Trace("[BANNERBUSINESS] Default banner load request.");
}

void BusinessBannerAd::DefaultBannerOnLoadedAfterFastBanner() {
  _defaultBanner.Loaded.Unsubscribe(this, &BusinessBannerAd::DefaultBannerOnLoadedAfterFastBanner);
  UnregisterEvents(_fastBanner);
  TraceCurrent("Unregister");
  // Read before Dispose, so that the disposal cannot change the answer.
  const bool wasShowing = _fastBanner.IsShowing();
  _fastBanner.Dispose();
  TraceCurrent("Dispose");
  _current = &_defaultBanner;
  Trace("[BANNERBUSINESS] Switch to default banner");
  if (!wasShowing) return;
  _defaultBanner.Show({});
  TraceCurrent("Show");
}

void BusinessBannerAd::Show(const std::string& adTag) {
  Trace("[BANNERBUSINESS] Request to show current banner with tag {0}", adTag);
  // Kept for the multi banner, which is shown with the same tag when it takes over.
  _adTag = adTag;
  _current->Show(adTag);
}

void BusinessBannerAd::Hide() {
  Trace("[BANNERBUSINESS] Request to hide current banner");
  _current->Hide();
}

void BusinessBannerAd::Destroy() {
  // The forwarding is ended last, so that listeners still hear what the banners raise while they
  // are destroyed. The next Load that goes ahead registers the current banner again.
  _fastBanner.Destroy();
  _defaultBanner.Destroy();
  _multiBanner.Destroy();
  UnregisterAll();
}

void BusinessBannerAd::Dispose() {
  _fastBanner.Dispose();
  _defaultBanner.Dispose();
  _multiBanner.Dispose();
  UnregisterAll();
}

void BusinessBannerAd::UnregisterAll() {
  UnregisterEvents(_fastBanner);
  UnregisterEvents(_multiBanner);
  UnregisterEvents(_defaultBanner);
}

void BusinessBannerAd::TraceCurrent(std::string_view action) const {
  Trace("[BANNERBUSINESS] {0} current banner (fast: {1}, multi: {2}, default: {3})", action, _current == &_fastBanner,
        _current == &_multiBanner, _current == &_defaultBanner);
}

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin
