/*
 * Drives full-screen ads through MAX, one object for each unit. A load records its start, asks MAX
 * for an ad and marks the object as loading; MAX's callbacks then come back through Listen on the
 * main thread and become the Loaded, Shown, Closed and failure events. The shared class reaches
 * MAX only through the member pointers in its format, so a new format needs a table and not new
 * code. The unit class on top adds the guards against repeated work and, for its first bid, a
 * detour through Amazon.
 */
#include "sdk/ads/applovin/max_full_screen_ad.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin {

using Id = IMaxSdk::Id;

// The order matters: MAX is asked about readiness only once there is an id and its SDK is
// initialized.
bool MaxFullScreenAd::IsLoaded() const {
  return Enabled() && Max().IsInitialized() && (Max().*format.isReady)(UnitId());
}

void MaxFullScreenAd::Initialize() {
  MaxAdCallbacks& callbacks = Max().callbacks.*format.callbacks;
  Listen(callbacks.OnAdLoadedEvent, [this](Id id, MaxAdInfo info) {
    TraceCallback("Loaded", id);
    Trace("{0}{1}", format.logPrefix, info);
    // `info` is taken by value here, unlike in the other handlers, so that the placement can be
    // cleared before it is recorded.
    if (!format.recordsNetworkPlacement) info.NetworkPlacement.clear();
    ReportLoaded(info);
  });
  Listen(callbacks.OnAdLoadFailedEvent, [this](Id id, const MaxErrorInfo& error) {
    LogFailure(Format("{0}LoadFailed", format.callbackName), id, error);
    isLoading = false;
    ReportFailure(FailedToLoad, AdOpError::Load, error);
  });
  Listen(callbacks.OnAdDisplayedEvent, [this](Id id, const MaxAdInfo&) {
    TraceCallback("Displayed", id);
    isShowing = true;
    Shown.Raise(data);
  });
  Listen(callbacks.OnAdClickedEvent, [this](Id id, const MaxAdInfo&) {
    TraceCallback("Clicked", id);
    Clicked.Raise();
  });
  Listen(callbacks.OnAdRevenuePaidEvent, [this](Id id, const MaxAdInfo& info) {
    TraceCallback("RevenuePaid", id);
    ReportRevenue(info);
  });
  Listen(callbacks.OnAdHiddenEvent, [this](Id id, const MaxAdInfo&) {
    TraceCallback("Hidden", id);
    isShowing = false;
    // With closesWithReward set, Closed carries true only if a reward came in since Show; without
    // it the result is true whatever `_watched` holds. The exchange also resets the flag for the
    // next show.
    Closed.Raise(std::exchange(_watched, false) || !format.closesWithReward);
  });
  Listen(callbacks.OnAdDisplayFailedEvent, [this](Id id, const MaxErrorInfo& error, const MaxAdInfo&) {
    LogFailure(format.displayFailedName, id, error);
    isShowing = false;
    ReportFailure(FailedToShow, AdOpError::Display, error);
  });
  Listen(callbacks.OnAdReceivedRewardEvent, [this](Id id, const MaxReward& reward, const MaxAdInfo&) {
    TraceCallback("ReceivedReward", id);
    Trace("{0}", reward);
    // The reward only sets the flag. Listeners learn of it when the ad is hidden.
    _watched = true;
  });
}

void MaxFullScreenAd::Show(const std::string& adTag) {
  // A reward left over from an earlier show must not count for this one.
  _watched = false;
  (Max().*format.show)(UnitId(), adTag, CustomData());
}

void MaxFullScreenAd::StartLoad() {
  if (!Enabled()) return ServiceLog().Error(format.invalidIdLine);
  BeginRecords(format.name);
  // This is virtual: a unit may wait for a bid first, and it counts as loading during that wait
  // too.
  RequestAd();
  LoadedStatusChanged.Raise();
  isLoading = true;
}

void MaxFullScreenAd::TraceCallback(std::string_view what, const std::string& id) const {
  // For a rewarded ad "OnRewardedAd" and "Loaded" join into "OnRewardedAdLoaded: <id>". The
  // display failure has a name of its own in the format, because its words come in another order.
  Trace("{0}{1}{2}: {3}", format.logPrefix, format.callbackName, what, id);
}

void MaxFullScreenAd::LogFailure(std::string_view callback, const std::string& id, const MaxErrorInfo& error) const {
  ServiceLog().Error(Format("{0}{1}: {2}", format.logPrefix, callback, id));
  ServiceLog().Error(Format("{0}{1}", format.logPrefix, error));
}

void UnitFullScreenAd::Initialize() {
  ServiceLog().Info(Format("{0} Attempt to initialize ad: {1}", traits.initializePrefix, AdUnitId()));
  // Only the first call subscribes. A second set of handlers would report every callback twice.
  if (std::exchange(initialized, true)) return;
  ServiceLog().Info(Format("{0} Initializing ad: {1}", traits.initializePrefix, AdUnitId()));
  MaxFullScreenAd::Initialize();
}

void UnitFullScreenAd::Load() {
  Trace(traits.loadRequested, AdUnitId());
  if (DefersLoad()) return;
  // StartLoad expects a unit that is neither loaded nor loading, and this line ensures it.
  if (IsLoaded() || IsLoading()) return Trace(traits.loadSkipped, IsLoading(), IsLoaded(), AdUnitId());
  if (Enabled()) Trace(traits.loadStarting, AdUnitId());
  StartLoad();
}

void UnitFullScreenAd::Show(const std::string& adTag) {
  Trace(traits.showRequested, AdUnitId());
  MaxFullScreenAd::Show(adTag);
}

void UnitFullScreenAd::RequestAd() {
  const std::optional<std::string> slot = AmazonSlot();
  // A kept request means that the bid has been asked for, so later loads go straight to MAX. The
  // member also keeps the request alive, since BidThenLoad takes it by reference and finishes
  // later.
  if (_amazonRequest || !Settings().AmazonAdapterEnabled || !slot) return LoadFromMax();
  const glm::ivec2 size(Settings().AmazonVideoSize);
  _amazonRequest = The<IAmazonSdk>().APSVideoAdRequest(size.x, size.y, *slot);
  BidThenLoad(*_amazonRequest, traits.setLocalExtraParameter, AdUnitId(), [this] { LoadFromMax(); });
}

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin
