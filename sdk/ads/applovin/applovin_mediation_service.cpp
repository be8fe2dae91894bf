/*
 * Starts MAX and reports the outcome to the ad module. OnInitialize checks the config, prepares
 * the SDK and waits for consent to be ready before starting it. MAX then answers through
 * OnSdkInitializedEvent, which applies the settings and the player's consent, creates and
 * initializes the ads, and only then passes on the result kept in _initEvent.
 */
#include "sdk/ads/applovin/applovin_mediation_service.h"

#include "platform/adjust.h"
#include "sdk/ads/applovin/business_banner_ad.h"
#include "sdk/ads/applovin/interstitials.h"
#include "sdk/ads/applovin/rewarded_videos.h"
#include "sdk/services/consent/data_usage_consent_manager.h"
#include "sdk/services/remote/orbisk.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin {
namespace {

using DataUsageConsent::DataUsageConsentManager;
using DataUsageConsent::UserResponse;

bool IsDebuggingMediation() {
  return Halvane::IsTesterDevice() && Halvane::Config()->OpenMediationDebuggerOnTestDevices;
}

}  // namespace

void ApplovinMediationService::Inject() {
  // Without a config asset this step is skipped but the service is still injected, and
  // OnInitialize reports the failure.
  if (auto* config = Instance().ServiceConfig()) OrbiskModule::Orbisk::RegisterConfig(config);
  Service::Inject();
}

void ApplovinMediationService::OnInitialize(ResultCallback setResult) {
  // Kept as a member because the result is known only when MAX answers, long after this method may
  // have returned.
  _initEvent = std::move(setResult);
  // The null check must come first, since Settings throws without an asset.
  if (!ServiceConfig() || Settings().ApplicationID().empty()) {
    Logger().Error("Application ID is invalid!");
    SetFailureReason(FailureReason::InvalidConfig);
    return _initEvent(InitializationResult::FailedToInitialize);
  }

  // Subscribed before InitializeSdk can run, because the event is raised only once.
  Max().OnSdkInitializedEvent.Subscribe(this, &ApplovinMediationService::OnSdkInitializedEvent);
  Max().SetVerboseLogging(Settings().VerboseLogging);
  Max().SetSdkKey(Settings().ApplicationID());
  The<IAdjustSdk>().GetAdid([](const std::string& id) {
    Trace("MaxSdk user id set to: {0}", id);
    Max().SetUserId(id);
  });

  DataUsageConsentManager& consent = DataUsageConsentManager::Instance();
  if (!consent.Ready()) {
    Logger().Warn(
        "DataUsageConsentManager is required for ApplovinMediationService. Will continue after "
        "DataUsageConsentManager initialization");
  }
  // Amazon is set up just before MAX starts, and neither begins until consent is ready.
  consent.WhenReady([this](InitializationResult) {
    if (Settings().AmazonAdapterEnabled) InitializeAmazon();
    Max().InitializeSdk();
  });
}

void ApplovinMediationService::InitializeAmazon() {
  Trace("Initializing Amazon Adapter...");
  IAmazonSdk& amazon = The<IAmazonSdk>();
  amazon.Initialize(Settings().AmazonAppId);
  amazon.EnableTesting(IsDebuggingMediation());
  amazon.EnableLogging(Settings().AmazonVerboseLogs);
  amazon.UseGeoLocation(Settings().AmazonCanUseGeoLocation);
  amazon.SetMRAIDPolicy(Settings().AmazonMraidPolicy);
  amazon.SetAdNetworkInfo(DTBAdNetwork::MAX);
  amazon.SetMRAIDSupportedVersions(Settings().AmazonMraidSupportedVersions);
}

void ApplovinMediationService::OnSdkInitializedEvent(const MaxSdkConfiguration& sdk) {
  Trace("Initialized: {0}", sdk.IsSuccessfullyInitialized);
  Trace("Consent Status: {0}", sdk.ConsentDialogState);
  Trace("Country Code: {0}", sdk.CountryCode);
  Max().SetMuted(Settings().MuteAudio);
  Max().SetCreativeDebuggerEnabled(Halvane::IsTesterDevice());
  if (IsDebuggingMediation()) OpenDebugMenu();
  // Passes on the answer already given before the ads below are initialized. Later changes come
  // through the subscription at the end.
  SetConsent();

  banner = std::make_unique<BusinessBannerAd>();
  interstitial = std::make_unique<BusinessInterstitialAd>();
  rewardedVideo = std::make_unique<BusinessRewardedVideoAd>();
  for (IAd* ad : std::initializer_list<IAd*>{Banner(), Interstitial(), RewardedVideo(), AppOpen(), Mrec()})
    ad->Initialize();

  // The ads exist and are initialized even when MAX reports failure, but consent changes are
  // followed only after success.
  if (!sdk.IsSuccessfullyInitialized) return _initEvent(InitializationResult::FailedToInitialize);
  _initEvent(InitializationResult::Initialized);
  DataUsageConsentManager::ConsentUpdated().Subscribe(this, &ApplovinMediationService::SetConsent);
}

void ApplovinMediationService::SetConsent() {
  const UserResponse answer = DataUsageConsentManager::GetConsent(APPLOVIN_TEMPLATE_ID);
  // While the answer is Unknown, MAX is told nothing, so a missing answer isn't passed on as a
  // refusal.
  if (answer != UserResponse::Unknown) Max().SetHasUserConsent(answer == UserResponse::Yes);
  Trace("Applovin consent: {0}", answer);
}

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin
