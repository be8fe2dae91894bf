// The start of the module: the area, and the flow that asks the player. The answers are in consent_queries.cpp.
#include "sdk/services/consent/data_usage_consent_manager.h"

#include "engine/core/preferences.h"
#include "engine/core/scheduler.h"
#include "sdk/engagement/localization/lingova.h"
#include "sdk/framework/managers/frame_task_manager.h"
#include "sdk/framework/managers/main_thread_dispatcher.h"
#include "sdk/services/consent/consent_prompt_view_base.h"
#include "sdk/services/privacy/privacy_policy.h"

namespace quorbit::OrteliaGames::DataUsageConsent {
namespace {

constexpr std::string_view kUserConsentKey = "userConsent";
constexpr double kLookupTimeLimit = 7;
// For the device's own answer, once the endpoint has taken too long.
constexpr double kDeviceTimeLimit = 1;

Task TimeLimit(double seconds) { co_await RealSeconds(seconds); }

}  // namespace

// Leaves lookup holding a future that DetermineArea later waits on. Without a config it returns
// with lookup still empty, which is why OnInitialize calls it again in that case.
void DataUsageConsentManager::PreInitialize() {
  if (!Config()) return;
  DataUsageConsentManager& self = Instance();
  if (const auto& handler = Config()->DataRegulationLookupService.handler) {
    self.lookup = handler->GetResultAsync();
    return;
  }
  self.Logger().Error("DataRegulationLookupService is null, service won't be initialized");
  // A promise that is already resolved lets DetermineArea pass its wait at once. With no handler
  // to ask, the lookup does not count as failed, and the area is Safe.
  const Promise<Area> safe;
  safe.Resolve(Area::Safe);
  self.lookup = safe.GetFuture();
}

void DataUsageConsentManager::RegisterService(IDataUsageConsentService& service) {
  if (!Service()) Instance().service = &service;
  // This names the service that was kept, so a second caller sees the first one's package name
  // here.
  Instance().Logger().DebugFormat("Registering Service: {0}", Service()->PackageName());
}

UserResponse DataUsageConsentManager::UserConsent() {
  return static_cast<UserResponse>(The<Preferences>().GetInt(kUserConsentKey));
}

void DataUsageConsentManager::SetUserConsent(UserResponse response) {
  // The answer is saved as the enum's number, so renumbering UserResponse would change the meaning
  // of answers already on players' devices.
  The<Preferences>().SetInt(kUserConsentKey, static_cast<int>(response));
  Instance().Logger().InfoFormat("Setting user consent as {0}", response);
}

Area DataUsageConsentManager::CurrentArea() {
  // The service's own area wins over the one the lookup found. Until the lookup is settled,
  // currentArea still holds its initial Safe.
  return (Service() ? Service()->CurrentArea() : std::nullopt).value_or(Instance().currentArea);
}

std::string DataUsageConsentManager::CountryCode() { return Service() ? Service()->CountryCode() : ""; }

std::string DataUsageConsentManager::RegionCode() { return Service() ? Service()->RegionCode() : ""; }

bool DataUsageConsentManager::IsConsentRequiredInThisLocationFromCmp() {
  return Service() && Service()->IsConsentRequiredInThisLocation();
}

bool DataUsageConsentManager::ShouldCollectConsentFromCmp() { return Service() && Service()->ShouldCollectConsent(); }

void DataUsageConsentManager::ShowBasicConsentForm() {
  if (Service()) Service()->ShowBasicConsentForm();
}

void DataUsageConsentManager::ShowAdvancedConsentForm() {
  if (Service()) Service()->ShowAdvancedConsentForm();
}

Event<>& DataUsageConsentManager::BasicConsentFormClosed() {
  return Service() ? Service()->BasicConsentFormClosed() : Unheard();
}

Event<>& DataUsageConsentManager::AdvancedConsentFormClosed() {
  return Service() ? Service()->AdvancedConsentFormClosed() : Unheard();
}

Event<>& DataUsageConsentManager::Unheard() {
  // Clearing on each call drops whatever earlier callers subscribed, so one shared event can stand
  // in for both forms without gathering handlers.
  Instance().unheard.Clear();
  return Instance().unheard;
}

void DataUsageConsentManager::OnInitialize(ResultCallback setResult) {
  // Kept for FinishInitialization, because the result is known only after the area lookup and the
  // player's answer.
  report = std::move(setResult);
  if (!lookup) PreInitialize();
  Localization::Lingova::Instance()->Initialize();

  auto& policy = PrivacyPolicyPopup::PrivacyPolicy::Instance();
  if (!policy.Ready()) {
    Logger().Warn(
        "PrivacyPolicy is required for DataUsageConsentManager. Will continue after PrivacyPolicy initialization");
  }
  // The policy's result is ignored: even a failed one lets the flow go on.
  policy.WhenReady([this](InitializationResult) { The<Scheduler>().Start(DetermineArea()); });
}

// Waits in two rounds: up to 7 seconds for the running lookup, then up to 1 more for the device's
// region. At worst the flow goes on after about 8 seconds, with Safe as the area.
Task DataUsageConsentManager::DetermineArea() {
  Logger().InfoFormat("User Response: {0}", UserConsent());
  const auto& handler = Config()->DataRegulationLookupService.handler;
  co_await Within(kLookupTimeLimit);
  // A stall is a failed lookup too: the device's region decides.
  if (!lookup->IsDone() && handler) {
    Logger().Warn("GDPR fetching timeout; the device's region decides");
    // GiveUpWaiting stops the task behind the old future, so the second wait must be on the new
    // one.
    lookup = handler->GiveUpWaiting();
    co_await Within(kDeviceTimeLimit);
  }
  // An area that came from the device after the endpoint failed is used, but still counts as a
  // failure, and FinishInitialization reports it as such.
  geoLocationFetchingFailed = !lookup->IsDone() || (handler && handler->Failed());
  if (!lookup->IsDone()) {
    Logger().Warn("GDPR fetching timeout, and the device gave no region either: nothing is known");
  } else if (geoLocationFetchingFailed) {
    Logger().Warn("GDPR fetching failed; the device's region decides");
  }
  currentArea = lookup->IsDone() ? lookup->Get() : Area::Safe;
  Logger().InfoFormat("User Area: {0}", currentArea);
  if (currentArea == Area::Safe) {
    Logger().Debug("User area is safe; thus, overriding the service as null.");
    // Must happen before InitializeService, which takes the default flow when there is no service.
    // The static queries and form calls then also act as if none was registered.
    service = nullptr;
  }
  InitializeService();
}

// Ends at whichever comes first. If the lookup answers after 2 of 7 seconds, the timer is stopped
// with 5 left. The caller must check IsDone itself, since nothing here tells which of the two
// ended the wait.
Task DataUsageConsentManager::Within(double seconds) {
  const TaskHandle timeLimit = FrameTasks::Start(TimeLimit(seconds));
  co_await Until([&] { return lookup->IsDone() || !timeLimit.IsRunning(); });
  timeLimit.Stop();
}

void DataUsageConsentManager::InitializeService() {
  if (!service) {
    Logger().Warn("No service registered. Continuing with default consent flow...");
    return DefaultConsentFlow();
  }
  Logger().DebugFormat("Initializing Service: {0}", service->PackageName());
  // First, because the service applies a returning player's choices while it starts.
  service->ConsentUpdated().Subscribe(this, &DataUsageConsentManager::ServiceOnConsentUpdated);
  service->Initialize();
  service->WhenReady([this](InitializationResult result) { OnServiceReady(result); });
}

// The order of the checks matters: a platform that wants the player asked goes before an answer
// stored earlier, and the module's own popup comes up only when neither applies.
void DataUsageConsentManager::OnServiceReady(InitializationResult result) {
  if (result != InitializationResult::Initialized) {
    Logger().Warn("Service failed to initialize. Continuing with default consent flow...");
    // The strings from an earlier launch are parsed before the flow goes on, so that stored
    // refusals are known by the time the module reports its result.
    ParseTcString();
    if (!AcString().empty()) ParseAcString();
    return DefaultConsentFlow();
  }
  if (ShouldCollectConsentFromCmp()) return CmpConsentFlow();
  if (UserConsent() != UserResponse::Unknown) return FinishAsAlreadyGiven();
  Logger().Debug("Consent not required from CMP and UserConsent is unknown. Starting Default Consent Flow...");
  DefaultConsentFlow();
}

// A stored answer ends the flow without a popup. Otherwise the module has no result until the
// popup is dismissed.
void DataUsageConsentManager::DefaultConsentFlow() {
  Logger().Debug("Default Consent Flow started");
  if (UserConsent() != UserResponse::Unknown) return FinishAsAlreadyGiven();
  OpenDefaultPopup([this] { FinishInitialization(); });
}

void DataUsageConsentManager::CmpConsentFlow() {
  Logger().Debug("CMP Consent Flow started");
  Logger().Debug("Showing Basic Consent Form...");
  askedAt = The<Clock>().UtcNow();
  // Subscribed before the form is shown, so that its closing cannot be missed.
  BasicConsentFormClosed().Subscribe(this, &DataUsageConsentManager::OnBasicConsentFormClosed);
  ShowBasicConsentForm();
}

void DataUsageConsentManager::OnBasicConsentFormClosed() {
  // Without this, a form opened later, for example from a settings button, would end the
  // initialization a second time.
  BasicConsentFormClosed().Unsubscribe(this, &DataUsageConsentManager::OnBasicConsentFormClosed);
  Logger().DebugFormat("Basic Consent Form closed. Duration: {0} seconds", CountResponseTime());
  if (UserConsent() == UserResponse::Unknown) {
    // Yes records only that the form was gone through; the choices themselves come from the
    // service. An answer given earlier is left as it is.
    SetUserConsent(UserResponse::Yes);
  } else {
    Logger().DebugFormat("Before CMP, UserConsent is already given: {0}. Finishing initialization...", UserConsent());
  }
  FinishInitialization();
}

void DataUsageConsentManager::OpenDefaultPopup(std::function<void()> onDismissed) {
  Logger().Debug("Opening Default Popup...");
  MainThreadDispatcher::Enqueue([this, onDismissed] {
    const Handle<SceneObject> popup = The<Resources>().Spawn(Config()->DefaultPopupAsset);
    auto& view = popup->Get<ConsentPromptViewBase>();
    view.Initialize();
    // Taken when the popup is on screen rather than when it was requested, so the wait for the
    // main thread is not counted as the player's time.
    askedAt = The<Clock>().UtcNow();
    view.OnPromptDismissed = [this, onDismissed, popup] {
      Logger().InfoFormat("Dismissed at prompt instantiated at {0}. Duration: {1} seconds", "OpenDefaultPopup",
                          CountResponseTime());
      onDismissed();
      // Comes last because the popup's view holds this very callback and what it captured.
      popup->Destroy();
    };
  });
}

// Adds to the total as well as returning the latest time: popups of 4 and 6 seconds return 4 and 6
// and leave userResponseDuration at 10. Call it once for each closing, or the same time is counted
// twice.
double DataUsageConsentManager::CountResponseTime() {
  const double seconds = (The<Clock>().UtcNow() - askedAt).TotalSeconds();
  userResponseDuration += seconds;
  return seconds;
}

void DataUsageConsentManager::FinishAsAlreadyGiven() {
  Logger().DebugFormat("UserConsent is already given: {0}. Finishing initialization...", UserConsent());
  FinishInitialization();
}

void DataUsageConsentManager::FinishInitialization() {
  // The flows end in callbacks of different origin, so the result is always handed over through
  // the main thread's queue.
  MainThreadDispatcher::Enqueue([this] {
    report(geoLocationFetchingFailed ? InitializationResult::FailedToInitialize : InitializationResult::Initialized);
  });
}

}  // namespace quorbit::OrteliaGames::DataUsageConsent
