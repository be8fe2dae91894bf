/*
 * Adapts the Usercentrics platform to the consent module: a config asset names what to load, and a
 * service holds the platform's answers. The service registers itself with DataUsageConsentManager,
 * and its getters read the stored status, consent map and strings without calling the platform.
 * What a caller reads is therefore only as fresh as the values last stored; before any arrive, the
 * getters give the defaults of those fields.
 */
#pragma once

#include "platform/usercentrics.h"
#include "sdk/framework/modules/service.h"
#include "sdk/services/consent/data_usage_consent_manager.h"

namespace quorbit::OrteliaGames::DataUsageConsent::Services::Usercentrics {

class UsercentricsDataUsageConsentServiceConfig : public Asset, public IDataUsageConsentServiceConfig {
 public:
  static void Describe(Type<UsercentricsDataUsageConsentServiceConfig>& type);

  // The game runs as an Android one wherever it runs.
  const std::string& SettingsID() const { return _settingsIdAndroid; }
  // Like SettingsID(), hands out a reference into the asset, so it is valid only while the config
  // lives.
  const std::string& RulesetID() const { return _rulesetIdAndroid; }

  UsercentricsOptions Options;

 private:
  std::string _settingsIdIos;
  std::string _settingsIdAndroid;
  std::string _rulesetIdIos;
  std::string _rulesetIdAndroid;
};

// Connects the consent module to the Usercentrics platform. A platform that has not both started and delivered its
// TCF data within the time limit fails the service with Timeout, and is not listened to afterwards.
class UsercentricsDataUsageConsentService : public Service<UsercentricsDataUsageConsentService, DataUsageConsentManager,
                                                           DataUsageConsentConfig, DataUsageConsentDebugger>,
                                            public IDataUsageConsentService {
 public:
  static constexpr float kStartTimeLimit = 10;

  ILog& Logger() const override { return LogManager::GetLogger("DUCM - Usercentrics"); }
  // The qualified call reaches the framework's own readiness state; a plain Ready() here would
  // call this override again without end.
  bool Ready() const override { return Package::Ready(); }
  const UsercentricsDataUsageConsentServiceConfig* ServiceConfig() const override;

  bool IsConsentRequiredInThisLocation() const override { return status.bannerRequiredAtLocation; }
  bool ShouldCollectConsent() const override { return status.shouldCollectConsent; }

  Event<>& BasicConsentFormClosed() override { return basicConsentFormClosed; }
  Event<>& AdvancedConsentFormClosed() override { return advancedConsentFormClosed; }
  Event<>& ConsentUpdated() override { return consentUpdated; }

  // An empty optional means that no area is known, so callers have to handle it apart from a real
  // area.
  std::optional<Area> CurrentArea() const override { return currentArea; }
  // Points at the member itself, so the result is not null, shows later changes to the map, and
  // must not outlive the service.
  const TemplateConsents* ConsentMap() const override { return &consentMap; }
  // Returned by value, so a caller's copy stays as it was when the member changes later.
  std::string TCString() const override { return tcString; }
  std::string ACString() const override { return acString; }
  std::string CountryCode() const override { return status.countryCode; }
  std::string RegionCode() const override { return status.regionCode; }

  void ShowBasicConsentForm() override;
  void ShowAdvancedConsentForm() override;
  void LogTCFData() override;
  void LogACData() override;

 protected:
  void RegisterToModule() override { DataUsageConsentManager::RegisterService(*this); }
  void OnInitialize(ResultCallback setResult) override;

 private:
  Task OnPlatformReady(IUsercentricsSdk::ReadyStatus ready);
  void ReadArea();
  void Abort(Toolery::FailureReason reason);
  void OnConsentUpdate(const IUsercentricsSdk::ConsentUpdate& update);
  void OnMediation(const IUsercentricsSdk::MediationEvent& event);
  void ApplyConsents(const IUsercentricsSdk::Consents& consents);

  TaskHandle timeLimit;
  TaskHandle finishing;
  bool tcfDataArrived = false;

  IUsercentricsSdk::ReadyStatus status;
  std::optional<Area> currentArea;
  TemplateConsents consentMap;
  std::string tcString;
  std::string acString;

  Event<> basicConsentFormClosed;
  Event<> advancedConsentFormClosed;
  Event<> consentUpdated;
};

}  // namespace quorbit::OrteliaGames::DataUsageConsent::Services::Usercentrics
