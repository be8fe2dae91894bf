#include "platform/local/local_ad_units.h"

#include <cmath>

#include "engine/core/worker.h"
#include "engine/render/screen.h"
#include "engine/scene/resources.h"

namespace quorbit {
namespace {

constexpr int kNoFill = 204;
constexpr int kNoNetwork = -1009;
constexpr int kAlreadyShowing = -23;
constexpr int kNotReady = -24;
constexpr int kDisplayFailed = -4205;
constexpr float kMillisPerSecond = 1000;

// The full-screen ad that is up, if one is.
struct AdOnScreen {
  Handle<HouseAd> ad;
};

// How much of the free room lies to the left of a view, and above it.
Vec2 Alignment(MaxAdPosition position) {
  using enum MaxAdPosition;
  switch (position) {
    case TopLeft: return {0, 0};
    case TopCenter: return {0.5f, 0};
    case TopRight: return {1, 0};
    case CenterLeft: return {0, 0.5f};
    case CenterRight: return {1, 0.5f};
    case BottomLeft: return {0, 1};
    case BottomCenter: return {0.5f, 1};
    case BottomRight: return {1, 1};
    default: return Vec2(0.5f);
  }
}

}  // namespace

template <class UnitEvent, class... Values>
void LocalAdUnit::Report(UnitEvent MaxAdCallbacks::*event, Values... details) const {
  The<Worker>().Run([target = &(format.callbacks->*event), unit = id, details...] { target->Raise(unit, details...); });
}

void LocalAdUnit::Load() {
  if (loading.IsRunning()) return;
  Record("load", {{"unit", id}});
  const AdUnitBehaviour behaviour = The<DeviceFile>().AdUnit(id);
  loading = AfterRealSeconds(behaviour.latency, [this, behaviour] { FinishLoad(behaviour); });
}

void LocalAdUnit::FinishLoad(const AdUnitBehaviour& behaviour) {
  if (The<Network>().Reachability() == NetworkReachability::NotReachable)
    return Report(&MaxAdCallbacks::OnAdLoadFailedEvent, MaxErrorInfo{kNoNetwork, "The device is offline."});
  if (!behaviour.fill) return Report(&MaxAdCallbacks::OnAdLoadFailedEvent, MaxErrorInfo{kNoFill, "No fill."});

  loaded = true;
  ad.NetworkName = behaviour.network;
  ad.NetworkPlacement = Format("{0}/{1}", behaviour.network, id);
  ad.CreativeIdentifier = Format("{0}-{1}", id, ++fills);
  ad.Revenue = behaviour.revenue;
  ad.WaterfallInfo.LatencyMillis = std::lround(behaviour.latency * kMillisPerSecond);
  Report(&MaxAdCallbacks::OnAdLoadedEvent, Info());
  OnLoaded();
}

MaxAdInfo LocalAdUnit::Info() const {
  MaxAdInfo info = ad;
  info.AdUnitIdentifier = id;
  info.AdFormat = format.name;
  info.Placement = placement;
  return info;
}

HouseAd& LocalAdUnit::Spawn() {
  SceneObject& root = The<Resources>().Spawn(format.address);
  root.KeepAcrossScenes();
  HouseAd& houseAd = root.Get<HouseAd>();
  houseAd.clicked.Subscribe(this, [this] {
    Record("click", {{"unit", id}});
    Report(&MaxAdCallbacks::OnAdClickedEvent, Info());
  });
  return houseAd;
}

void LocalAdUnit::ReportImpression() {
  Record("impression", {{"unit", id}, {"placement", placement}, {"customData", customData}});
  Report(&MaxAdCallbacks::OnAdRevenuePaidEvent, Info());
}

void LocalFullScreenUnit::Show(const std::string& placementName, const std::string& data) {
  const auto fail = [this](int code, const char* message) {
    Report(&MaxAdCallbacks::OnAdDisplayFailedEvent, MaxErrorInfo{code, message}, Info());
  };
  Handle<HouseAd>& onScreen = The<AdOnScreen>().ad;
  if (onScreen) return fail(kAlreadyShowing, "Another full-screen ad is showing.");
  if (!std::exchange(loaded, false)) return fail(kNotReady, "The ad is not ready.");
  if (The<DeviceFile>().AdUnit(id).displayFails) return fail(kDisplayFailed, "The ad could not be displayed.");

  placement = placementName;
  customData = data;
  auto& screen = dynamic_cast<FullScreenHouseAd&>(Spawn());
  onScreen = screen;
  const MaxAdInfo info = Info();
  Report(&MaxAdCallbacks::OnAdDisplayedEvent, info);
  ReportImpression();
  screen.finished.Subscribe(this, [this, info] {
    if (format.rewards) Report(&MaxAdCallbacks::OnAdReceivedRewardEvent, MaxReward{"reward", 1}, info);
  });
  screen.closed.Subscribe(this, [this, info] { Report(&MaxAdCallbacks::OnAdHiddenEvent, info); });
}

void LocalViewUnit::Create(std::optional<MaxAdPosition> at, Vec2 offset, Vec2 viewSize) {
  Destroy();
  position = at;
  corner = offset;
  size = viewSize;
  Load();
  StartTask(KeepUp());
}

void LocalViewUnit::SetVisible(bool value) {
  visible = value;
  Present();
}

void LocalViewUnit::Destroy() {
  StopAllTasks();
  loading = {};
  loaded = visible = false;
  if (view) view->Owner().Destroy();
  view = nullptr;
}

Rect LocalViewUnit::Layout() const {
  const Vec2 room = The<Screen>().SafeArea().Size() / kDensity;
  const Vec2 extent(size.x > 0 ? std::min(size.x, room.x) : room.x, size.y);
  const Vec2 topLeft = position ? (room - extent) * Alignment(*position) : corner;
  return {topLeft, topLeft + extent};
}

void LocalViewUnit::OnLoaded() {
  paid = false;
  Present();
}

void LocalViewUnit::Present() {
  if (view) view->Owner().SetActive(visible);
  if (!visible || !loaded) return;
  if (!view) view = dynamic_cast<HouseAdView&>(Spawn());
  const Rect layout = Layout();
  view->Place({layout.min * kDensity, layout.max * kDensity}, background);
  if (!std::exchange(paid, true)) ReportImpression();
}

// Follows the window's size, and refreshes the ad.
Task LocalViewUnit::KeepUp() {
  double secondsInView = 0;
  while (true) {
    co_await NextFrame();
    if (!visible || !loaded) continue;
    Present();
    secondsInView += The<Clock>().PreciseRealDeltaTime();
    if (secondsInView < kRefreshSeconds) continue;
    secondsInView = 0;
    Load();
  }
}

}  // namespace quorbit
