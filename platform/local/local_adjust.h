#pragma once

#include "platform/adjust.h"
#include "platform/local/local_vendor.h"

namespace quorbit {

// The service "adjust". The install is organic, unless the device file's remote values of that name give a `network`,
// a `trackerName` and a `trackerToken`; they may also give a `deferredDeeplink`.
class LocalAdjust : public IAdjustSdk, LocalVendor {
 public:
  LocalAdjust() : LocalVendor("adjust") {}

  void InitSdk(AdjustConfig value) override;
  void GetAdid(std::function<void(const std::string&)> done) override;
  void GetAttribution(std::function<void(const AdjustAttribution&)> done) override;

  void TrackEvent(const AdjustEvent& event) override;
  void TrackAdRevenue(const AdjustAdRevenue& revenue) override;
  void TrackMeasurementConsent(bool consent) override { Record("measurementConsent", {{"consent", consent}}); }
  void TrackThirdPartySharing(const AdjustThirdPartySharing& sharing) override;
  void ProcessDeeplink(const std::string& url) override { Record("deeplink", {{"url", url}}); }
  // The token is a secret, so the journal only says that one came.
  void SetPushToken(const std::string&) override { Record("pushToken"); }

  void SwitchToOfflineMode() override { Record("offline"); }
  void SwitchBackToOnlineMode() override { Record("online"); }
  void OnPause() override { Record("pause"); }
  void OnResume() override { Record("resume"); }

 private:
  AdjustConfig config;
};

}  // namespace quorbit
