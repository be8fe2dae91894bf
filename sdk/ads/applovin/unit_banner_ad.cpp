/*
 * Keeps one MAX banner for each unit id in a shared registry and manages its view. Load creates
 * the view, after an Amazon bid if this is the default banner, and measures the screen width that
 * later sizing relies on. Each loaded ad brings the name of its network, which decides the width;
 * both Show and a new ad in a visible banner go through the same resizing step. Dispose takes down
 * the view and the subscriptions, but the object stays in the registry.
 */
#include "sdk/ads/applovin/unit_banner_ad.h"

#include <map>

#include "engine/render/screen.h"
#include "sdk/framework/managers/frame_task_manager.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin {
namespace {

// In seconds. The layout is read a little after the show, to let the view settle first.
constexpr double kLayoutReportDelay = 0.1;

struct UnitBanners {
  // A map does not move its elements when others are added, so the references that New hands out
  // stay valid.
  std::map<std::string, UnitBannerAd> _ads;
};

// AdMob's banners want a margin, but no less than their standard width.
float BannerWidth(std::string_view network, float screenWidth) {
  constexpr float kShare = 0.95f;
  constexpr float kTabletWidth = 780;
  constexpr float kPhoneWidth = 320;
  if (!EqualsIgnoreCase(network, "google admob")) return screenWidth;
  // Widths are in dp. A screen of 1000 gives 950 and one of 800 gives 780, as 760 is below the
  // tablet minimum. A screen of 400 gives 380, and one of 330 gives 320 instead of 313.5.
  return std::max(kShare * screenWidth, screenWidth >= kTabletWidth ? kTabletWidth : kPhoneWidth);
}

}  // namespace

UnitBannerAd& UnitBannerAd::New(std::string_view bannerAdUnitId) {
  const std::string id(Trim(bannerAdUnitId));
  // The id is trimmed first, so spaces around it do not make a second banner. try_emplace builds
  // one only if the id is new.
  return The<UnitBanners>()._ads.try_emplace(id, id).first->second;
}

void UnitBannerAd::Initialize() {
  Note("Attempt to initialize banner");
  // Several owners can get the same banner from New and initialize it. Only the first call may
  // subscribe.
  if (std::exchange(initialized, true)) return;
  Note("Initializing banner");

  using Id = IMaxSdk::Id;
  MaxAdCallbacks& callbacks = Max().callbacks.Banner;
  Listen(callbacks.OnAdLoadedEvent, [this](Id, const MaxAdInfo& info) { OnBannerAdLoaded(info); });
  Listen(callbacks.OnAdLoadFailedEvent, [this](Id, const MaxErrorInfo& error) {
    Note("OnBannerAdLoadFailed");
    ServiceLog().Info(ToText(error));
    ReportViewFailed(error);
  });
  Listen(callbacks.OnAdClickedEvent, [this](Id, const MaxAdInfo&) {
    Note("OnBannerAdClicked");
    Clicked.Raise();
  });
  Listen(callbacks.OnAdRevenuePaidEvent, [this](Id, const MaxAdInfo& info) {
    Note("OnBannerAdRevenuePaid");
    ReportRevenue(info);
  });
  Listen(callbacks.OnAdExpandedEvent,
         [](Id id, const MaxAdInfo&) { WriteLog(Severity::Info, "[UNITBANNERAD] OnBannerAdExpanded: " + id); });
  Listen(callbacks.OnAdCollapsedEvent, [this](Id, const MaxAdInfo&) { Note("OnBannerAdCollapsed"); });
}

void UnitBannerAd::OnBannerAdLoaded(const MaxAdInfo& info) {
  // Stored first, because the resizing reads it. MAX refills the view with ads from other
  // networks, so the width may have to change. The check matters, as resizing ends with ShowBanner
  // and would bring up a hidden banner.
  _networkName = info.NetworkName;
  if (isShowing) AdjustBannerSizeForNetwork();
  Note("OnBannerAdLoaded");
  ServiceLog().Info(ToText(info));
  ReportViewLoaded(info);
}

void UnitBannerAd::Load() {
  if (DefersLoad() || isLoaded || isLoading) return;
  if (!Enabled()) return ServiceLog().Info(Format("[UNITBANNERAD] Banner ID is invalid ({0})", BannerUnitId()));
  BeginRecords("BANNER");
  // Reported before the bid goes out, so that waiting for it is part of the loading.
  ReportLoading();
  if (Settings().AmazonAdapterEnabled && Settings().AmazonBannerEnabled && BannerUnitId() == Settings().BannerID()) {
    LoadAmazonBanner();
  } else {
    LoadBannerInternal();
  }
}

void UnitBannerAd::LoadAmazonBanner() {
  // Each load of this banner asks for a new bid, so the fetch manager of the previous request is
  // shut down before that request is replaced.
  if (_amazonRequest) _amazonRequest->DestroyFetchManager();
  const glm::ivec2 size(Settings().AmazonBannerSize);
  _amazonRequest = The<IAmazonSdk>().APSBannerAdRequest(size.x, size.y, Settings().AmazonBannerId);
  BidThenLoad(*_amazonRequest, &IMaxSdk::SetBannerLocalExtraParameter, BannerUnitId(), [this] {
    // The banner may be destroyed while the bid is pending, and the late answer must not create a
    // view again.
    if (!isDestroyed) LoadBannerInternal();
  });
}

void UnitBannerAd::LoadBannerInternal() {
  Note("Will create and load banner");
  const std::string& id = BannerUnitId();
  const float density = Max().GetScreenDensity();
  const Vec2 safeSize = The<Screen>().SafeArea().Size();
  // Pixels become dp here: 1080 pixels at a density of 3 give 360.
  _dpScreenWidth = safeSize.x / density;
  // Without an offset MAX places the banner itself. With one it gets explicit coordinates,
  // starting at the left edge, and needs its width set as well.
  if (Settings().BannerVerticalOffset == 0) {
    Max().CreateBanner(id, Settings().BannerPlacement);
  } else {
    Max().CreateBanner(id, 0, OffsetTop(safeSize.y, density));
    Max().SetBannerWidth(id, _dpScreenWidth);
  }
  if (!Settings().AdaptiveBanner) Max().SetBannerExtraParameter(id, "adaptive_banner", "false");
  Max().SetBannerBackgroundColor(id, Settings().BannerBackgroundColor);
  Max().SetBannerCustomData(id, CustomData());
  Note("Created banner, loading");
}

// Relies on MaxAdPosition listing the top places first and the bottom ones last. With an offset of
// 60 pixels, a density of 3, a safe height of 2100 and a banner 50 dp high, a top banner starts at
// 60 / 3 = 20 and a bottom one at 2040 / 3 - 50 = 630.
float UnitBannerAd::OffsetTop(float safeHeight, float density) const {
  const auto offset = static_cast<float>(Settings().BannerVerticalOffset);
  if (Settings().BannerPlacement <= MaxAdPosition::TopRight) return offset / density;
  if (Settings().BannerPlacement < MaxAdPosition::BottomLeft) return 0;
  return (safeHeight - offset) / density - Max().GetAdaptiveBannerHeight(_dpScreenWidth);
}

void UnitBannerAd::Show(const std::string& adTag) {
  Note("Attempt to show banner");
  if (!adTag.empty()) Max().SetBannerPlacement(BannerUnitId(), adTag);
  // This is what puts the banner on the screen, since it ends with ShowBanner.
  AdjustBannerSizeForNetwork();
  ReportShown();
}

void UnitBannerAd::AdjustBannerSizeForNetwork() {
  ServiceLog().Info("[UNITBANNERAD] showed banner network name : " + _networkName);
  // Hidden while its width changes. Only MAX is told, without ReportHidden, so this is not
  // reported as a hide.
  Max().HideBanner(BannerUnitId());
  Max().SetBannerWidth(BannerUnitId(), BannerWidth(_networkName, _dpScreenWidth));
  Max().ShowBanner(BannerUnitId());
  // The delayed call only writes a log line, so it is skipped when no frame task manager exists.
  // It may hold `this` because banners are not erased from the registry.
  if (FrameTaskManager::Instance())
    FrameTasks::Start(CallAfter(RealSeconds(kLayoutReportDelay), [this] { PrintBannerLayout(); }));
}

void UnitBannerAd::PrintBannerLayout() const {
  const Rect layout = Max().GetBannerLayout(BannerUnitId());
  Trace("[UNITBANNERAD] Banner layout:   x: {0}  y: {1}  width: {2}  height: {3}", layout.min.x, layout.min.y,
        layout.Size().x, layout.Size().y);
}

void UnitBannerAd::Hide() {
  Note("Hide banner");
  Max().HideBanner(BannerUnitId());
  ReportHidden();
}

void UnitBannerAd::Destroy() {
  Note("Destroy banner");
  Max().DestroyBanner(BannerUnitId());
  ReportDestroyed();
}

void UnitBannerAd::Dispose() {
  Hide();
  Destroy();
  MaxAdCallbacks& callbacks = Max().callbacks.Banner;
  for (EventBase* event : std::initializer_list<EventBase*>{
           &callbacks.OnAdLoadedEvent, &callbacks.OnAdLoadFailedEvent, &callbacks.OnAdClickedEvent,
           &callbacks.OnAdRevenuePaidEvent, &callbacks.OnAdExpandedEvent, &callbacks.OnAdCollapsedEvent}) {
    // Listen subscribes with the address of the MaxAd base, which can differ from that of the
    // whole object, so the cast is needed to find the same subscriber. An event added in
    // Initialize belongs in this list too.
    event->UnsubscribeAll(static_cast<MaxAd*>(this));
  }
}

void UnitBannerAd::Note(std::string_view what) const {
  ServiceLog().Info(Format("[UNITBANNERAD] {0}: {1}", what, BannerUnitId()));
}

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin
