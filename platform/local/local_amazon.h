#pragma once

#include "platform/amazon_sdk.h"
#include "platform/local/local_vendor.h"

namespace quorbit {

// Bids, or declines to, as the service "amazon" of the device file says.
class LocalAmazon : public IAmazonSdk, LocalVendor {
 public:
  static constexpr const char* kName = "amazon";

  LocalAmazon() : LocalVendor(kName) {}

  void Initialize(const std::string& appId) override { Record("initialize", {{"appId", appId}}); }
  void EnableTesting(bool enabled) override { Record("settings", {{"testing", enabled}}); }
  void EnableLogging(bool enabled) override { Record("settings", {{"logging", enabled}}); }
  void UseGeoLocation(bool allowed) override { Record("settings", {{"geoLocation", allowed}}); }
  void SetMRAIDPolicy(MraidPolicy policy) override { Record("settings", {{"mraidPolicy", ToText(policy)}}); }
  void SetAdNetworkInfo(DTBAdNetwork network) override { Record("settings", {{"network", ToText(network)}}); }
  void SetMRAIDSupportedVersions(const std::vector<std::string>& versions) override {
    Record("settings", {{"mraidVersions", Join(versions, ",")}});
  }

  std::unique_ptr<AmazonAdRequest> APSBannerAdRequest(int width, int height, const std::string& slotId) override;
  std::unique_ptr<AmazonAdRequest> APSVideoAdRequest(int width, int height, const std::string& slotId) override;
};

}  // namespace quorbit
