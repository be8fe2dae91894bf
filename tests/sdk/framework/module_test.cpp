#include "engine/core/json.h"
#include "engine/scene/scenes.h"
#include "sdk/framework/framework_hooks.h"
#include "sdk/framework/modules/async_singleton.h"
#include "sdk/framework/modules/sdk_bridge.h"
#include "sdk/framework/modules/service.h"
#include "sdk/framework/telemetry/sentrel.h"
#include "tests/support/runtime_test.h"

namespace quorbit::OrteliaGames {
namespace {

using enum InitializationResult;
using SentrelModule::ITelemetryChannel;
using SentrelModule::Sentrel;

// Declared early because the debugger's base names it as a template argument, while the module's
// own base in turn needs the debugger.
class Kettle;

struct KettleConfig : ModuleConfig {
  bool InternetRequired() const override { return true; }
};

class KettleDebugger : public ModuleDebugger<KettleDebugger, Kettle, KettleConfig> {
  void InitializeOptionalParameters() override {}
};

class Kettle : public Module<Kettle, KettleConfig, KettleDebugger> {
 public:
  // A test can replace this to answer differently or to throw; by default the start succeeds at
  // once.
  std::function<void(ResultCallback)> start = [](ResultCallback setResult) { setResult(Initialized); };

 private:
  void OnInitialize(ResultCallback setResult) override { start(setResult); }
};

// Never answers by itself.
class Gas : public Service<Gas, Kettle, KettleConfig, KettleDebugger> {
 public:
  // Passed to the timeout: true makes it fail the start, false only records the reason and leaves
  // the service initializing.
  bool abort = true;
  // Kept so that the test can deliver the result after the timeout has struck.
  ResultCallback answer;

 private:
  void RegisterToModule() override {}
  void OnInitialize(ResultCallback setResult) override {
    answer = setResult;
    StartTimeout(TimeoutManager::InitializationContext, abort);
  }
};

class Mains : public SDKBridge<Mains> {
  void OnInitialize(ResultCallback setResult) override { setResult(Initialized); }
};

struct Channel : ITelemetryChannel {
  // The parameters arrive as a function and are built here, at the moment of sending. Name and
  // JSON are joined without a separator, as the expected strings show.
  void Send(std::string eventName, std::function<Parameters()> parameters) override {
    sent.push_back(eventName + ToJson(parameters()));
  }
  std::vector<std::string> sent;
};

class ModuleTest : public RuntimeTest {
 protected:
  void Launch(std::string_view config, std::string_view device = {}) {
    Restart(device);
    // Restart brings a new runtime, so the config type is registered again before the launch. An
    // empty config string sets no content at all, which is the case for InvalidConfig.
    The<TypeRegistry>().Add<KettleConfig>();
    if (!config.empty()) SetContent("config/KettleConfig", config);
    SetContent("scenes/Empty", "{}");
    AddFrameworkLoadHooks(The<Application>());
    The<Application>().Launch("Empty");
  }

  void Listen(ResultWaiters& package) {
    package.WhenInitialized([this] { heard.push_back("up"); });
    package.WhenFailedToInitialize([this] { heard.push_back("down"); });
    package.WhenReady([this](InitializationResult result) { heard.push_back(ToText(result)); });
  }

  std::vector<std::string> heard;
};

TEST_F(ModuleTest, AnOfflineStartFailsAndIsRepeatedWhenTheNetworkReturns) {
  Launch("AutoInitialize: true", "reachability: none");
  Kettle& kettle = Kettle::Instance();
  Listen(kettle);
  // AutoInitialize makes the injection itself start the module, which fails because its config
  // requires the internet and the device has none.
  Kettle::Inject();
  Mains::Inject();
  EXPECT_EQ(kettle.FailureReason(), FailureReason::NoInternet);
  EXPECT_EQ(Mains::Instance().FailureReason(), FailureReason::NoInternet);
  RunFor(5);
  EXPECT_THAT(heard, ElementsAre("down", "FailedToInitialize"));

  The<Network>().SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  RunFor(2);
  EXPECT_TRUE(kettle.Ready() && kettle.LateInitialized() && Mains::Instance().Ready());
  // A further change of network must not start the module again, hence the single
  // "LateInitializing" in the log.
  The<Network>().SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  RunFor(2);
  // WhenReady reported the first outcome and stays silent afterwards; the late success reaches
  // only WhenInitialized.
  EXPECT_THAT(heard, ElementsAre("down", "FailedToInitialize", "up"));
  EXPECT_THAT(log, Contains(HasSubstr("Kettle: LateInitializing...")).Times(1));
  EXPECT_THAT(log, Contains(HasSubstr("Kettle: Late Initialization completed in 0 seconds.")));
}

TEST_F(ModuleTest, EveryFailedStartReportsAReasonAndCannotBeRepeated) {
  // Only the last case gets as far as the start function, whose exception counts as Unknown. That
  // is why the three launches leave a single fault.
  const std::pair<std::string, FailureReason> cases[] = {
      {"", FailureReason::InvalidConfig}, {"Enabled: false", FailureReason::Disabled}, {"{}", FailureReason::Unknown}};
  for (const auto& [config, reason] : cases) {
    Launch(config);
    Kettle::Inject();
    Kettle& kettle = Kettle::Instance();
    EXPECT_EQ(kettle.State().Value(), NotInitialized);
    kettle.start = [](auto) { throw Error("leak"); };
    kettle.Initialize();
    // The second call changes neither state nor reason and only leaves the message checked below.
    kettle.Initialize();
    EXPECT_EQ(kettle.State().Value(), FailedToInitialize);
    EXPECT_EQ(kettle.FailureReason(), reason);
    EXPECT_THAT(log.back(), HasSubstr("Initialization already started or done!"));
  }
  EXPECT_THAT(TakeFaults(), ElementsAre("leak"));
}

TEST_F(ModuleTest, AServiceTimesOutAndHoldsCallsBackUntilItSucceeds) {
  for (const bool abort : {true, false}) {
    Launch("{}");
    // The list belongs to the fixture and would otherwise carry the first round's entries into the
    // second.
    heard.clear();
    Gas& gas = Gas::Instance();
    gas.abort = abort;
    for (const std::string name : {"SendA", "SendB"})
      gas.WhenInitialized([this, name] { heard.push_back(name); }, name);
    gas.Initialize();
    // Runs exactly to the timeout, which is 10 as the duration below shows. The held calls must
    // not be released by it.
    RunFor(TimeoutManager::DefaultTimeout);
    EXPECT_EQ(gas.State().Value(), abort ? FailedToInitialize : Initializing);
    EXPECT_EQ(gas.FailureReason(), FailureReason::Timeout);
    EXPECT_THAT(heard, IsEmpty());
    // A success that comes after the timeout still counts, even when the start had already failed.
    // It releases the held calls in the order they were made.
    gas.answer(Initialized);
    EXPECT_THAT(heard, ElementsAre("SendA", "SendB"));
    EXPECT_NEAR(gas.InitializationDuration(), 10, 1e-6);
    EXPECT_THAT(log.back(), HasSubstr("SendB invoked after successful initialization"));
  }
}

TEST_F(ModuleTest, TheFirstResultOfAnAsyncSingletonWins) {
  struct Pantry : AsyncSingleton<Pantry> {
    void OnInitialize(ResultCallback setResult) override {
      setResult(Initialized);
      // Ignored, since the first result has already settled the state.
      setResult(FailedToInitialize);
    }
  };
  Listen(Pantry::Instance());
  EXPECT_THAT(heard, IsEmpty());
  Pantry::Instance().Initialize();
  EXPECT_THAT(heard, ElementsAre("up", "Initialized"));
  EXPECT_EQ(Pantry::Instance().State(), Initialized);
}

TEST_F(ModuleTest, TelemetryTimesPackagesProcessesAndTheFirstChangeOfScene) {
  Launch("{}", "reachability: none");
  // The channel is in place before telemetry is initialized and the first event is sent.
  const Channel& channel = runtime->Provide<ITelemetryChannel, Channel>();
  Sentrel::Instance().Initialize();
  Sentrel::StartTrackingPackage(Kettle::Instance());
  Sentrel::StartTrackingCustomProcess("Tea");
  // Fails at once for lack of a network and sends the first package event. The return of the
  // network below brings a late start and the second, which carries no failure reason.
  Kettle::Instance().Initialize();
  The<Network>().SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  RunFor(3);
  // Tracking of this name was never started, so no event is expected for it.
  Sentrel::StopTrackingCustomProcess("Coffee", "Initialized");
  // Three seconds after its start. A process's duration is sent as the text "3", whereas packages
  // and startup send numbers.
  Sentrel::StopTrackingCustomProcess("Tea", "Initialized");
  // Two loads but one startup event: only the first change of scene ends the startup time.
  for (int i = 0; i < 2; ++i) The<Scenes>().LoadNow("Empty");
  const std::string package = R"(OGSDK_PackageInitialization{"PackageName":"Kettle","PackageInitResult":)";
  EXPECT_THAT(
      channel.sent,
      ElementsAre(
          package + R"("FailedToInitialize","PackageInitDuration":0,"PackageInitFailureReason":"NoInternet"})",
          package + R"("Initialized","PackageInitDuration":0})",
          R"(OGSDK_ProcessInitialization{"ProcessName":"Tea","ProcessInitResult":"Initialized","ProcessInitDuration":"3"})",
          R"(OGSDK_Startup{"StartupDuration":3})"));
}

}  // namespace
}  // namespace quorbit::OrteliaGames
