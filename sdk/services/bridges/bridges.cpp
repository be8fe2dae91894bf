/*
 * Starts four vendor SDKs and reports how each start went, through setResult on success and Fail
 * otherwise. Admost and Facebook first wait for the consent module, while Firebase and the engine
 * services begin at once. The work runs through callbacks that capture the bridge by its bare
 * pointer, so a bridge has to outlive the calls it has started. Admost, Firebase and the engine
 * services also ask Adjust for its id and pass it on as a user id, separately from the reported
 * result.
 */
#include "sdk/services/bridges/bridges.h"

#include "platform/adjust.h"
#include "platform/admost.h"
#include "platform/engine_services.h"
#include "platform/facebook.h"
#include "sdk/framework/managers/main_thread_dispatcher.h"
#include "sdk/services/consent/after_consent.h"

namespace quorbit::OrteliaGames {
namespace {

using namespace DataUsageConsent;

std::string Flag(bool value) { return value ? "1" : "0"; }

}  // namespace

void AdmostConfig::Describe(Type<AdmostConfig>& type) {
  type.Field("IosAppId", &AdmostConfig::IosAppId)
      .Field("AndroidAppId", &AdmostConfig::AndroidAppId)
      .Field("IsHuaweiApp", &AdmostConfig::IsHuaweiApp)
      .Field("IsApiHttps", &AdmostConfig::IsApiHttps);
}

void OGAdmostBridge::OnInitialize(ResultCallback setResult) {
  AfterConsent(*this, [this, setResult] { StartSdk(setResult); });
}

void OGAdmostBridge::StartSdk(const ResultCallback& setResult) {
  const auto* config = OGUtility::LoadConfig<AdmostConfig>();
  // A missing config and an empty id both end as InvalidConfig, but only the empty id is logged
  // here.
  if (!config || config->AndroidAppId.empty()) {
    if (config) Logger().Error("Application ID is invalid!");
    Fail(FailureReason::InvalidConfig);
    return;
  }

  const UserResponse answer = DataUsageConsentManager::GetConsent(ADMOST_TEMPLATE_ID);
  const Area area = DataUsageConsentManager::CurrentArea();
  Logger().Info("Admost consent: " + ToText(answer));
  // The SDK takes its switches as "1" or "0". A Yes from a player in California gives userConsent
  // "1", subjectToGdpr "0" and subjectToCcpa "1". An Unknown answer leaves userConsent unset, so
  // that it is not mistaken for a refusal.
  const AdmostConfiguration configuration{
      .applicationId = config->AndroidAppId,
      .isUserChild = Flag(IsChildApp),
      .isHuaweiApp = Flag(config->IsHuaweiApp),
      .isApiHttps = Flag(config->IsApiHttps),
      .userConsent = answer == UserResponse::Unknown ? std::nullopt : std::optional(Flag(answer == UserResponse::Yes)),
      .subjectToGdpr = Flag(area == Area::EuropeEconomicArea),
      .subjectToCcpa = Flag(area == Area::California),
  };

  The<IAdmostSdk>().Start(configuration, [this, setResult](bool success, std::string error) {
    if (!success) {
      Logger().Error("OnInitialized: " + error);
      Fail(FailureReason::ThirdParty);
      return;
    }
    Logger().Info("OnInitialized");
    // The result goes out before the Adjust id is asked for, so a late id cannot hold up whoever
    // waits for this bridge.
    setResult(InitializationResult::Initialized);
    The<IAdjustSdk>().GetAdid([this](const std::string& id) {
      The<IAdmostSdk>().SetAdjustUserId(id);
      Logger().Debug("Admost SDK adjust user id: " + id);
    });
  });
}

void OGFacebookBridge::OnInitialize(ResultCallback setResult) {
  AfterConsent(*this, [this, setResult] {
    IFacebookSdk& sdk = The<IFacebookSdk>();
    // An SDK that is already running is not initialized a second time, but still gets its
    // activation and consent.
    if (sdk.IsInitialized()) return Finish(setResult);
    sdk.Init([this, setResult] { Finish(setResult); });
  });
}

// Reached both from Init's callback and directly, so it checks for itself whether the SDK is up.
// Either outcome is reported through the main thread dispatcher. Consent is set once here, and the
// subscription covers later changes.
void OGFacebookBridge::Finish(const ResultCallback& setResult) {
  IFacebookSdk& sdk = The<IFacebookSdk>();
  if (!sdk.IsInitialized()) return MainThreadDispatcher::Enqueue([this] { Fail(FailureReason::ThirdParty); });
  sdk.ActivateApp();
  SetConsent();
  MainThreadDispatcher::Enqueue([this, setResult] {
    setResult(InitializationResult::Initialized);
    DataUsageConsentManager::ConsentUpdated().Subscribe(this, &OGFacebookBridge::SetConsent);
  });
}

void OGFacebookBridge::SetConsent() {
  const UserResponse answer = DataUsageConsentManager::GetConsent(FACEBOOK_TEMPLATE_ID);
  // An Unknown answer keeps the last known one: Yes followed by Unknown sends true again. Until a
  // first Yes or No arrives, the tracking switch of the SDK is not touched.
  if (answer != UserResponse::Unknown) consent = answer == UserResponse::Yes;
  if (consent) The<IFacebookSdk>().SetAdvertiserTrackingEnabled(*consent);
  Logger().Info("Facebook consent: " + (consent ? ToText(*consent) : "Unknown"));
}

void OGFirebaseBridge::OnInitialize(ResultCallback setResult) {
  The<IFirebaseApp>().CheckAndFixDependenciesAsync().Then([this, setResult](const auto& check) {
    if (check.Failed()) {
      Logger().Fatal("Failed to initialize Firebase SDK.", std::make_exception_ptr(Error(check.ErrorText())));
      Fail(FailureReason::ThirdParty);
      return;
    }
    if (check.Get() == IFirebaseApp::DependencyStatus::Available) {
      // Set before the result is reported, so that code reacting to the result already finds the
      // pointer filled.
      FirebaseApp = &The<IFirebaseApp>();
      Logger().Info("Firebase app initialization completed.");
      setResult(InitializationResult::Initialized);
    } else {
      Logger().Error("Firebase app init result: " + ToText(check.Get()));
      Fail(FailureReason::ThirdParty);
    }
    InitializeCrashlytics();
  });
}

void OGFirebaseBridge::InitializeCrashlytics() {
  // WhenReady brings the first answer, and the subscription below brings each later change.
  // Firebase itself does not wait for either.
  DataUsageConsentManager::Instance().WhenReady([this](InitializationResult) { SetConsent(); });
  DataUsageConsentManager::ConsentUpdated().Subscribe(this, &OGFirebaseBridge::SetConsent);
  The<IAdjustSdk>().GetAdid([this](const std::string& id) {
    The<ICrashlytics>().SetUserId(id);
    Logger().Debug("Crashlytics user ID: " + id);
  });
  Logger().Info("Crashlytics initialization completed.");
}

void OGFirebaseBridge::SetConsent() {
  const UserResponse answer = DataUsageConsentManager::GetConsent(CRASHLYTICS_TEMPLATE_ID);
  // Collection needs a clear Yes. Unknown turns it off just as No does, unlike the Facebook
  // bridge, which keeps its last known answer.
  The<ICrashlytics>().SetCollectionEnabled(answer == UserResponse::Yes);
  Logger().Debug("Crashlytics collection enabled: " + ToText(answer));
}

void OGEngineBridge::OnInitialize(ResultCallback setResult) {
  // Two futures are in play: one for queuing the work and one for the start itself. The inner Then
  // finishes a start that was queued, so the outer one steps in only if queuing failed. Without
  // that check Finish would run twice.
  MainThreadDispatcher::EnqueueAsync([this, setResult] {
    The<IEngineServices>().InitializeAsync("production").Then([this, setResult](const Future<>& start) {
      Finish(start, setResult);
    });
  }).Then([this, setResult](const Future<>& queued) {
    if (queued.Failed()) Finish(queued, setResult);
  });
}

void OGEngineBridge::Finish(const Future<>& start, const ResultCallback& setResult) {
  const auto state = The<IEngineServices>().State();
  // A start that did not fail is still not enough: the services must also say they are
  // Initialized. The log shows the error text in the first case and the state in the second.
  if (start.Failed() || state != IEngineServices::ServicesState::Initialized) {
    Logger().Error("Engine services failed to initialize: " + (start.Failed() ? start.ErrorText() : ToText(state)));
    Fail(FailureReason::ThirdParty);
    return;
  }
  Logger().Info("Engine services initialization completed.");
  setResult(InitializationResult::Initialized);
  The<IAdjustSdk>().GetAdid([this](const std::string& id) {
    The<IEngineServices>().SetExternalUserId(id);
    Logger().Debug("Engine services external user id: " + id);
  });
}

}  // namespace quorbit::OrteliaGames
