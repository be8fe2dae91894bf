/*
 * Follows objects from spawning to destruction by the order in which their hooks run. Probe adds
 * each hook it gets to one shared Trace, and TakeTrace() hands over the text and empties it, so
 * each expectation covers only what happened since the last one. Scenes, the application's launch
 * and quit, and the asset catalog are checked with the same means. Much of the work is put off to
 * the next Step(), so where the steps stand matters.
 */
#include "engine/scene/application.h"
#include "engine/scene/asset_catalog.h"
#include "engine/scene/scenes.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

struct Trace {
  std::string text;
};

// Writes its hooks to the trace, and destroys its object or throws in the one it is told to.
class Probe : public Component {
 public:
  static void Describe(Type<Probe>& type) { type.Field("diesIn", &Probe::diesIn).Field("throwsIn", &Probe::throwsIn); }

  // Destroys first and writes afterwards, which works because a destroyed object remains usable
  // until the end of the step. The throw comes last, so the hook is in the trace even when it
  // fails.
  void Mark(const std::string& hook) {
    if (hook == diesIn) Owner().Destroy();
    The<Trace>().text += Format("{0}.{1} ", Owner().name, hook);
    if (hook == throwsIn) throw Error(hook);
  }

 private:
  void OnCreate() override { Mark("create"); }
  void OnEnable() override { Mark("enable"); }
  void OnStart() override { Mark("start"); }
  void OnUpdate() override { Mark("update"); }
  void OnLateUpdate() override { Mark("late"); }
  void OnDisable() override { Mark("disable"); }
  void OnDestroy() override { Mark("destroy"); }
  void OnApplicationPause(bool) override { Mark("pause"); }
  void OnApplicationQuit() override { Mark("quit"); }

  std::string diesIn;
  std::string throwsIn;
};

class LifeCycleTest : public RuntimeTest {
 protected:
  LifeCycleTest() { The<TypeRegistry>().Add<Probe>(); }
  static std::string TakeTrace() { return std::exchange(The<Trace>().text, {}); }
};

TEST_F(LifeCycleTest, HooksRunAtOnceOnSpawnOrAtFirstActivation) {
  SceneObject& root = Spawn("children: {A: {Probe: }, B: {Probe: {enabled: false}}, C: {Probe: , active: false}}");
  // All creates come before the first enable. B is disabled and only created; C is inactive and
  // gets no hook yet.
  EXPECT_EQ(TakeTrace(), "A.create B.create A.enable ");
  Step(2);
  EXPECT_EQ(TakeTrace(), "A.start A.update A.late A.update A.late ");
  root.SetActive(false);
  // Activating C under an inactive parent does nothing yet; its create waits for the root.
  root.Child(2).SetActive(true);
  Step();
  EXPECT_EQ(TakeTrace(), "A.disable ");
  root.SetActive(true);
  Step();
  // A was started earlier, so only C gets a start.
  EXPECT_EQ(TakeTrace(), "C.create A.enable C.enable C.start A.update C.update A.late C.late ");

  const Handle<Probe> probe = root.Child(0).Get<Probe>();
  root.Destroy();
  // Destroy() takes effect in the next Step(), and until then the handle holds.
  EXPECT_TRUE(probe);
  Step();
  // B was never enabled, so it gets no disable.
  EXPECT_EQ(TakeTrace(), "A.disable C.disable A.destroy B.destroy C.destroy ");
  // New objects take the slots of the old, but not their handles.
  Spawn("children: {A: {Probe: }, B: {Probe: }, C: {Probe: }}");
  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->Mark("gone"), Error);
}

TEST_F(LifeCycleTest, AnObjectCanDestroyItselfFromAnyHookTaskOrEventHandler) {
  // The last two are not hooks: the task and the event handler below call Mark() with these names.
  for (const std::string hook : {"create", "enable", "start", "update", "late", "disable", "task", "event"}) {
    const Handle<Probe> probe = Spawn(Format("Probe: {{diesIn: {0}}}", hook)).Get<Probe>();
    Event<> event;
    // The subscription belongs to the probe and has to end with it. Otherwise the second Raise()
    // would use an empty handle, which throws.
    event.Subscribe(probe.Get(), [probe] { probe->Mark("event"); });
    probe->After(0, [probe] { probe->Mark("task"); });
    const TaskHandle later = probe->After(1, [] { FAIL() << "outlived its object"; });
    Step();
    event.Raise();
    // Brings on the disable hook for the round that dies there; in most rounds the probe is gone
    // by now.
    if (probe) probe->SetEnabled(false);
    Step();
    EXPECT_FALSE(probe) << hook;
    EXPECT_FALSE(later.IsRunning()) << hook;
    EXPECT_THAT(TakeTrace(), testing::EndsWith("Test.destroy ")) << hook;
    event.Raise();
    // Long enough for the one-second task to come due if it had outlived its object.
    RunFor(1);
  }
}

TEST_F(LifeCycleTest, AHookThatThrowsIsReportedAndTheFrameGoesOn) {
  Spawn("children: {A: {Probe: {throwsIn: update}}, B: {Probe: }}");
  Step();
  // The throw ends only that one hook: B still updates, and A itself still gets its late update.
  EXPECT_THAT(TakeTrace(), testing::EndsWith("A.update B.update A.late B.late "));
  EXPECT_THAT(TakeFaults(), ElementsAre("update"));
}

TEST_F(LifeCycleTest, OnlyTasksThatAskForItEndWithDeactivation) {
  Probe& probe = Spawn("Probe:").Get<Probe>();
  const TaskHandle whileActive = probe.StartTaskWhileActive(CallAfter(Seconds(1), {}));
  const TaskHandle plain = probe.After(1, {});
  probe.Owner().SetActive(false);
  // Checked without a Step(): the deactivation ends the task at once.
  EXPECT_FALSE(whileActive.IsRunning());
  EXPECT_TRUE(plain.IsRunning());
}

TEST_F(LifeCycleTest, AnchorsPlaceObjectsAndReparentingKeepsThemInPlace) {
  SceneObject& root = Spawn(R"(
size: [200, 100]
children:
  Bar: {anchor: top-wide, pivot: [0.5, 1], size: [-20, 30], at: [0, -5]}
  Turned: {at: [7, 9], rotation: 90, scale: 2, size: 50}
)");
  SceneObject& bar = root.Child(0);
  // The root spans -100 to 100 by -50 to 50. Stretched across it, a width of -20 leaves 180, and
  // the top edge lies 5 below 50, with 30 units of height under it.
  const Rect expected{{-90, 15}, {90, 45}};
  EXPECT_EQ(bar.WorldBounds(), expected);
  bar.SetParent(&root.Child(1));
  EXPECT_LT(glm::distance(bar.WorldBounds().min, expected.min) + glm::distance(bar.WorldBounds().max, expected.max),
            1e-3);
  // The bar is now a descendant of the root, so this would close a circle.
  EXPECT_THROW(root.SetParent(&bar), Error);
}

TEST_F(LifeCycleTest, ScenesReplaceOrJoinEachOtherAndCanBeHeldBack) {
  SetContent("scenes/One", "children: {Goes: {Probe: }, Stays: {tag: keeper}}");
  SetContent("scenes/Two", "children: {New: {Probe: }}");
  SetContent("scenes/Extra", "children: {Joined: }");
  SetContent("scenes/Broken", "children: {Bad: {size: big}}");
  Scenes& scenes = The<Scenes>();
  World& world = The<World>();
  scenes.LoadNow("One");
  world.FindByTag("keeper")->KeepAcrossScenes();
  // Subscribed after the first scene is in, so only the change to Two is noted.
  scenes.activeSceneChanged.Subscribe([](auto from, auto to) { The<Trace>().text += from + ">" + to; });

  const auto broken = scenes.Load("Broken");
  const auto two = scenes.Load("Two");
  // Holding Two back also holds back Extra, which was asked for after it. Broken comes first and
  // fails without blocking the rest.
  two->allowActivation = false;
  scenes.Load("Extra", LoadMode::Additive);
  Step(3);
  EXPECT_TRUE(broken->Done().Failed());
  EXPECT_EQ(TakeFaults().size(), 1u);
  EXPECT_EQ(two->progress, SceneChange::kReadyProgress);
  EXPECT_TRUE(world.FindByName("Goes") && !world.FindByName("Joined"));

  two->allowActivation = true;
  // A single step brings in both Two and the waiting Extra. The old scene is gone before the new
  // one is created, and the event comes last.
  Step();
  EXPECT_THAT(TakeTrace(), testing::EndsWith("Goes.disable Goes.destroy New.create New.enable One>Two"));
  EXPECT_TRUE(world.FindByName("Stays") && world.FindByName("Joined"));
  scenes.Unload("Extra");
  Step();
  EXPECT_TRUE(world.FindByName("New") && !world.FindByName("Joined"));
  EXPECT_THROW(scenes.Load("Missing"), Error);
  // Count() is one past the last valid index.
  EXPECT_THROW(scenes.Load(scenes.Count()), Error);
}

TEST_F(LifeCycleTest, TheApplicationLaunchesPausesAndQuitsInOrder) {
  SetContent("scenes/One", "children: {A: {Probe: }}");
  Application& application = The<Application>();
  // Added in reverse, to show that the phase decides the order and not the adding.
  for (const auto phase : {LoadPhase::AfterFirstScene, LoadPhase::BeforeFirstScene, LoadPhase::Earliest}) {
    application.AddLoadHook(phase, [phase] { The<Trace>().text += ToText(phase) + " "; });
  }
  application.Launch("One");
  application.SetPaused(true);
  // Pausing twice gives one pause hook.
  application.SetPaused(true);
  application.Quit();
  // No Step() runs between launch and quit, so there is no start or update.
  EXPECT_EQ(TakeTrace(),
            "Earliest BeforeFirstScene A.create A.enable AfterFirstScene A.pause A.quit A.disable A.destroy ");
}

TEST_F(LifeCycleTest, TheCatalogAnswersNextFrameCountsUsesAndCanFail) {
  AssetCatalog& catalog = The<AssetCatalog>();
  const auto instance = catalog.Instantiate("cargo");
  const auto load = catalog.Load(catalog.Locations("test/crate").at(0).guid);
  const auto unknown = catalog.Instantiate("nothing");
  EXPECT_FALSE(instance.IsDone());
  Step();
  EXPECT_EQ(instance.Get()->Child(0).name, "Lid");
  EXPECT_TRUE(unknown.Failed());
  // The instance and the loaded asset each count as one use of the same crate, although one was
  // asked for as "cargo".
  EXPECT_EQ(catalog.UseCount("test/crate"), 2);

  catalog.Release(load.Get());
  EXPECT_TRUE(catalog.ReleaseInstance(instance.Get()));
  SceneObject& parent = The<World>().Create("Parent");
  // The catalog refuses an object it did not make and leaves it alone, so the test destroys it
  // itself.
  EXPECT_FALSE(catalog.ReleaseInstance(parent));
  parent.Destroy();
  catalog.SetFailing("test/crate", true);
  const auto failing = catalog.Instantiate("test/crate");
  Step();
  EXPECT_TRUE(failing.Failed());
  // The finished future still answers, but its handle is empty, as the released instance went in
  // the last step.
  EXPECT_FALSE(instance.Get());
  // Both uses were given back, and the failed request added none.
  EXPECT_EQ(catalog.UseCount("test/crate"), 0);
}

}  // namespace
}  // namespace quorbit
