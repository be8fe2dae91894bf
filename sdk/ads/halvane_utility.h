#pragma once

#include <map>
#include <string>

#include "sdk/ads/ad_records.h"
#include "sdk/ads/halvane_config.h"

namespace quorbit::OrteliaGames::HalvaneModule {

// Turns ad events into analytics. HalvaneConfig can switch each kind of revenue event off, vendor by vendor.
class HalvaneUtility {
 public:
  using Thresholds = HalvaneConfig::Thresholds;

  // Everything that follows a paid impression. The custom events are not sent from here.
  static void ProcessAndSendRevenueData(const AdDTO& ad, const AdRevenueDTO& revenue, const Thresholds& ecpmThresholds,
                                        const Thresholds& cumulativeRevenueThresholds,
                                        const HalvaneConfig::Names& customRevenueEvents);

  // Its steps, in their order. An impression that repeats its ad unit's last one is reported, and still counts.
  static void ValidateRevenueData(const AdDTO& ad, const AdRevenueDTO& revenue);
  static void ProcessAndSendEcpmEvents(const AdRevenueDTO& revenue, Thresholds dollars);
  static void SendRevenueDataToAdjust(const AdDTO& ad, const AdRevenueDTO& revenue);
  static void SendRevenueDataToFacebook(const AdDTO& ad, const AdRevenueDTO& revenue);
  static void ProcessAndSendCumulativeRevenueEvents(const AdRevenueDTO& revenue, const Thresholds& cents);
  static void ProcessAndSendImpressionCountEvents();

  // For the game's own events: sent when the eCPM reaches that many dollars, however high it is.
  static void CheckAndSendEcpmAdjustEvent(const AdRevenueDTO& revenue, int ecpmEventThreshold,
                                          const std::string& eventName);
  static void CheckAndSendEcpmFirebaseEvent(const AdRevenueDTO& revenue, int ecpmEventThreshold,
                                            const std::string& eventName);

  // These go to Firebase.
  static void SendAdData(const AdDTO& ad);
  static void SendAdErrorData(const AdDTO& ad, const AdErrorDTO& error);
  static void SendAdAction(const AdDTO& ad, AdAction action);
  static void SendAdImpression(const AdDTO& ad, const AdRevenueDTO& revenue);
  static void SendCustomRevenueEvents(const AdDTO& ad, const AdRevenueDTO& revenue,
                                      const HalvaneConfig::Names& eventNames);

 private:
  // A copy of what tells impressions apart, since a service may write the next one into the same records.
  struct RevenueDataContainer {
    bool Equals(const RevenueDataContainer& other) const {
      return format == other.format && source == other.source && revenue == other.revenue;
    }

    std::string format;
    std::string source;
    double revenue;
    DateTime TimeStamp;
  };

  static void SendEcpmEventsToAdjust(const AdRevenueDTO& revenue, const std::string& eventName);
  static void SendEcpmEventsToFirebase(const AdRevenueDTO& revenue, const std::string& eventName);
  static void SendCumulativeRevenueEventsToFirebase(int cents, double total);
  static void SendCumulativeRevenueEventsToAdjust(int cents, double total);

  std::map<std::string, RevenueDataContainer> lastRevenueDatas;  // By ad unit.
};

}  // namespace quorbit::OrteliaGames::HalvaneModule
