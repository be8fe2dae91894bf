/*
 * Drives one MAX banner unit and turns its events into a ready flag and revenue reports. Set has
 * to come first, because it stores the unit id that Show, Hide and Destroy pass on. A load event
 * sets the shared flag, and a paid impression goes through ReportRevenue, both by way of the main
 * thread dispatcher.
 */
#include "game/ads/exit_banner.h"

#include "engine/core/clock.h"
#include "sdk/ads/halvane.h"
#include "sdk/ads/halvane_utility.h"
#include "sdk/framework/managers/main_thread_dispatcher.h"

namespace quorbit {
namespace {

using OrteliaGames::HalvaneModule::AdDTO;
using OrteliaGames::HalvaneModule::AdRevenueDTO;
using OrteliaGames::HalvaneModule::Halvane;
using OrteliaGames::HalvaneModule::HalvaneUtility;
using OrteliaGames::Toolery::MainThreadDispatcher;

constexpr std::string_view kAdaptiveBanner = "adaptive_banner";
constexpr std::string_view kMediationSource = "applovin";
constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace

// Each call subscribes again, so a second one would report every paid impression twice.
void ExitBanner::Set(const std::string& adUnitId, bool create) {
  unitId = adUnitId;
  IMaxSdk& max = The<IMaxSdk>();
  if (create) {
    max.CreateBanner(unitId, MaxAdPosition::Centered);
    max.SetBannerBackgroundColor(unitId, kTransparent);
    max.SetBannerExtraParameter(unitId, std::string(kAdaptiveBanner), "true");
  }

  // These run on MAX's threads: they look only at their own copies until the dispatcher has them on the main one.
  MaxAdCallbacks& callbacks = max.callbacks.Banner;
  callbacks.OnAdLoadedEvent.Subscribe(
      [unit = unitId, flag = std::weak_ptr(ready)](const std::string& id, const MaxAdInfo&) {
        if (id != unit) return;
        MainThreadDispatcher::Enqueue([flag] {
          // The weak pointer finds nothing once the banner object is gone, and the late load is
          // then dropped.
          if (const auto ready = flag.lock()) *ready = true;
        });
      });
  // A failed load is not retried: the dialog waits for a load that succeeds.
  callbacks.OnAdRevenuePaidEvent.Subscribe([unit = unitId](const std::string& id, const MaxAdInfo& info) {
    if (id != unit) return;
    // `info` is captured by value because the reference belongs to the callback, which may have
    // returned before the dispatcher runs this.
    MainThreadDispatcher::Enqueue([info] { ReportRevenue(info); });
  });
}

void ExitBanner::Show() const { The<IMaxSdk>().ShowBanner(unitId); }
void ExitBanner::Hide() const { The<IMaxSdk>().HideBanner(unitId); }
void ExitBanner::Destroy() const { The<IMaxSdk>().DestroyBanner(unitId); }

AdDTO::Ptr ExitBanner::RecordOf(const MaxAdInfo& info) {
  auto ad = std::make_shared<AdDTO>();
  ad->EndLoadingTime = The<Clock>().UtcNow();
  ad->Id = info.AdUnitIdentifier;
  ad->Tag = info.Placement;
  ad->Format = info.AdFormat;
  ad->Source = info.NetworkName;
  ad->Country = The<IMaxSdk>().GetSdkConfiguration().CountryCode;
  ad->CreativeId = info.CreativeIdentifier;
  ad->WaterfallLatency = info.WaterfallInfo.LatencyMillis;
  ad->MediationSource = kMediationSource;
  return ad;
}

void ExitBanner::ReportRevenue(const MaxAdInfo& info) {
  // Without a config neither report is sent; the thresholds read below need it to be non-null.
  if (!Halvane::Config()) return;
  AdRevenueDTO revenue;
  revenue.SetRevenue(info.Revenue);
  const AdDTO::Ptr ad = RecordOf(info);
  HalvaneUtility::SendRevenueDataToAdjust(*ad, revenue);
  HalvaneUtility::ProcessAndSendEcpmEvents(revenue, Halvane::Config()->InterstitialEcpmEventThresholds);
}

}  // namespace quorbit
