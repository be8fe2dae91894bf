/*
 * Measures how long start-up, the listed packages and processes named by the game take, and both
 * logs the durations and sends them as events. PreInitialize must run first, since the start-up
 * time counts from its stamp. OnInitialize then subscribes to the scene change, unless the game
 * ends start-up itself, and follows each enlisted package until it reaches a final state. Custom
 * processes are paired by name through a start and a stop call. The static methods work on the one
 * shared instance.
 */
#include "sdk/framework/telemetry/sentrel.h"

#include "engine/scene/scenes.h"

namespace quorbit::OrteliaGames::SentrelModule {
namespace {

using Parameters = ITelemetryChannel::Parameters;

// In the order of tracking. Each is tracked if its load hook has enlisted it.
constexpr std::string_view kTrackedPackages[] = {
    "Duskel",
    "Fennick",
    "Wexley",
    "DataUsageConsentManager",
    "UsercentricsDataUsageConsentService",
    "Orbisk",
    "AdmostRemoteConfigService",
    "FirebaseRemoteConfigService",
    "PrivacyPolicy",
    "Vantrel",
    "Kestrune",
    "AdjustAnalyticsService",
    "FirebaseAnalyticsService",
    "Halvane",
    "ApplovinMediationService",
};

// Expects an earlier reading of the same uptime counter, not a time of day.
double SecondsSince(TimeSpan uptime) { return (The<Clock>().Uptime() - uptime).TotalSeconds(); }

// The parameters travel as a function that the channel may call much later, so it must own what it
// uses or refer to things that live long enough. Without a channel the event is dropped.
void Send(std::string eventName, std::function<Parameters()> parameters) {
  if (auto* channel = Runtime::Current().Find<ITelemetryChannel>())
    channel->Send(std::move(eventName), std::move(parameters));
}

// `result` was captured when the package finished, while the state, failure reason and durations
// are read when the channel asks for them.
Parameters PackageParameters(InitializationResult result, IInitializeHandler& package) {
  Parameters parameters{{"PackageName", package.PackageName()},
                        {"PackageInitResult", ToText(result)},
                        {"PackageInitDuration", package.InitializationDuration()}};
  if (package.State() == InitializationResult::FailedToInitialize) {
    parameters["PackageInitFailureReason"] = ToText(package.FailureReason());
  }
  // The cast gives null for a package that does not implement the interface, and the key is then
  // left out.
  if (const auto* asking = dynamic_cast<IUserResponseHandler*>(&package)) {
    parameters["UserResponseDuration"] = asking->UserResponseDuration();
  }
  return parameters;
}

}  // namespace

void SentrelConfig::Describe(Type<SentrelConfig>& type) {
  type.Base<ModuleConfig>().Field("CustomStartupTracking", &SentrelConfig::CustomStartupTracking);
}

void SentrelDebugger::InitializeOptionalParameters() {
  AddOptionalButton("StopTrackingStartup", &Sentrel::StopTrackingStartup);
}

void Sentrel::PreInitialize() { Instance().startupTime = The<Clock>().Uptime(); }

void Sentrel::OnInitialize(ResultCallback setResult) {
  if (!Config()->CustomStartupTracking)
    The<Scenes>().activeSceneChanged.Subscribe(this, &Sentrel::OnActiveSceneChanged);
  const auto& enlisted = The<EnlistedPackages>().byName;
  for (const std::string_view name : kTrackedPackages) {
    if (enlisted.contains(name)) StartTrackingPackage(*enlisted.at(name));
  }
  // Reported at once: the module does not wait for the packages it tracks.
  setResult(InitializationResult::Initialized);
}

void Sentrel::OnActiveSceneChanged(const std::string& /*from*/, const std::string& to) {
  // Unsubscribing here makes only the first scene change end start-up; later ones would send the
  // event again.
  The<Scenes>().activeSceneChanged.Unsubscribe(this, &Sentrel::OnActiveSceneChanged);
  Logger().DebugFormat("Active scene changed to {0}. It took {1} seconds.", to, SecondsSince(startupTime));
  StopTrackingStartup();
}

void Sentrel::StopTrackingStartup() {
  Sentrel& self = Instance();
  const double duration = SecondsSince(self.startupTime);
  std::string report = Format("Stopping tracking startup. It took {0} seconds.\n", duration);
  // Lists only the packages that have finished by now. One that finishes later still sends its own
  // event.
  for (const auto& [name, seconds] : self.startupProperties) report += Format("{0}: {1}\n", name, seconds);
  self.Logger().Debug(report);
  // The duration is captured by value, so the event carries the time measured here however late
  // the channel asks.
  Send("OGSDK_Startup", [duration] { return Parameters{{"StartupDuration", duration}}; });
}

// The callback and the event parameters hold the package by reference, so it must outlive both.
void Sentrel::StartTrackingPackage(IInitializeHandler& package) {
  // A package that finished before tracking began may never change state again, so it is handled
  // directly instead of through a subscription.
  if (IsFinal(package.State())) return Instance().OnPackageFinished(package.State(), package);
  package.State().Subscribe([&package](bool init, InitializationResult state) {
    // Only real changes count; a state that was already final has been dealt with above.
    if (init) return;
    if (IsFinal(state)) Instance().OnPackageFinished(state, package);
    if (state == InitializationResult::Initializing) {
      Instance().Logger().Debug(Format("Package {0} is initializing...", package.PackageName()));
    }
  });
}

void Sentrel::OnPackageFinished(InitializationResult result, IInitializeHandler& package) {
  Send("OGSDK_PackageInitialization", [result, &package] { return PackageParameters(result, package); });
  const std::string name(package.PackageName());
  Logger().Debug(Format("Package {0} initialization completed.", name));
  // If a package reaches a final state twice, an event goes out each time, but the report keeps
  // the first duration.
  if (!startupProperties.contains(name)) startupProperties[name] = ToText(package.InitializationDuration());
}

void Sentrel::StartTrackingCustomProcess(const std::string& name) {
  Sentrel& self = Instance();
  // emplace leaves an existing entry alone, so a second start under the same name cannot move the
  // first start time.
  if (self.customProcessStartTimes.emplace(name, The<Clock>().Uptime()).second) {
    self.Logger().Debug("Starting tracking custom process " + name);
  } else {
    self.Logger().Error("Already tracking custom process " + name);
  }
}

void Sentrel::StopTrackingCustomProcess(const std::string& name, const std::string& initializationResult,
                                        const std::string& failureReason, double userResponseDuration) {
  Sentrel& self = Instance();
  const auto start = self.customProcessStartTimes.find(name);
  if (start == self.customProcessStartTimes.end())
    return self.Logger().Error("No tracking found for custom process " + name);

  const double duration = SecondsSince(start->second);
  Parameters parameters{
      {"ProcessName", name}, {"ProcessInitResult", initializationResult}, {"ProcessInitDuration", ToText(duration)}};
  if (!failureReason.empty()) parameters["ProcessInitFailureReason"] = failureReason;
  // Zero is a valid duration and is sent; a negative one, such as the default -1, leaves the key
  // out.
  if (userResponseDuration >= 0) parameters["UserResponseDuration"] = userResponseDuration;
  Send("OGSDK_ProcessInitialization", [parameters] { return parameters; });
  self.Logger().DebugFormat("Ending tracking custom process {0}. It took {1} seconds.", name, duration);
}

}  // namespace quorbit::OrteliaGames::SentrelModule
