/*
 * Carries settings, measurements and results between the SDK and Adjust through one abstract
 * interface. An AdjustConfig goes in through InitSdk along with its callbacks; events, ad revenue
 * and sharing choices go out as plain structs, and outcomes and attribution come back through the
 * callbacks. The structs check nothing, so an implementation receives whatever the caller filled
 * in.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"

namespace quorbit {

// Counting starts at 1, so Info is 4 and Suppress is 7, and a zero names no level.
enum class AdjustLogLevel { Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress };
enum class AdjustEnvironment { Sandbox, Production };

// Where the install came from.
struct AdjustAttribution {
  std::string network;
  std::string adgroup;
  std::string campaign;
  std::string creative;
  std::string clickLabel;
  std::string trackerName;
  std::string trackerToken;
  std::string costType;
  // Left empty when no cost is known, which keeps that apart from a cost of 0.
  std::optional<double> costAmount;
  std::string costCurrency;
  std::string fbInstallReferrer;
};

// How the tracking of a session or of an event went. What does not apply is empty.
struct AdjustOutcome {
  std::string message;
  std::string timestamp;
  std::string adid;
  std::string eventToken;
  std::string callbackId;
  std::string jsonResponse;
  bool willRetry = false;
};

struct AdjustConfig {
  using OutcomeCallback = std::function<void(const AdjustOutcome&)>;

  std::string AppToken;
  // Production unless the caller says otherwise, so a test build has to choose Sandbox itself.
  AdjustEnvironment Environment = AdjustEnvironment::Production;
  bool AllowSuppressLogLevel = false;
  AdjustLogLevel LogLevel = AdjustLogLevel::Info;
  bool IsSendingInBackgroundEnabled = false;
  bool IsDeferredDeeplinkOpeningEnabled = false;
  std::string DefaultTracker;
  bool IsCostDataInAttributionEnabled = false;
  bool IsPreinstallTrackingEnabled = false;
  std::string PreinstallFilePath;
  bool IsAdServicesEnabled = false;
  bool IsIdfaReadingEnabled = false;
  bool IsCoppaComplianceEnabled = false;
  bool IsPlayStoreKidsComplianceEnabled = false;
  bool IsLinkMeEnabled = false;
  bool IsSkanAttributionEnabled = false;
  std::string FbAppId;

  // A callback that nobody sets is an empty std::function, and calling one throws
  // std::bad_function_call, so test it before the call.
  OutcomeCallback onEventSuccess;
  OutcomeCallback onEventFailure;
  OutcomeCallback onSessionSuccess;
  OutcomeCallback onSessionFailure;
  std::function<void(const std::string& url)> onDeferredDeeplink;
  // A handler that touches main-thread state has to pass a copy of the attribution over to that
  // thread first.
  std::function<void(const AdjustAttribution&)> onAttribution;  // Called on another thread.
};

struct AdjustEvent {
  std::string token;
  OrderedMap<std::string, std::string> callbackParameters;
  // Empty for an event that earns nothing by nature; 0 would be an amount.
  std::optional<double> revenue;
  std::string currency;
};

struct AdjustAdRevenue {
  std::string source;
  // Not optional, unlike an event's revenue: a report left unfilled reads as an amount of 0.
  double revenue = 0;
  std::string currency;
  std::string network;
  std::string unit;
  std::string placement;
};

// What may be shared with one partner.
struct AdjustThirdPartySharing {
  std::string partner;
  OrderedMap<std::string, std::string> granularOptions;
  OrderedMap<std::string, bool> partnerSharingSettings;
};

// What the SDK needs of Adjust. Unless it says otherwise, it calls back on the main thread.
class IAdjustSdk {
 public:
  virtual ~IAdjustSdk() = default;

  // Taken by value, so an implementation can keep the callbacks; what they capture must live as
  // long as they may be called.
  virtual void InitSdk(AdjustConfig config) = 0;
  // The id comes through `done`, not as a result, so the caller cannot count on having it when
  // this returns.
  virtual void GetAdid(std::function<void(const std::string& id)> done) = 0;
  virtual void GetAttribution(std::function<void(const AdjustAttribution&)> done) = 0;

  virtual void TrackEvent(const AdjustEvent& event) = 0;
  virtual void TrackAdRevenue(const AdjustAdRevenue& revenue) = 0;
  virtual void TrackMeasurementConsent(bool consent) = 0;
  virtual void TrackThirdPartySharing(const AdjustThirdPartySharing& sharing) = 0;
  virtual void ProcessDeeplink(const std::string& url) = 0;
  virtual void SetPushToken(const std::string& token) = 0;

  virtual void SwitchToOfflineMode() = 0;
  virtual void SwitchBackToOnlineMode() = 0;
  virtual void OnPause() = 0;
  virtual void OnResume() = 0;
};

}  // namespace quorbit
