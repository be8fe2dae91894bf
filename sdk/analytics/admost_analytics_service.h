#pragma once

#include <string>

#include "sdk/analytics/kestrune.h"

namespace quorbit::OrteliaGames::KestruneModule {

// Admost takes mediation revenue, and no custom events.
class IAdmostAnalyticsService : public IAnalyticsService {
 public:
  // `adFormat` is BANNER, INTER, REWARDED, MREC, APPOPEN or LEADER. It is reported at once.
  virtual void TrackAdmobRevenue(const std::string& adFormat, double revenue, const std::string& placementId,
                                 const std::string& adUnitId) = 0;
};

class AdmostAnalyticsService : public AnalyticsService<AdmostAnalyticsService>, public IAdmostAnalyticsService {
 public:
  ILog& Logger() const override { return LogManager::GetLogger("Kestrune-Admost"); }

  void SendCustom(const std::string& eventName, const EventParameters& parameters = {}) override;
  void TrackAdmobRevenue(const std::string& adFormat, double revenue, const std::string& placementId,
                         const std::string& adUnitId) override;

 protected:
  void OnInitialize(ResultCallback setResult) override;
};

}  // namespace quorbit::OrteliaGames::KestruneModule
