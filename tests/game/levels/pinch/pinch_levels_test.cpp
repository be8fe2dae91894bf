/*
 * Checks the levels solved by scaling a shield past a mark of 1.5, either outwards or inwards.
 * Some tests pinch with simulated fingers and others build the shield at a given scale and let a
 * frame pass. Solving plays Ending, which turns by 10 and calls Level.NextStep, so a win is
 * counted only if that transition has really played.
 */
#include "game/levels/pinch/pinch_levels.h"

#include "engine/input/finger_listener.h"
#include "tests/game/levels/level_in_play.h"

namespace quorbit {
namespace {

class PinchLevelTest : public LevelInPlayTest {
 protected:
  // A shield of that scale, pinched by two fingers, whose ending turns it by 10 and counts the level's one step.
  SceneObject& ShowShield(const std::string& script, float scale, const std::string& zoomOut = {}) {
    // An empty zoomOut leaves the key out of the scene altogether, so that the script's own
    // default is what gets tested.
    return Show("Level:\n  anchor: fill\n  " + script + ": {shield: Shield, finalTransitions: Ending" +
                (zoomOut.empty() ? "" : ", zoomOut: " + zoomOut) + "}\n  children:\n    Shield: {size: 300, scale: " +
                std::to_string(scale) + R"(, Panel: {}, PinchScale: {}}
    Ending: {plays: [{turn: Ending, by: 10, in: 0}, {call: Level.NextStep}]})");
  }
  static float Scale() { return Named("Shield").scale.x; }
  // Hides the inherited Turn, which takes a name; in these tests only Ending's rotation matters.
  static float Turn() { return Named("Ending").rotation; }
};

TEST_F(PinchLevelTest, AShieldPinchedOutPastOneAndAHalfWinsOnceAndCanBePinchedNoMore) {
  Show(R"(
Level:
  anchor: fill
  Level3124CellManager: {shield: Shield, finalTransitions: Ending}
  children:
    Shield: {size: 300, Panel: {}, PinchScale: {}}
    Ending: {plays: [{turn: Ending, by: 10, in: 0}, {call: Level.NextStep}]}
)");
  Play("pinch Shield 1.3\nwait 0.2");
  EXPECT_NEAR(Scale(), 1.3f, 0.05f);
  EXPECT_FALSE(Named("Level").Get<Level3124CellManager>().IsSolved());
  // Pinches build on each other: 1.3 times 1.5 would come to 1.95, so this one carries the scale
  // past the mark.
  Play("pinch Shield 1.5\nwait 0.2");
  const float found = Scale();
  EXPECT_GT(found, 1.5f);
  // The component itself is removed once the level is solved, which is why the later pinch leaves
  // the scale at the value found.
  EXPECT_EQ(Named("Shield").Find<PinchScale>(), nullptr);
  EXPECT_FLOAT_EQ(Turn(), 10);
  EXPECT_EQ(successes, 1);
  Play("pinch Shield 0.5\nwait 0.2");
  EXPECT_FLOAT_EQ(Scale(), found);
  EXPECT_FLOAT_EQ(Turn(), 10) << "the ending plays once";
  EXPECT_EQ(successes, 1);
}

TEST_F(PinchLevelTest, WithoutZoomOutOnlyShrinkingBelowTheMarkSolves) {
  ShowShield("Level3208CellManager", 2, "false");
  Play("pinch Shield 1.2\nwait 0.2");
  EXPECT_GT(Scale(), 2);
  EXPECT_EQ(successes, 0) << "enlarged";
  // From about 2.4 this comes down to roughly 1.44, just below the mark. The scale passed 1.5 on
  // the larger side all along without solving anything.
  Play("pinch Shield 0.6\nwait 0.2");
  EXPECT_LT(Scale(), 1.5f);
  EXPECT_EQ(Named("Shield").Find<PinchScale>(), nullptr);
  EXPECT_FLOAT_EQ(Turn(), 10);
  EXPECT_EQ(successes, 1);
}

TEST_F(PinchLevelTest, EachLevelFollowsItsRuleForTheSameScale) {
  struct Case {
    const char* script;
    const char* zoomOut;
    float scale;
    bool solved;
  };
  const Case cases[] = {
      {"Level3159CellManager", "", 1.6f, true},      {"Level3159CellManager", "", 1.4f, false},
      {"Level3209CellManager", "true", 1.6f, true},  {"Level3209CellManager", "true", 1.4f, false},
      {"Level3228CellManager", "false", 1.4f, true}, {"Level3244CellManager", "false", 1.6f, false},
      {"Level3244CellManager", "true", 1.5f, false},  // the mark itself is not past it
      {"Level3244CellManager", "", 1.6f, false},      // shrinking unless told otherwise
  };
  // No fingers are involved: the scale comes from the scene and one frame decides, so the rule
  // looks at the shield's size and not at the gesture.
  for (const Case& c : cases) {
    SceneObject& canvas = ShowShield(c.script, c.scale, c.zoomOut);
    Step();
    EXPECT_EQ(Named("Level").Get<PinchCellManager>().IsSolved(), c.solved) << c.script << " at " << c.scale;
    EXPECT_FLOAT_EQ(Turn(), c.solved ? 10 : 0) << c.script;
    // The next case shows objects with the same names, so the old scene has to go first.
    canvas.Destroy();
    Step();
  }
}

}  // namespace
}  // namespace quorbit
