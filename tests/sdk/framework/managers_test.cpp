/*
 * Covers the framework's shared managers: timeouts, main-thread dispatch, global events,
 * singletons, observable values, logging and the number animator. The tests advance frames or
 * simulated time themselves and compare what listeners recorded, so the order and the number of
 * calls matter as much as the values. Exceptions thrown by listeners of the timeout manager are
 * collected as faults and have to be taken by the test.
 */
#include "engine/core/worker.h"
#include "sdk/framework/events/subject.h"
#include "sdk/framework/framework_hooks.h"
#include "sdk/framework/logging/log_manager.h"
#include "sdk/framework/managers/global_events_manager.h"
#include "sdk/framework/managers/main_thread_dispatcher.h"
#include "sdk/framework/managers/timeout_manager.h"
#include "sdk/framework/utilities/number_animator.h"
#include "tests/support/driver_test.h"

namespace quorbit::OrteliaGames {
namespace {

using ManagersTest = DriverTest;

struct Stopwatch {
  // Rounding to whole seconds keeps the length of a frame out of the comparison.
  void Note() { times.push_back(static_cast<int>(std::lround(The<Clock>().RealTime()))); }
  std::vector<int> times;
};

TEST_F(ManagersTest, ARearmedContextRunsOutOnceAtItsEarlierEnd) {
  const Handle<TimeoutManager> timeouts = TimeoutManager::Instance();
  // Stopped game time shows that timeouts run on real time.
  The<Clock>().SetTimeScale(0);
  Stopwatch listener;
  Stopwatch leaver;
  timeouts->CreateContext("Boot", 7);
  // The listener is registered twice on purpose and must still be called once.
  for (Stopwatch* each : {&listener, &listener, &leaver})
    timeouts->StartListeningForTimeout("Boot", each, &Stopwatch::Note);
  timeouts->StopListeningForTimeout("Boot", &leaver, &Stopwatch::Note);
  RunFor(3);
  // Armed again at 3, the context would end at 8, but the earlier end at 7 stands.
  timeouts->CreateContext("Boot", 5);
  RunFor(9);
  EXPECT_THAT(listener.times, ElementsAre(7));
  EXPECT_THAT(leaver.times, IsEmpty());
  // The context has already run out, so a late listener is called at once, at 3 + 9 = 12.
  timeouts->StartListeningForTimeout("Boot", &leaver, &Stopwatch::Note);
  EXPECT_THAT(leaver.times, ElementsAre(12));
}

TEST_F(ManagersTest, AListenerThatArmsTheContextAgainIsHeardAgainEvenAfterAnotherThrew) {
  const Handle<TimeoutManager> timeouts = TimeoutManager::Instance();
  Stopwatch next;
  timeouts->CreateContext("Boot", 7);
  timeouts->StartListeningForTimeout("Boot", [] { throw Error("no"); });
  // Runs at 7 although the listener before it threw. The new context ends at 7 + 5 = 12, and the
  // listener added here has to wait for that end instead of being called for the one now being
  // announced.
  timeouts->StartListeningForTimeout("Boot", [&] {
    timeouts->CreateContext("Boot", 5);
    timeouts->StartListeningForTimeout("Boot", &next, &Stopwatch::Note);
  });
  RunFor(20);
  EXPECT_THAT(next.times, ElementsAre(12));
  EXPECT_THAT(TakeFaults(), ElementsAre("no"));
}

TEST_F(ManagersTest, DispatchedWorkRunsInOrderInTheNextFrame) {
  std::string order;
  // The exception ends up in the future rather than in the frame that runs the work.
  const Future<> failed = MainThreadDispatcher::EnqueueAsync([] { throw Error("no"); });
  OnWorker([&] {
    MainThreadDispatcher::Enqueue([&] {
      order += 'a';
      // Work queued by running work goes behind what is already waiting but still runs in the same
      // frame, hence "abc".
      MainThreadDispatcher::Enqueue([&] { order += 'c'; });
    });
    MainThreadDispatcher::Enqueue([&] { order += 'b'; });
  });
  EXPECT_FALSE(failed.IsDone());
  Step();
  EXPECT_EQ(order, "abc");
  EXPECT_EQ(failed.ErrorText(), "no");
}

TEST_F(ManagersTest, LeavingReturningAndQuittingEachSaveOnce) {
  Application& application = The<Application>();
  int saves = 0;
  GlobalEventsManager::Save().Subscribe([&] { ++saves; });
  SetContent("scenes/Empty", "{}");
  AddFrameworkLoadHooks(application);
  application.Launch("Empty");
  // Focus and pause change together in both directions, so each direction gives two signals but
  // may save only once.
  for (const bool away : {true, false}) {
    application.SetFocused(!away);
    application.SetPaused(away);
  }
  EXPECT_EQ(saves, 2);
  application.Quit();
  EXPECT_EQ(saves, 3);
}

TEST_F(ManagersTest, OnePressOfTheBackKeyNamesOneScreenToEveryListener) {
  GlobalEventsManager::Inject();
  GlobalEventsManager::SetActiveUI("Shop");
  std::vector<std::string> heard;
  auto& back = GlobalEventsManager::OnSystemBackButtonClickedOnAndroid();
  // Changes the screen in the middle of the first press. The second listener must still hear
  // "Shop", so the name is taken once per press, and "Map" shows up with the next.
  back.Subscribe([](const std::string&) { GlobalEventsManager::SetActiveUI("Map"); });
  back.Subscribe([&](const std::string& screen) { heard.push_back(screen); });
  Play("back\nback");
  EXPECT_THAT(heard, ElementsAre("Shop", "Map"));
}

TEST_F(ManagersTest, ASceneSingletonIsFoundOrMadeOnceAndNeverAgain) {
  struct Placed : SingletonBehaviour<Placed> {};
  struct Made : SingletonBehaviour<Made> {};
  struct Late : SingletonBehaviour<Late> {};
  Placed& placed = The<World>().Create("Here").Add<Placed>();
  EXPECT_EQ(Placed::Instance().Get(), &placed);
  EXPECT_EQ(Made::Instance()->Owner().name, "[Made]");
  The<World>().Create("There").Add<Late>();
  // After quitting, even the singleton that was made earlier is no longer handed out. Late is
  // asked for here for the first time, and only it leaves a message.
  The<Application>().Quit();
  EXPECT_FALSE(Made::Instance());
  EXPECT_FALSE(Late::Instance());
  EXPECT_THAT(log, ElementsAre("Late has already destroyed, returning null."));
}

TEST_F(ManagersTest, ASubjectGreetsAndThenTellsOnlyOfChanges) {
  Subject<int> subject(3);
  std::string heard;
  subject.Subscribe([&](bool init, int value) { heard += Format("{0}{1} ", init, value); });
  subject.Set(3);
  subject.Set(4);
  // Stores 5 silently, so the Set(5) that follows finds no change and tells nobody.
  subject.SetWithoutNotify(5);
  subject.Set(5);
  EXPECT_EQ(heard, "True3 False4 ");
  // Lets the greeting pass and throws on the first real change, to show that Set hands a
  // listener's exception on to its caller.
  subject.Subscribe([](bool init, int) { init ? void() : throw Error("no"); });
  EXPECT_THROW(subject.Set(6), Error);
}

TEST_F(ManagersTest, LoggersObeyTheirOwnLevelAndTheGlobalOne) {
  SetContent("config/LoggerConfig", "Loggers: {Quiet: Warn, Mute: Off}");
  LogManager::GetLogger("Quiet").Info("dropped");
  LogManager::GetLogger("Quiet").WarnFormat("{0} left", 2);
  LogManager::GetLogger("Mute").Fatal("dropped");
  // Without the Format variant the text is not a pattern, so its braces are logged as they stand.
  LogManager::GetLogger("Other").Debug("{0}");
  LogManager::SetGlobalLevel(LogLevel::Error);
  LogManager::GetLogger("Quiet").Warn("dropped");
  LogManager::GetLogger("Other").Fatal("gone", std::make_exception_ptr(Error("why")));
  const std::string signature = "\n[" + The<Application>().Identifier() + "]";
  EXPECT_THAT(log, ElementsAre("Quiet: 2 left" + signature + " ", "Other: {0}" + signature,
                               "Other: [!] gone" + signature, "why"));
}

TEST_F(ManagersTest, ANumberCountsToItsTargetWithHalvesToEven) {
  struct Label : Component {
    std::string text;
  };
  Label& label = The<World>().Create("Label").Add<Label>();
  NumberAnimator animator(label, 1);
  animator.InitializeValue(1000);
  // Four steps of 0.25 lead from 1000 to 990, and the first tick still shows the start. The values
  // between are 997.5, 995 and 992.5; halves go to the even number, giving 998 and 992.
  animator.UpdateValue(990);
  std::vector<std::string> shown;
  for (int i = 0; i < 6; ++i) {
    animator.Tick(0.25f);
    // Emptying the label after each tick makes the last "" prove that the finished animator no
    // longer writes.
    shown.push_back(std::exchange(label.text, {}));
  }
  EXPECT_THAT(shown, ElementsAre("1,000", "998", "995", "992", "990", ""));
}

}  // namespace
}  // namespace quorbit::OrteliaGames
