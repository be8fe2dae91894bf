/*
 * Drives popups and animated views through mounting, opening, closing and unmounting, one
 * simulated frame at a time. The fixture registers a view with its controller and template, and
 * spawns the canvas that mounted popups go under. Tests mount through the registry singleton, open
 * through the controller or the view, and step the clock to look in mid-animation. A handle that
 * turns false shows that its popup is gone.
 */
#include "engine/ui/pointer_router.h"
#include "sdk/framework/events/subject.h"
#include "sdk/framework/popups/animated_view.h"
#include "sdk/framework/popups/basalto.h"
#include "sdk/framework/popups/lerp_view.h"
#include "tests/support/driver_test.h"

namespace quorbit::OrteliaGames {
namespace {

struct NoteModel {
  Subject<int> coins;
};

class NoteView : public ScaledView<NoteModel> {
 public:
  int shownCoins = 0;

 private:
  // Bind and Unbind use the view itself as the subscription's owner. A closed view no longer hears
  // the model: coins set to 9 after closing leave shownCoins at 0.
  void Bind() override {
    Model().coins.Subscribe(this, [this](bool, int coins) { shownCoins = coins; });
  }
  void Unbind() override { Model().coins.UnsubscribeAll(this); }
};

class NoteController : public Controller<NoteView, NoteModel> {
 public:
  void Open() override {
    ResetController();
    Owner().SetActive(true);
    Controller::Open();
  }

 private:
  // The template's Done button reaches this handler by name through root.Act(CloseAction), so the
  // two spellings must agree.
  void AddHandlers() override {
    HandleAction("CloseAction", [this] { Unmount(*this); });
  }
};

// Has neither a registration nor a template, so mounting it must give a null handle and a log
// line.
class LostController : public NoteController {};

class PopupTest : public DriverTest {
 protected:
  PopupTest() {
    The<TypeRegistry>().Add<NoteView, NoteController>();
    SetContent("templates/Basalto/NoteController", R"yaml(
anchor: fill
NoteController: {view: self}
NoteView: {contentRoot: Card, backgroundBlocker: Dim, foregroundBlocker: Cover}
children:
  Dim: {active: false}
  Card: {size: 800, children: {Done: {size: 300, Panel: , onTap: root.Act(CloseAction)}}}
  Cover: {active: false, anchor: fill, TouchArea: }
)yaml");
    canvas = Spawn("{tag: TopCanvas, Canvas: }");
  }

  // Records the order in which the view raises its four events while act runs. The subscriptions
  // are keyed by the address of the local string and dropped before returning, since the callbacks
  // hold a reference to it.
  static std::string Trace(View<>& view, const std::function<void()>& act) {
    std::string trace;
    const std::pair<Event<>*, std::string> events[] = {{&view.OnOpenBegin, "open "},
                                                       {&view.OnOpenEnd, "opened "},
                                                       {&view.OnCloseBegin, "close "},
                                                       {&view.OnCloseEnd, "closed "}};
    for (const auto& [event, word] : events) event->Subscribe(&trace, [&trace, word] { trace += word; });
    act();
    for (const auto& [event, word] : events) event->UnsubscribeAll(&trace);
    return trace;
  }

  Handle<SceneObject> canvas;
};

TEST_F(PopupTest, APopupMountsHiddenOpensOverHalfASecondAndUnmountsItselfFromAnAction) {
  const auto note = Basalto::Instance()->Mount<NoteController>();
  SceneObject& root = note->Owner();
  NoteView& view = root.Get<NoteView>();
  EXPECT_EQ(root.Parent(), canvas.Get());
  EXPECT_FALSE(root.IsActive());
  note->Model().coins.Set(25);
  note->Open();
  EXPECT_EQ(view.shownCoins, 25);

  // The scale trails by a frame on the way, 28/30 after 29 steps, yet the next step must land on
  // exactly 1 and not on 29/30.
  Step(29);
  EXPECT_NEAR(root.FindChild("Card")->scale.x, 28 / 30.0, 1e-4);
  EXPECT_TRUE(view.IsAnimating && root.FindChild("Cover")->IsActive());
  // While the view animates, the cover takes the touch at the popup's centre.
  EXPECT_EQ(ObjectAt(root.WorldPosition()), root.FindChild("Cover"));
  Step();
  EXPECT_EQ(root.FindChild("Card")->scale, Vec2(1));
  EXPECT_TRUE(view.IsOpen && root.FindChild("Dim")->IsActive() && !root.FindChild("Cover")->IsActive());

  EXPECT_EQ(ErrorFrom([&] { note->InvokeAction("PlayAction"); }), "PlayAction is not registered.");
  Play("tap Done");
  EXPECT_FALSE(note);
  EXPECT_FALSE(Basalto::Instance()->IsAny());
}

TEST_F(PopupTest, TurningRoundMidwayStartsTheOtherWayAfresh) {
  const auto note = Basalto::Instance()->Mount<NoteController>();
  NoteView& view = note->Owner().Get<NoteView>();
  // Calls that change nothing raise nothing: Close before any Open, the second Open in a row, the
  // second Close. Each opening gets 20 of its 30 frames; had the later one gone on from the
  // earlier, 40 frames would have put "opened" into the trace.
  const std::string trace = Trace(view, [&] {
    view.Close();
    note->Open();
    view.Open();
    Step(20);
    view.Close();
    view.Open();
    Step(20);
    view.Close();
    view.Close();
    RunFor(1);
  });
  EXPECT_EQ(trace, "open close open close closed ");
  EXPECT_FALSE(note->Owner().FindChild("Card")->IsActive() || note->Owner().FindChild("Dim")->IsActive());
  note->Model().coins.Set(9);
  EXPECT_EQ(view.shownCoins, 0);
}

TEST_F(PopupTest, TheRegistryReusesRegroupsAndForgets) {
  Basalto& basalto = *Basalto::Instance();
  const auto first = basalto.Mount<NoteController>("a");
  const auto second = basalto.Mount<NoteController>("a");
  // MountSingle hands back a popup that is already mounted, here the first one from group a,
  // instead of making another.
  EXPECT_EQ(basalto.MountSingle<NoteController>("b"), first);
  basalto.GroupUnderKey(second, "b");
  EXPECT_EQ(basalto.TryGetKey(second), "b");

  // The first popup is destroyed without going through the registry, and neither group may still
  // count it afterwards.
  first->Owner().Destroy();
  basalto.Unmount("b");
  Step();
  EXPECT_FALSE(second);
  EXPECT_TRUE(basalto.MountSingle<NoteController>());
  EXPECT_FALSE(basalto.IsAny("a") || basalto.IsAny("b"));

  EXPECT_FALSE(basalto.Mount<LostController>());
  EXPECT_THAT(log, Contains("LostController cannot not be loaded."));
}

TEST_F(PopupTest, AnAnimatedViewFollowsItsStateMachine) {
  SceneObject& root = Spawn(R"(
AnimatedView: {contentRoot: Card, foregroundBlocker: Cover}
Animator: {states: {Idle: , Open: {length: 0.3}, Close: {length: 0.2}}}
OpenBehaviour: Open
CloseBehaviour: Close
children: {Card: {active: false}, Cover: }
)");
  auto& view = root.Get<AnimatedView<>>();
  const auto after = [&](double seconds, const std::function<void()>& act) {
    return Trace(view, [&] {
      act();
      RunFor(seconds);
    });
  };
  // The Open state lasts 0.3 seconds, so 0.25 shows only the beginning and the end falls into the
  // next stretch. Close lasts 0.2 and just fits into its run.
  EXPECT_EQ(after(0.25, [&] { view.Open(); }), "open ");
  EXPECT_EQ(after(1, [] {}), "opened ");
  EXPECT_TRUE(root.Child(0).IsActive() && !root.Child(1).IsActive());
  EXPECT_EQ(after(0.2, [&] { view.Close(); }), "close closed ");
  EXPECT_FALSE(root.Child(0).IsActive() || view.IsOpen);
}

}  // namespace
}  // namespace quorbit::OrteliaGames
