/*
 * Checks the listeners that turn contacts, shakes, phone turns, swipes and button presses into
 * steps of the level or into effects. Scenes are built with Show and acted on with Play; what the
 * level script hears is kept as text by RecordingCellManager and read through Reports. Effects are
 * mostly turns by a fixed angle that take no time, so the final rotation tells how often an effect
 * played. Where a test is about winning, it looks at the game manager's state instead.
 */
#include "engine/core/format.h"
#include "engine/core/text_utilities.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "game/flow/cells/collision_listeners.h"
#include "game/flow/cells/gesture_listeners.h"
#include "game/flow/cells/motion_listeners.h"
#include "game/flow/game_manager.h"
#include "tests/support/driver_test.h"
#include "tests/support/game_flow.h"

namespace quorbit {
namespace {

// Writes down what reaches it: "step", or the names of a pair.
class RecordingCellManager : public BaseCellManager {
 public:
  static void Describe(Type<RecordingCellManager>& type) { type.Base<BaseCellManager>(); }

  void NextStep() override {
    reports.push_back("step");
    // The base still gets the step, so recording does not stop the level from counting towards its
    // questionStepSize.
    BaseCellManager::NextStep();
  }
  // Joins the names in the order given, so "Cup+Mug" and "Mug+Cup" tell which side reported. The
  // handles are followed without a check and must be live here.
  void NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) override {
    std::string pair;
    for (const Handle<SceneObject>& object : objects) pair += (pair.empty() ? "" : "+") + object->name;
    reports.push_back(pair);
  }

  std::vector<std::string> reports;
};

class InputListenersTest : public DriverTest {
 protected:
  InputListenersTest() { The<TypeRegistry>().Add<RecordingCellManager>(); }

  std::vector<std::string>& Reports() { return Named("Level").Get<RecordingCellManager>().reports; }
};

// CUP and MUG in capitals mark where a case puts its listener settings; the names Cup and Mug
// differ in case and are left alone. An empty setting leaves {}, a listener with its defaults.
constexpr std::string_view kDragStage = R"(
Level:
  size: 1200
  RecordingCellManager: {questionStepSize: 5}
  children:
    Plate: {tag: Target, at: [400, 0], size: 200, Panel: {}, BoxCollider: {}}
    Cup: {use: draggable, tag: Player, at: [-400, 300], size: 160, Panel: {}, BoxCollider: {}, Rigidbody: {}, CollisionEnterListener: {CUP}, CollisionExitListener: {}}
    Mug: {use: draggable, tag: Player, at: [-400, -300], size: 160, Panel: {}, BoxCollider: {}, Rigidbody: {}, CollisionEnterListener: {MUG}}
)";

TEST_F(InputListenersTest, ContactsReachTheLevelScriptAsTheListenersAreSetUp) {
  struct Case {
    const char* cup;
    const char* mug;
    std::vector<std::string> expected;
  };
  // In the second case the cup reports its target as a pair on entering and again on leaving, and
  // the mug keeps quiet about the cup. In the third the cup's enter listener is off, so just its
  // exit listener speaks.
  const Case cases[] = {
      // A player on a target is a plain step; leaving it is a pair.
      {"", "", {"step", "Cup+Plate", "Cup+Mug", "Mug+Cup"}},
      {"interactWithTarget: true", "interactWithinPlayers: false", {"Cup+Plate", "Cup+Plate", "Cup+Mug"}},
      {"enabled: false", "interactWithinPlayers: false", {"Cup+Plate"}},
  };
  for (const Case& test : cases) {
    SceneObject& canvas = Show(ReplaceAll(ReplaceAll(std::string(kDragStage), "CUP", test.cup), "MUG", test.mug));
    Play("drag Cup to Plate\ndrag Cup to Mug");
    EXPECT_EQ(Reports(), test.expected) << test.cup << " / " << test.mug;
    // The next case builds objects with the same names, so this stage is removed first and Named
    // cannot find a stale one.
    canvas.Destroy();
    Step();
  }
}

TEST_F(InputListenersTest, DraggingTheRightThingsHomeWinsTheLevel) {
  Show(R"(
Level:
  size: 1200
  BaseCellManager: {questionStepSize: 2}
  children:
    Cup: {use: draggable, tag: Player, at: [-400, 300], size: 160, Panel: {}, BoxCollider: {}, Rigidbody: {}, CollisionEnterListener: {}}
    Mug: {use: draggable, tag: Player, at: [-400, -300], size: 160, Panel: {}, BoxCollider: {}, Rigidbody: {}, CollisionEnterListener: {}}
    Plate: {tag: Target, at: [400, 0], size: 200, Panel: {}, BoxCollider: {}}
)");
  Play("drag Cup to Plate");
  // One of the two steps is done, which is not yet a win.
  EXPECT_EQ(StartedGameManager().State(), GameState::Idle);
  Play("drag Mug to Plate");
  EXPECT_EQ(StartedGameManager().State(), GameState::Success);
}

TEST_F(InputListenersTest, ShakesCountUpToTheirNumberAndNotTooCloseTogether) {
  Show("Level: {RecordingCellManager: {questionStepSize: 9}, ShakeListener: {shakeCount: 3}}");
  RunFor(0.5);
  // A jolt is one strong reading followed by plain gravity, with a step after each so that both
  // are seen as separate frames.
  const auto jolt = [&] {
    The<Input>().Post(AccelerationEvent{MotionSensors::kShake});
    Step();
    The<Input>().Post(AccelerationEvent{GravityIn(DeviceOrientation::Portrait)});
    Step();
  };
  for (int i = 0; i < 3; ++i) jolt();  // Within a few hundredths of a second: one shake.
  EXPECT_EQ(Reports().size(), 1u);
  // These jolts are far enough apart to count singly. The first two bring the total from 1 to the
  // shakeCount of 3, and the last two are no longer reported.
  for (int i = 0; i < 4; ++i) {
    RunFor(0.3);
    jolt();
  }
  EXPECT_EQ(Reports().size(), 3u);
  Play("shake");
}

TEST_F(InputListenersTest, TurningThePhoneReportsOnceAndPlaysTheEffect) {
  Show(R"(
Level:
  RecordingCellManager: {questionStepSize: 9}
  children:
    Tilted: {OrientationListener: {targetOrientation: LandscapeLeft, isCallBaseNextStep: true, effectedObjects: Lamp}}
    Lamp: {plays: {turn: Lamp, by: 90, in: 0}}
)");
  Play("tilt upright\nwait 0.5");
  EXPECT_TRUE(Reports().empty());
  // The second turn to the left is ignored: there is still one step, and the lamp is at 90 and not
  // 180.
  Play("tilt left\nwait 0.5\ntilt upright\nwait 0.5\ntilt left\nwait 0.5");
  EXPECT_THAT(Reports(), ElementsAre("step"));
  EXPECT_FLOAT_EQ(Named("Lamp").rotation, 90);
}

TEST_F(InputListenersTest, ARepeatingTurnPlaysEachTimeThePhoneComesBackButHoldingItPlaysOnce) {
  Show(R"(
Level:
  RecordingCellManager: {questionStepSize: 9}
  children:
    Tilted: {OrientationListener: {targetOrientation: LandscapeLeft, repeats: true, effectedObjects: Lamp}}
    Lamp: {plays: {turn: Lamp, by: 90, in: 0}}
)");
  // The phone comes to the left three times, with another position between, so the lamp turns 3 *
  // 90 = 270. Holding it there for a whole second at first adds nothing.
  Play("tilt left\nwait 1\ntilt upright\nwait 0.5\ntilt left\nwait 0.5\ntilt right\nwait 0.5\ntilt left\nwait 0.5");
  EXPECT_FLOAT_EQ(Named("Lamp").rotation, 270);
  EXPECT_TRUE(Reports().empty());
}

TEST_F(InputListenersTest, AShakeThatCountsNoStepStillPlaysItsEffectEachTime) {
  Show(R"(
Level:
  RecordingCellManager: {questionStepSize: 1}
  ShakeListener: {shakeCount: -1, countsSteps: false, effectedObjects: Lamp}
  children:
    Lamp: {plays: {turn: Lamp, by: 90, in: 0}}
)");
  // A single counted step would win this level, so the Idle state below confirms that neither
  // shake was counted, while both played: 2 * 90 = 180.
  Play("wait 0.5\nshake\nwait 0.5\nshake\nwait 0.5");
  EXPECT_FLOAT_EQ(Named("Lamp").rotation, 180);
  EXPECT_TRUE(Reports().empty());
  EXPECT_EQ(StartedGameManager().State(), GameState::Idle);
}

TEST_F(InputListenersTest, ASwipeIsToldByCompassAndByEveryAreaItBeganIn) {
  // Positive y is north. An exact diagonal goes to one of its two neighbours: up-right and up-left
  // give N, down-right gives E and down-left gives S. No movement gives U.
  const std::pair<Vec2, char> ways[] = {{{0, 5}, 'N'},  {{0, -5}, 'S'},  {{-5, 0}, 'W'}, {{5, 0}, 'E'}, {{5, 5}, 'N'},
                                        {{5, -5}, 'E'}, {{-5, -5}, 'S'}, {{-5, 5}, 'N'}, {{0, 0}, 'U'}};
  for (const auto& [way, letter] : ways) EXPECT_EQ(GetSwipeDirection(way), letter) << way.x << " " << way.y;

  Show(R"(
Swipes:
  size: 1200
  Panel: {}
  SwipeListener: {SwipeAreas: [Left, Wide, Right]}
  children:
    Left: {at: [-300, 0], size: 400, TouchArea: {}}
    Wide: {size: [1200, 400]}
    Right: {at: [300, 0], size: 400}
    Outside: {at: [0, 500], size: 200, TouchArea: {}}
)");
  // The listener changes a setting shared by all finger input, so it has to put the old value back
  // when it goes, as checked at the end.
  EXPECT_FLOAT_EQ(The<Fingers>().tapThreshold, 1);
  std::vector<std::string> heard;
  Named("Swipes").Get<SwipeListener>().OnFingerSwipeEvent.Subscribe(
      [&](const std::string& direction, int area) { heard.push_back(Format("{0}{1}", direction, area)); });
  // The area number is the place in SwipeAreas. Left's centre at x -300 lies in Left (-500 to
  // -100) and in Wide (-600 to 600) but not in Right (100 to 500), hence 0 and 1. Outside begins
  // at y 400, above Wide's edge at 200, and is heard by no area.
  Play("swipe Left down");
  Play("swipe Outside up");
  EXPECT_THAT(heard, ElementsAre("S0", "S1"));
  Named("Swipes").Destroy();
  Step();
  EXPECT_FLOAT_EQ(The<Fingers>().tapThreshold, 0.35f);
}

TEST_F(InputListenersTest, AMenuButtonPlaysOnlyForAPressAndReleaseCloseTogether) {
  Show(R"(
Button:
  size: 300
  Panel: {}
  BoxCollider: {}
  Rigidbody: {}
  MenuButtonClickListener: {clickTranstions: Spin}
  transitions:
    Spin: {turn: Button, by: 10, in: 0}
Elsewhere: {at: [0, -600], size: 300, Panel: {}}
)");
  Play("tap Button");
  EXPECT_FLOAT_EQ(Named("Button").rotation, 10);
  // A move of 20 is small beside the 300-wide button, yet it is enough to spoil the click. A tap
  // on another object does not count either.
  Play("press Button\nmove by 20 0\nrelease\ntap Elsewhere");
  Step();
  EXPECT_FLOAT_EQ(Named("Button").rotation, 10);
}

}  // namespace
}  // namespace quorbit
