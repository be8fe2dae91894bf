#include "game/levels/taps/tap_levels.h"

#include "tests/game/levels/level_in_play.h"

namespace quorbit {
namespace {

// Every transition in these scenes turns its own object, by 10 unless it says otherwise, so that a turn tells which
// played and how often.
class TapLevelTest : public LevelInPlayTest {};

TEST_F(TapLevelTest, ABirdIsJudgedASecondAfterItsTapAndOnlyTheRightOneWins) {
  Show(R"(
Level:
  Level3012CellManager: {birdButtons: [B0, B1, B2], birds: [Bird0, Bird1, Bird2], hiddenBirds: [H0, H1, H2]}
  children:
    B0: {Button: {}}
    B1: {Button: {}}
    B2: {Button: {}}
    Bird0: {plays: {turn: Bird0, by: 10, in: 0}}
    Bird1: {plays: {turn: Bird1, by: 10, in: 0}}
    Bird2: {plays: {turn: Bird2, by: 10, in: 0}}
    H0: {plays: [[{turn: H0, by: 10, in: 0}], [{turn: H0, by: 100, in: 0}]]}
    H1: {plays: [[{turn: H1, by: 10, in: 0}], [{turn: H1, by: 100, in: 0}]]}
    H2: {plays: [[{turn: H2, by: 10, in: 0}], [{turn: H2, by: 100, in: 0}]]}
)");
  // The scene names no right bird; that bird 2 wins comes from the script. Calling OnBirdClick
  // directly also gets past the disabled buttons, so the script's own checks are what is tested.
  auto& script = Named("Level").Get<Level3012CellManager>();
  script.OnBirdClick(0);
  // Indices beyond either end of the list must be ignored without touching a list.
  script.OnBirdClick(7) /* no such bird */;
  script.OnBirdClick(-1);
  Step();
  EXPECT_FALSE(Named("B0").Get<Button>().IsInteractable());
  EXPECT_FLOAT_EQ(Turn("Bird0"), 10);
  EXPECT_FLOAT_EQ(Turn("H0"), 10);
  RunFor(1.1);
  // 110 is the show transition's 10 plus the hide transition's 100, both played once.
  EXPECT_FLOAT_EQ(Turn("H0"), 110) << "the wrong bird's picture hides again";
  EXPECT_FALSE(Named("B0").Get<Button>().IsInteractable());
  EXPECT_EQ(successes, 0);

  script.OnBirdClick(2);
  // Both birds are clicked in the same moment, so both judgements fall due about a second later.
  // Bird 2 wins first, and bird 1's judgement then finds the level over: H1 stays at 10 instead of
  // reaching 110.
  script.OnBirdClick(1) /* under way at the win */;
  RunFor(0.9);
  EXPECT_EQ(successes, 0);
  RunFor(0.2);
  EXPECT_EQ(successes, 1);
  EXPECT_FLOAT_EQ(Turn("H1"), 10) << "judged after the win: nothing";
  script.OnBirdClick(1);
  RunFor(1.1);
  // The 10 comes from the click before the win; the click after it adds nothing.
  EXPECT_FLOAT_EQ(Turn("Bird1"), 10);
  EXPECT_EQ(successes, 1);
}

TEST_F(TapLevelTest, TheRightDoorOpensAndWinsAtTheFirstTapAndClosesAtTheSecond) {
  Show(R"(
Level:
  Level3116CellManager: {finalTransitions: [Ending]}
  children:
    Ending: {plays: {turn: Ending, by: 10, in: 0}}
    Right: {Level3116Clickable: {isCorrectClickable: true, transitionObject: RightDoor, cellManager: Level}}
    Wrong: {Level3116Clickable: {transitionObject: WrongDoor, cellManager: Level}}
    RightDoor: {plays: [[{turn: RightDoor, by: 10, in: 0}], [{turn: RightDoor, by: 100, in: 0}]]}
    WrongDoor: {plays: [[{turn: WrongDoor, by: 10, in: 0}], [{turn: WrongDoor, by: 100, in: 0}]]}
)");
  auto& wrong = Named("Wrong").Get<Level3116Clickable>();
  auto& right = Named("Right").Get<Level3116Clickable>();
  // Closing a door that was never opened plays nothing, or the turn below would include another
  // 100.
  wrong.OnClickClose() /* closed already */;
  wrong.OnClickOpen();
  Step();
  EXPECT_FLOAT_EQ(Turn("WrongDoor"), 10);
  EXPECT_EQ(successes, 0);
  right.OnClickOpen();
  Step();
  EXPECT_TRUE(right.IsOpen());
  EXPECT_FLOAT_EQ(Turn("Ending"), 10);
  EXPECT_EQ(successes, 1);
  // OnClickOpen toggles. The first of these calls closes the door and the second opens it again,
  // which gives 10 + 100 + 10 = 120.
  right.OnClickOpen();
  right.OnClickOpen();
  Step();
  EXPECT_FLOAT_EQ(Turn("RightDoor"), 120) << "closed, then open again";
  EXPECT_FLOAT_EQ(Turn("Ending"), 10) << "the ending plays once";
  EXPECT_EQ(successes, 1);
}

TEST_F(TapLevelTest, SoundPropsPlayInTheirOrderAndNeverPastTheirList) {
  struct Case {
    const char* prop;
    int sounds;
    std::vector<float> turnsAfterEachTap;  // The first sound turns by 1, the second by 10.
  };
  // The two props differ at the end of their list. With two sounds, Level236SFXControl goes 1, 11
  // and then stays silent, while Level238SFXControl starts over: 1, 11, 12, 22. An empty list must
  // be harmless for both.
  const Case cases[] = {
      {"Level236SFXControl", 2, {1, 11, 11}},     {"Level236SFXControl", 0, {0}},
      {"Level238SFXControl", 2, {1, 11, 12, 22}}, {"Level238SFXControl", 1, {1, 2, 3}},
      {"Level238SFXControl", 0, {0, 0}},
  };
  for (const Case& c : cases) {
    const std::string sounds = c.sounds == 0 ? "[]" : c.sounds == 1 ? "[S1]" : "[S1, S10]";
    SceneObject& canvas =
        Show("Prop: {" + std::string(c.prop) + ": {sounds: " + sounds +
             R"(}, children: {S1: {plays: {turn: Prop, by: 1, in: 0}}, S10: {plays: {turn: Prop, by: 10, in: 0}}}})");
    for (const float turn : c.turnsAfterEachTap) {
      // The method is called by name, so one loop can drive both script types.
      Play("call Prop TapObject");
      Step();
      EXPECT_FLOAT_EQ(Turn("Prop"), turn) << c.prop << " with " << c.sounds;
    }
    canvas.Destroy();
    Step();
  }
}

TEST_F(TapLevelTest, HelpersTakeAwayWhatIsThereAndShowTheFailure) {
  Show("Level: {Level3201CellManager: {}, Level112Helper: {}, children: {Leaf: {}}}");
  auto& helper = Named("Level").Get<Level3201CellManager>();
  const Handle<SceneObject> leaf = Named("Leaf");
  helper.DestroyObject(leaf);
  // The same object is handed over three times: while alive, when already marked for removal, and
  // through a handle that has gone empty. Only the first may do anything, and null is accepted
  // too.
  helper.DestroyObject(leaf) /* on its way out */;
  Step();
  helper.DestroyObject(leaf) /* gone */;
  helper.DestroyObject(nullptr);
  EXPECT_EQ(The<World>().FindByName("Leaf"), nullptr);
  Named("Level").Get<Level112Helper>().OnFailure();
  Step();
  EXPECT_TRUE(FailureShown());
}

TEST_F(TapLevelTest, TheTvGoesOffAtTheFirstPressAndOnAndWinsAtTheSecond) {
  Show(R"(
Level:
  Level3071CellManager: {tvCloseTransition: Off, tvOpenTransition: On, tvButtonClosedImage: Closed}
  children:
    Off: {plays: {turn: Off, by: 10, in: 0}}
    On: {plays: {turn: On, by: 10, in: 0}}
    Closed: {plays: [[{turn: Closed, by: 10, in: 0}], [{turn: Closed, by: 100, in: 0}]]}
)");
  auto& tv = Named("Level").Get<Level3071CellManager>();
  // The TV starts switched on, so the first press turns it off and shows the closed picture. The
  // second press hides that picture again, adding 100 to its 10.
  tv.OnButtonClick();
  Step();
  EXPECT_FALSE(tv.IsTvOpen());
  EXPECT_FLOAT_EQ(Turn("Off"), 10);
  EXPECT_FLOAT_EQ(Turn("Closed"), 10);
  RunFor(1);
  EXPECT_EQ(successes, 0);
  tv.OnButtonClick();
  // This third press comes in the same frame as the second. If it were still heard, Off would turn
  // to 20.
  tv.OnButtonClick();
  Step();
  EXPECT_FLOAT_EQ(Turn("On"), 10);
  EXPECT_FLOAT_EQ(Turn("Closed"), 110);
  EXPECT_FLOAT_EQ(Turn("Off"), 10) << "the button is dead once the TV is back on";
  RunFor(0.6);
  EXPECT_EQ(successes, 1);
}

constexpr std::string_view kCurtainLevel = R"(
Level:
  size: 1200
  Panel: {}
  Level3040CellManager: {swipeTransition: Open, finalTransitions: [Ending]}
  SwipeListener: {SwipeAreas: [Curtain], OnFingerSwipeEvent: Level.OnFingerSwipe}
  children:
    Open: {plays: {turn: Open, by: 10, in: 0}}
    Ending: {plays: {turn: Ending, by: 10, in: 0}}
    Curtain: {at: [0, 200], size: 600, Panel: {}}
    Door: {at: [0, -450], size: 200, BoxCollider: {}}
    Boy: {use: draggable, at: [0, 200], size: 150, Panel: {}, BoxCollider: {}, Rigidbody: {}, Level3040BoyInside: {},
          onBegin: Boy.OnDragBegin, plays: {turn: Boy, by: 10, in: 0}}
)";

TEST_F(TapLevelTest, OnlyASwipeToTheLeftOpensTheCurtainAndTheBoyCarriedOutWinsOnce) {
  Show(kCurtainLevel);
  // Three directions are tried first, so that the single turn of 10 afterwards can only come from
  // the swipe to the left.
  Play("swipe Curtain up\nswipe Curtain right\nswipe Curtain down");
  EXPECT_FLOAT_EQ(Turn("Open"), 0);
  Play("swipe Curtain left");
  EXPECT_FLOAT_EQ(Turn("Open"), 10);

  // The first drag leaves the boy short of the door and only makes him stand up. The second
  // carries him to it and ends the level.
  Play("drag Boy by 0 100");
  EXPECT_FLOAT_EQ(Turn("Boy"), 10);
  Play("drag Boy to Door");
  EXPECT_FLOAT_EQ(Turn("Boy"), 10) << "he stands up once";
  EXPECT_FLOAT_EQ(Turn("Ending"), 10);
  Play("wait 0.6");
  EXPECT_EQ(successes, 1);
  // Asking for success again must neither replay the ending nor count a second win.
  Named("Level").Get<Level3040CellManager>().Success();
  Play("swipe Curtain left\nwait 0.6");
  EXPECT_FLOAT_EQ(Turn("Ending"), 10);
  EXPECT_FLOAT_EQ(Turn("Open"), 10) << "nothing once the level is won";
}

TEST_F(TapLevelTest, BooksLetGoShortOfTheMarkGoBackAndPastItWin) {
  Show(R"(
Level:
  size: 1400
  Level3065CellManager: {books: Books}
  children:
    Books:
      use: draggable
      size: 150
      Panel: {}
      onBegin: Level.OnBookDragBegin
      onEnd: Level.OnBookDragEnd
      plays: [[{turn: Books, by: 10, in: 0}], [{turn: Books, by: 100, in: 0}]]
    Shelf: {}
)");
  // The go-back transition only turns the books here and does not move them, so they stay 80 out.
  // The second drag of 80 therefore takes them to 160, past the mark. The turn shows which
  // transition ran: 100 for going back, then 10 more for the win.
  Play("drag Books by 80 0");
  EXPECT_FLOAT_EQ(Turn("Books"), 100);
  EXPECT_EQ(successes, 0);
  Play("drag Books by 80 0\nwait 0.6");
  EXPECT_FLOAT_EQ(Turn("Books"), 110);
  EXPECT_EQ(successes, 1);
}

}  // namespace
}  // namespace quorbit
