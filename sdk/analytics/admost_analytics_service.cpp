/*
 * Starts the Admost service when its bridge is up, or marks it as failed if the initialization
 * time-out comes first. Revenue goes straight to the SDK without waiting for that result, while a
 * custom event ends in a warning in the log.
 */
#include "sdk/analytics/admost_analytics_service.h"

#include "platform/admost.h"
#include "sdk/services/bridges/bridges.h"

namespace quorbit::OrteliaGames::KestruneModule {

void AdmostAnalyticsService::OnInitialize(ResultCallback setResult) {
  const Subscription timeout =
      TimeoutManager::Instance()->StartListeningForTimeout(TimeoutManager::InitializationContext, [this, setResult] {
        Logger().Info("Initialized with failure. Reason: Timeout");
        setResult(InitializationResult::FailedToInitialize);
      });
  // The callback takes the subscription with it and ends the listening before it reports, so that
  // a start in time is not followed by a failure from the same time-out.
  OGAdmostBridge::Instance().WhenInitialized([timeout, setResult] {
    TimeoutManager::Instance()->StopListeningForTimeout(TimeoutManager::InitializationContext, timeout);
    setResult(InitializationResult::Initialized);
  });
}

void AdmostAnalyticsService::SendCustom(const std::string&, const EventParameters&) {
  WhenInitialized([this] { Logger().Warn("Sending custom events is not available"); }, "SendCustom");
}

void AdmostAnalyticsService::TrackAdmobRevenue(const std::string& adFormat, double revenue,
                                               const std::string& placementId, const std::string& adUnitId) {
  // MREC is reported as BANNER. Other names go to ParseEnum as they stand, and one that it can't
  // match is logged and not sent.
  const auto format = ParseEnum<AdmostAdFormat>(adFormat == "MREC" ? "BANNER" : adFormat);
  if (!format) return LoggerOf(*this).Error(adFormat + " is not recognized. Failed to send admob mediation revenue.");
  The<IAdmostSdk>().TrackAdmobMediationRevenue(*format, revenue, placementId, adUnitId);
}

}  // namespace quorbit::OrteliaGames::KestruneModule
