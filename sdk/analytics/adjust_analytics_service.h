#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/future.h"
#include "platform/adjust.h"
#include "sdk/analytics/kestrune.h"

namespace quorbit::OrteliaGames::KestruneModule {

// An attribution is plain data, shared and never changed.
using IAttributionInfo = AdjustAttribution;
using AttributionInfo = std::shared_ptr<const IAttributionInfo>;
using AttributionChangedDelegate = std::function<void(const AttributionInfo&)>;

// Stands in until Adjust has reported.
struct NullAttribution {
  static const AttributionInfo& Instance() { return The<NullAttribution>().record; }

  const AttributionInfo record = std::make_shared<IAttributionInfo>(IAttributionInfo{.costAmount = 0});
};

class IAdjustAnalyticsService : public IAnalyticsService {
 public:
  using Text = const std::string&;

  virtual void SendAdRevenue(double revenue, Text networkName, Text adUnitId, Text placement, Text sdkSource,
                             Text currency) = 0;
  virtual void SendECPMEvent(Text eventName, double ecpm, Text currency) = 0;
  // Conversion values belong to the other phone platform: nothing is sent.
  virtual void UpdateConversion(const ConversionValue& conversionValue) = 0;
  // Completes once there is an attribution, however long that takes.
  virtual Future<AttributionInfo> GetAttribution() = 0;
  // The callback may be called on another thread.
  virtual void SetAttributionChangeCallback(AttributionChangedDelegate callback) = 0;
};

class AdjustAnalyticsServiceConfig : public Asset {
 public:
  static void Describe(Type<AdjustAnalyticsServiceConfig>& type);

  const std::string& AppToken() const { return androidAppToken; }

  std::string androidAppToken;
  std::string iosAppToken;
  bool deeplink = false;  // Reports a deferred deep link as an event.
  quorbit::AdjustLogLevel AdjustLogLevel = quorbit::AdjustLogLevel::Suppress;
  AdjustEnvironment Environment = AdjustEnvironment::Production;
  bool sendInBackground = false;
  bool launchDeferredDeeplink = true;
  bool needsCost = false;
  bool coppaCompliant = false;
  bool linkMe = false;
  std::string defaultTracker;
  bool preinstallTracking = false;
  std::string preinstallFilePath;
  bool playStoreKidsApp = false;
  bool adServicesInfoReading = true;
  bool idfaInfoReading = true;
  bool skAdNetworkHandling = true;
  // The consent template of each partner.
  OrderedMap<std::string, std::string> partnerSharingDictonary;
};

// Starts Adjust, keeps it in step with consent, pause and the network, and hands its attribution on to Firebase.
// Sends wait until it has started.
class AdjustAnalyticsService : public AnalyticsService<AdjustAnalyticsService>, public IAdjustAnalyticsService {
 public:
  static constexpr std::string_view ADJUST_TEMPLATE_ID = "adjust";

  ILog& Logger() const override { return LogManager::GetLogger("Kestrune-Adjust"); }

  void SendCustom(Text eventName, const EventParameters& parameters = {}) override;
  void SendAdRevenue(double revenue, Text networkName, Text adUnitId, Text placement, Text sdkSource,
                     Text currency) override;
  void SendECPMEvent(Text eventName, double ecpm, Text currency) override;
  void UpdateConversion(const ConversionValue& conversionValue) override;
  Future<AttributionInfo> GetAttribution() override;
  void SetAttributionChangeCallback(AttributionChangedDelegate callback) override;

  // The notification module, which stands above this one, calls it with its device token.
  void SendTokenForUninstallTrack(Text token);

 protected:
  void OnInitialize(ResultCallback setResult) override;

 private:
  AdjustConfig BuildConfig();
  void SetConsentSettings();
  void SetThirdPartySharingSettingsForGoogle();
  void SetThirdPartySharingSettingsForPartners();
  void OnDeferredDeeplink(Text url);
  void OnAttribution(const AdjustAttribution& attribution);
  void LogOutcome(std::string_view header, const AdjustOutcome& outcome, bool failed) const;
  Task AwaitAttribution(Promise<AttributionInfo> promise);

  Handle<AdjustAnalyticsServiceConfig> serviceConfig;
  std::atomic<AttributionInfo> attributionInfo = NullAttribution::Instance();
  Event<const AttributionInfo&> attributionChangedDelegate;
};

}  // namespace quorbit::OrteliaGames::KestruneModule
