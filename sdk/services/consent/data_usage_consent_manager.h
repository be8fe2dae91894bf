#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/framework/storage/storix.h"
#include "sdk/services/consent/data_usage_consent_debugger.h"
#include "sdk/services/consent/data_usage_consent_service.h"
#include "sdk/services/consent/tc_string.h"

namespace quorbit::OrteliaGames::DataUsageConsent {

// Settles, once a launch, whether the player must be asked about the use of their data; asks, through the consent
// platform in a regulated area and with its own popup elsewhere; and answers everyone's questions about the outcome.
// It goes on only once PrivacyPolicy has a result, and has none itself until the player has answered.
class DataUsageConsentManager
    : public Module<DataUsageConsentManager, DataUsageConsentConfig, DataUsageConsentDebugger>,
      public IUserResponseHandler {
 public:
  // The earliest load hook: starts the area lookup.
  static void PreInitialize();
  // The first one wins.
  static void RegisterService(IDataUsageConsentService& service);
  // Null in a Safe area, once that is known.
  static IDataUsageConsentService* Service() { return Instance().service; }

  // Each is Yes wherever the platform requires no consent, and before it has started. When it could not start, they
  // are Yes except for what the player refused in an earlier launch.
  static UserResponse GetConsent(std::string_view templateId);
  // Yes when the TCF vendor has consent or a legitimate interest for every purpose, of which there must be one.
  static UserResponse GetConsent(int vendorId, const std::vector<int>& purposeIds);
  // For an ad technology provider of Google's Additional Consent.
  static UserResponse GetConsent(std::uint64_t providerId);
  // Raised once the queries give the new answers.
  static Event<>& ConsentUpdated() { return Instance().consentUpdated; }

  // Whether the player has been through a popup or the first layer. It says nothing of what they chose there.
  static UserResponse UserConsent();
  static void SetUserConsent(UserResponse response);

  static Area CurrentArea();
  static bool GeoLocationFetchingFailed() { return Instance().geoLocationFetchingFailed; }

  // These are the service's. Without one they are empty, false or do nothing, and subscriptions are dropped.
  static std::string CountryCode();
  static std::string RegionCode();
  static bool IsConsentRequiredInThisLocationFromCmp();
  static bool ShouldCollectConsentFromCmp();
  static void ShowBasicConsentForm();
  static void ShowAdvancedConsentForm();
  // The module's own consent popup, outside the first launch's flow: for a settings button where no platform asks.
  static void ShowDefaultPopup(std::function<void()> onDismissed) {
    Instance().OpenDefaultPopup(std::move(onDismissed));
  }
  static Event<>& BasicConsentFormClosed();
  static Event<>& AdvancedConsentFormClosed();

  // As stored at the last update, and as decoded from that.
  static TemplateConsents ConsentMap();
  static std::string TcString();
  static std::string AcString();
  static const std::optional<TcfConsents>& TcfMap() { return Instance().tcfMap; }
  static const std::optional<std::vector<std::uint64_t>>& AtpMap() { return Instance().atpMap; }

  double UserResponseDuration() const override { return userResponseDuration; }

 protected:
  void OnInitialize(ResultCallback setResult) override;

 private:
  Task DetermineArea();
  // Until the lookup has answered, or the seconds have passed.
  Task Within(double seconds);
  void InitializeService();
  void OnServiceReady(InitializationResult result);
  void DefaultConsentFlow();
  void CmpConsentFlow();
  void OnBasicConsentFormClosed();
  void OpenDefaultPopup(std::function<void()> onDismissed);
  double CountResponseTime();
  void FinishAsAlreadyGiven();
  void FinishInitialization();

  StorixModule::Storix& Store();
  void ServiceOnConsentUpdated();
  void ParseTcString();
  void ParseAcString();
  bool MustHonourStoredRefusals() const;
  static Event<>& Unheard();

  IDataUsageConsentService* service = nullptr;
  std::optional<Future<Area>> lookup;
  Area currentArea = Area::Safe;
  bool geoLocationFetchingFailed = false;
  ResultCallback report;
  DateTime askedAt;
  double userResponseDuration = 0;

  StorixModule::Storix::Ptr storix;
  std::optional<TcfConsents> tcfMap;
  std::optional<std::vector<std::uint64_t>> atpMap;

  Event<> consentUpdated;
  Event<> unheard;
};

}  // namespace quorbit::OrteliaGames::DataUsageConsent
