/*
 * Checks how popup controllers open, close and leave the scene, with one small controller for each
 * way of closing. The fixture registers their types and stores a template for each before anything
 * is mounted. Opening binds the view to the model, and a controller with a screen name also puts
 * that name on the UI history. Closing takes it off again at once, while the object itself is
 * hidden or unmounted at a time that depends on the kind of close. The back key reaches a popup
 * while its screen is the active one.
 */
#include "game/screens/popups/game_popup_controller.h"

#include "sdk/framework/events/subject.h"
#include "sdk/framework/managers/global_events_manager.h"
#include "sdk/framework/popups/lerp_view.h"
#include "tests/support/driver_test.h"
#include "tests/support/game_flow.h"

namespace quorbit {
namespace {

using OrteliaGames::BasaltoCore::Basalto;
using OrteliaGames::BasaltoCore::CurveScaleView;
using OrteliaGames::BasaltoCore::ScaledView;
using OrteliaGames::Toolery::GlobalEventsManager;
using OrteliaGames::Toolery::Subject;
using Names = std::vector<std::string>;

struct CardModel {
  Subject<int> keys{3};
};

class CardView : public CurveScaleView<CardModel> {
 public:
  int shownKeys = 0;
  int bindings = 0;

 private:
  void Bind() override {
    ++bindings;
    // The subscription passes the current value at once, so keys set before opening show as soon
    // as the popup opens. The view is given as the owner so that Unbind can find it again.
    Model().keys.Subscribe(this, [this](bool, int keys) { shownKeys = keys; });
  }
  // Must undo all that Bind did: a kept popup binds again at every opening, and old subscriptions
  // would pile up.
  void Unbind() override { Model().keys.UnsubscribeAll(this); }
};

// Like the map's level popup: reused, over the map, and closed by the back key.
class KeptController : public GamePopupController<CardView, CardModel> {
 public:
  KeptController() : GamePopupController(UINames::LevelPopup) {}

  void Open() override {
    GamePopupController::Open();
    // Holds the game manager's popup gate while this popup is up; the gate is let go when the
    // popup is hidden.
    SetPopupGate(true);
  }
  // The object stays mounted, so the next MountSingle returns this same popup.
  void Close() override { HideAndKeep(); }

 private:
  void AddHandlers() override {
    HandleAction("CloseAction", [this] { Close(); });
  }
};

// Like the ticket popup: mounted for each opening, and gone once it has shrunk.
class TicketController : public GamePopupController<CardView, CardModel> {
 public:
  // The instance stays registered while it shrinks, so one mounted in the meantime is a separate
  // popup.
  void Close() override { CloseAndUnmountAfterClosing(); }

 private:
  void AddHandlers() override {
    HandleAction("CloseAction", [this] { Close(); });
  }
};

// Like the exit dialog, without a model: gone at once.
class DialogController : public GamePopupController<ScaledView<>> {
 public:
  void Close() override { CloseAndUnmount(); }

 private:
  void AddHandlers() override {}
};

// Like the leave-game confirmation: gone when its view says it has closed.
class ConfirmationController : public GamePopupController<ScaledView<>> {
 public:
  ConfirmationController() : GamePopupController(UINames::LeaveGameUI) {}

  void Close() override { CloseAndUnmountWhenClosed(); }

 private:
  void AddHandlers() override {}
};

class GamePopupControllerTest : public DriverTest {
 protected:
  GamePopupControllerTest() {
    // The templates below name these types, so they have to be known before a popup is mounted.
    The<TypeRegistry>().Add<CardView, KeptController, TicketController, DialogController, ConfirmationController>();
    constexpr std::string_view kCard = R"yaml(
anchor: fill
CONTROLLER: {view: self}
VIEW: {contentRoot: Card, backgroundBlocker: Dim, duration: 0.5}
children:
  Dim: {active: false, anchor: fill, TouchArea: }
  Card: {size: 800, children: {Done: {size: 300, Panel: , onTap: root.Act(CloseAction)}}}
)yaml";
    for (const auto& [controller, view] : {std::pair{"KeptController", "CardView"},
                                           {"TicketController", "CardView"},
                                           {"DialogController", "ScaledView"},
                                           {"ConfirmationController", "ScaledView"}}) {
      // The lengths 10 and 4 are those of the two placeholders. The search is case-sensitive, so
      // the lower-case view key in the template is not mistaken for the second one.
      std::string yaml(kCard);
      yaml.replace(yaml.find("CONTROLLER"), 10, controller);
      yaml.replace(yaml.find("VIEW"), 4, view);
      SetContent(Format("templates/Basalto/{0}", controller), yaml);
    }
    GlobalEventsManager::Inject();
    Spawn("{tag: TopCanvas, Canvas: }");
  }

  static Basalto& Registry() { return *Basalto::Instance(); }
  static const Names& History() { return UIManager::Instance()->History.Entries(); }
  static bool IsGateHeld() { return StartedGameManager().IsPopupActive(); }
};

TEST_F(GamePopupControllerTest, AKeptPopupShowsItsModelHidesAFrameAfterClosingAndOpensAgain) {
  const auto popup = Registry().MountSingle<KeptController>();
  CardView& view = popup->Owner().Get<CardView>();
  // Mounting alone shows nothing; the popup appears with Open.
  EXPECT_FALSE(popup->Owner().IsActive());
  popup->Model().keys.Set(7);
  popup->Open();
  EXPECT_EQ(view.shownKeys, 7);
  EXPECT_TRUE(IsGateHeld());
  EXPECT_EQ(History(), Names({"Map", "LevelPopup"}));
  popup->Model().keys.Set(8);
  EXPECT_EQ(view.shownKeys, 8);
  popup->Open();  // Opening what is open binds nothing more.
  RunFor(0.6);
  EXPECT_TRUE(view.IsOpen);
  // The second Open found the popup already open and did not bind again.
  EXPECT_EQ(view.bindings, 1);

  // The tap runs CloseAction. The history changes straight away, but the popup and the gate last
  // until the next step.
  Play("tap Done");
  EXPECT_EQ(History(), Names({"Map"}));
  EXPECT_TRUE(popup->Owner().IsActive() && IsGateHeld());
  Step();
  EXPECT_FALSE(popup->Owner().IsActive() || IsGateHeld());

  // The same popup comes back, from its closed look, and its handlers are not registered again.
  EXPECT_EQ(Registry().MountSingle<KeptController>(), popup);
  popup->Open();
  // The card restarts from nothing, not from the full size it had when it was hidden.
  EXPECT_EQ(popup->Owner().FindChild("Card")->scale, Vec2(0));
  EXPECT_EQ(view.bindings, 2);
  RunFor(0.6);
  Play("tap Done\nwait 0.1");
  EXPECT_FALSE(popup->Owner().IsActive());
}

TEST_F(GamePopupControllerTest, PopupsAreUnmountedOnceTheirClosingHasPlayedOrAtOnce) {
  const auto ticket = Registry().Mount<TicketController>();
  ticket->Open();
  RunFor(0.6);
  ticket->Close();
  // The closing takes 0.5 seconds: at 0.4 the ticket is still mounted, and after 0.2 more it is
  // gone.
  RunFor(0.4);
  EXPECT_TRUE(Registry().FindFirst<TicketController>());
  const auto second = Registry().Mount<TicketController>();
  EXPECT_NE(second, ticket);
  RunFor(0.2);
  EXPECT_FALSE(ticket);
  EXPECT_EQ(Registry().FindAll<TicketController>(), std::vector{second});

  const auto dialog = Registry().Mount<DialogController>();
  dialog->Open();
  // This dialog does not take the gate itself, so it is held by hand to show that closing releases
  // it.
  StartedGameManager().SetIsPopupActive(true);
  dialog->Close();
  // The registry forgets the dialog at once, while its object is destroyed with the next step.
  EXPECT_FALSE(Registry().FindFirst<DialogController>() || IsGateHeld());
  Step();
  EXPECT_FALSE(dialog);

  // Closed twice while it shrinks, it is still unmounted once.
  const auto confirmation = Registry().Mount<ConfirmationController>();
  confirmation->Open();
  EXPECT_EQ(History(), Names({"Map", "LeaveGame"}));
  RunFor(0.6);
  confirmation->Close();
  confirmation->Close();
  EXPECT_EQ(History(), Names({"Map"}));
  RunFor(0.4);
  // The screen has left the history already, but the view has not yet reported itself closed.
  EXPECT_TRUE(Registry().FindFirst<ConfirmationController>());
  RunFor(0.2);
  EXPECT_FALSE(confirmation);
}

TEST_F(GamePopupControllerTest, TheBackKeyClosesOnlyThePopupWhoseScreenIsOnTop) {
  const auto popup = Registry().MountSingle<KeptController>();
  const auto confirmation = Registry().Mount<ConfirmationController>();
  popup->Open();
  Play("back\nwait 0.1");
  EXPECT_FALSE(popup->Owner().IsActive());
  EXPECT_EQ(History(), Names({"Map"}));

  // A level has started over the popup; its close then leaves the level's entry alone.
  popup->Open();
  UIManager::Instance()->History.PushUI("Gameplay");
  // Gameplay is now the active screen, so the key is not for the popup beneath, nor is it when the
  // SDK's name is active.
  Play("back\nwait 0.1");
  GlobalEventsManager::SetActiveUI("PrivacyPolicyView");
  Play("back\nwait 0.1");
  EXPECT_TRUE(popup->Owner().IsActive());
  // The popup asks to remove its own name, which is refused because Gameplay is on top.
  popup->Close();
  Step(2);
  EXPECT_EQ(History(), Names({"Map", "Gameplay"}));

  // A hidden popup no longer listens; the confirmation, mounted but never opened, does not either.
  for (const char* screen : {"LevelPopup", "LeaveGame"}) {
    // The name is pushed by hand, without opening the popup. It slides out the previous entry
    // above the root, so its still being there after the key shows that no controller answered.
    UIManager::Instance()->History.PushUI(screen);
    Play("back\nwait 0.1");
    EXPECT_EQ(History(), Names({"Map", screen}));
  }
  // The key has not unmounted it either.
  EXPECT_TRUE(confirmation);
}

}  // namespace
}  // namespace quorbit
