/*
 * Checks the levels in which an answer is picked from options, together with the props that reveal
 * their proof: a drier, bottles, a mirror, and a magnifier with a lock of hair. Props are dragged,
 * moved by setting their position, or told directly that a drag began or ended, and they pass
 * their result to the level's script. The script then decides whether an answer asks for the
 * proof, fails or wins. Objects moved by hand need frames afterwards, since contacts and distances
 * are looked at as the game runs.
 */
#include "game/levels/options/option_levels.h"

#include "engine/ui/button.h"
#include "game/levels/drag_upper.h"
#include "game/levels/props/prop_levels.h"
#include "tests/game/levels/level_in_play.h"
#include "tests/support/game_flow.h"

namespace quorbit {
namespace {

// Every transition in these scenes turns its own object, so that a turn tells which played and how often.
class OptionLevelTest : public LevelInPlayTest {};

TEST_F(OptionLevelTest, OnceTheRightAnswerIsTakenNoAnswerDoesAnything) {
  struct Case {
    std::string_view script;
    std::string_view proof;  // The call that reveals the proof, with its argument.
    // A negative value means that the handler is called without an argument.
    int argument;
    int right;
    std::string_view things = "";  // Where the proof is looked for.
  };
  // Level3097CellManager has no proof call, so its answers count from the start. For the others
  // the right answer given too early only turns Prompt.
  for (const Case& test :
       {Case{"Level3046CellManager", "OnProofFound", -1, 1}, Case{"Level3068CellManager", "OnProofFound", 0, 0},
        Case{"Level3077CellManager", "ProcessItem", 2, 2, "hiddenImages"},
        Case{"Level3080CellManager", "OnProofFound", 2, 2}, Case{"Level3097CellManager", "", 0, 2},
        Case{"Level3070CellManager", "OnHiddenObjectClick", 2, 2, "hiddenObjects"}}) {
    SceneObject& canvas =
        Show(Format(R"(
Level:
  anchor: fill
  {0}: {{showYourProofText: Prompt{1}}}
  children:
    Prompt: {{plays: {{turn: Prompt, by: 10, in: 0}}}}
    I0: {{}}
    I1: {{}}
    I2: {{}}
)",
                    test.script, test.things.empty() ? std::string() : Format(", {0}: [I0, I1, I2]", test.things)));
    // Fetched through the shared base type, so one body serves all the scripts.
    auto& level = Named("Level").Get<OptionCellManager>();
    if (!test.proof.empty()) {
      level.OnOptionSelected(test.right);
      Step();
      EXPECT_FLOAT_EQ(Turn("Prompt"), 10) << test.script << ": the proof first";
      CallHandler(level, test.proof, test.argument < 0 ? std::vector<Value>{} : std::vector<Value>{test.argument});
    }
    // The neighbour of the right option is always a wrong one. It is tried before the win, where
    // it must fail, and again after it, where it must not.
    level.OnOptionSelected(test.right + 1);
    EXPECT_TRUE(Failed()) << test.script;
    level.OnOptionSelected(test.right);
    level.OnOptionSelected(test.right + 1);
    level.OnOptionSelected(test.right);
    // Leaves time for a late failure or a second win to show itself.
    RunFor(0.6);
    EXPECT_FALSE(Failed()) << test.script;
    EXPECT_EQ(successes, 1) << test.script;
    // The next scene uses the same object names, so this one must be gone before Named looks them
    // up. The win count and the game state outlive the scene and are put back by hand.
    canvas.Destroy();
    Step();
    successes = 0;
    StartedGameManager().SetState(GameState::Playing);
  }
}

TEST_F(OptionLevelTest, TheDrierAndTheRightAnswerEndTheLevelOnce) {
  Show(R"(
Level:
  size: 1400
  Level3097CellManager: {effects: [Steam]}
  children:
    Steam: {plays: [[{turn: Steam, by: 10, in: 0}], [{turn: Steam, by: 100, in: 0}]]}
    Hair: {at: [0, 400], size: 200, BoxCollider: {}}
    Drier: {use: draggable, size: 100, Panel: {}, Rigidbody: {}, BoxCollider: {}, Level3097Drier: {cellManager: Level}}
)");
  Play("drag Drier to Hair");
  // The two transitions turn by 10 and by 100, so 110 can only mean that both played, once each.
  EXPECT_FLOAT_EQ(Turn("Steam"), 110) << "every transition of every effect";
  EXPECT_FALSE(Named("Drier").Get<Draggable>().IsInteractable());
  auto& level = Named("Level").Get<Level3097CellManager>();
  // The level is already decided: neither a direct call nor carrying the drier away and back may
  // add a turn or a win.
  level.OnCorrectOptionSelected();
  Touch("Drier", "Steam");
  Touch("Drier", "Hair");
  RunFor(0.6);
  EXPECT_FLOAT_EQ(Turn("Steam"), 110);
  EXPECT_EQ(successes, 1);
}

TEST_F(OptionLevelTest, OnlyTheRightBottleMovedFarEnoughAsideRevealsTheProof) {
  Show(R"(
Level:
  anchor: fill
  Level3068CellManager: {correctSelection: 1}
  children:
    Shelf:
      children:
        Left: {at: [-200, 0], Level3068Bottle: {cellManager: Level, bottleIndex: 0, transition: Left}, plays: {turn: Left, by: 10, in: 0}}
        Right: {at: [200, 0], Level3068Bottle: {cellManager: Level, bottleIndex: 1, transition: Right}, plays: {turn: Right, by: 10, in: 0}}
)");
  auto& level = Named("Level").Get<Level3068CellManager>();
  auto& left = Named("Left").Get<Level3068Bottle>();
  auto& right = Named("Right").Get<Level3068Bottle>();
  // The left bottle is moved by 300, much further than needed, but its index 0 is not the
  // correctSelection of 1.
  left.OnDragBegin();
  Named("Left").position = {-200, 300};
  left.OnDragEnd();
  right.OnDragBegin();
  // Beginning a drag moves a bottle to the end of its siblings. The left one's drag had pushed
  // this one down to index 0, and its own brings it back to 1.
  EXPECT_EQ(Named("Right").SiblingIndex(), 1) << "drawn above the others";
  Named("Right").position = {200, 90};
  right.OnDragEnd();
  EXPECT_FALSE(level.IsProofRevealed());
  // The distance is taken from where the bottle stood at first, not from its last release: this
  // move adds only 20 to the earlier 90, yet 110 is far enough.
  Named("Right").position = {200, 110};
  right.OnDragEnd();
  Step();
  EXPECT_TRUE(level.IsProofRevealed());
  EXPECT_FLOAT_EQ(Turn("Right"), 20) << "on every release";
  EXPECT_FLOAT_EQ(Turn("Left"), 10);
}

TEST_F(OptionLevelTest, AMirrorWithShortListsShowsWhatItHasAndTheRightPlaceRevealsTheProof) {
  Show(R"(
Level:
  size: 1400
  Level3080CellManager: {correctSelection: 2}
  children:
    R0: {at: [-400, 300], size: 200, BoxCollider: {}}
    R1: {at: [0, 300], size: 200, BoxCollider: {}}
    R2: {at: [400, 300], size: 200, BoxCollider: {}}
    Off: {at: [0, -600]}
    P0: {plays: [[{turn: P0, to: 10, in: 0}], [{turn: P0, to: 0, in: 0}]]}
    P1: {plays: [[{turn: P1, to: 10, in: 0}], [{turn: P1, to: 0, in: 0}]]}
    Mirror:
      at: [0, -600]
      size: 80
      Level3080Mirror: {cellManager: Level, hiddenImages: [P0, P1], colliders: [R0, R1, R2]}
      Rigidbody: {}
      BoxCollider: {}
      plays: [[{turn: Mirror, by: 1, in: 0}], [{turn: Mirror, by: 10, in: 0}]]
)");
  auto& level = Named("Level").Get<Level3080CellManager>();
  Touch("Mirror", "R1");
  EXPECT_FLOAT_EQ(Turn("P1"), 10);
  // The place's index picks the mirror's own transition as well: place 1 plays the second one, by
  // 10, where the first would have turned it by 1.
  EXPECT_FLOAT_EQ(Turn("Mirror"), 10);
  Touch("Mirror", "Off");
  // Leaving a place plays the picture's second transition, which turns it back to 0.
  EXPECT_FLOAT_EQ(Turn("P1"), 0);
  Touch("Mirror", "R2");
  EXPECT_FLOAT_EQ(Turn("Mirror"), 10) << "no picture and no transition of its own for the third place";
  // The place is still recorded although both lists are too short for it, and index 2 matches
  // correctSelection, so the proof does not depend on a picture.
  EXPECT_EQ(Named("Mirror").Get<Level3080Mirror>().ActiveColliderIndex(), 2);
  EXPECT_TRUE(level.IsProofRevealed());
}

// The order of the magnifier's colliders matters: S1 has index 1 and S3 has index 3, the fourth
// place. Done and Hair fill the slots between them. The button's tap is wired to Level.Success, so
// unlocking it and winning remain two separate steps.
constexpr std::string_view kTeacher = R"(
Level:
  size: 1400
  Level3066CellManager: {magnifier: Lens, hair: Hair, finalButton: Done}
  children:
    Done: {size: 100, Button: {onTap: Level.Success}}
    S1: {at: [0, 300], size: 100, BoxCollider: {}}
    S3: {at: [400, 300], size: 100, BoxCollider: {}}
    Hair: {at: [-400, 0], size: 100, Panel: {}, DragUpper: {}, Level3066TeacherHair: {cellManager: Level}, plays: {turn: Hair, by: 10, in: 0}}
    Lens:
      at: [0, -600]
      size: 80
      Panel: {}
      DragUpper: {}
      Level3066Magnifier: {cellManager: Level, hiddenImages: [], colliders: [Done, S1, Hair, S3]}
      Rigidbody: {}
      BoxCollider: {}
      plays: {turn: Lens, by: 10, in: 0}
)";

TEST_F(OptionLevelTest, TheHairPulledAwayUnlocksTheButtonOnceAndTheButtonWins) {
  Show(kTeacher);
  auto& level = Named("Level").Get<Level3066CellManager>();
  EXPECT_FALSE(Named("Done").Get<Button>().IsInteractable());
  Named("Hair").position = {-400, 100};
  Step(2);
  EXPECT_FALSE(level.IsFinalized()) << "100 is not far enough";
  // The hair started at y 0, so it is now 120 away; the limit lies between 100 and 120.
  Named("Hair").position = {-400, 120};
  Step(2);
  EXPECT_TRUE(level.IsFinalized());
  EXPECT_TRUE(Named("Done").Get<Button>().IsInteractable());
  EXPECT_FALSE(Named("Hair").Get<DragUpper>().IsInteractable());
  // The two props are stopped differently: the hair only stops being interactable, while the lens
  // has its DragUpper disabled.
  EXPECT_FALSE(Named("Lens").Get<DragUpper>().IsEnabled());
  EXPECT_FLOAT_EQ(Turn("Lens"), 10);
  // The level is already finalized, so a repeated call plays no second ending, and it never wins
  // by itself.
  level.PreSuccess();
  Step();
  EXPECT_FLOAT_EQ(Turn("Hair"), 10) << "once";
  EXPECT_EQ(successes, 0);
  level.Success();
  EXPECT_EQ(successes, 1);
}

TEST_F(OptionLevelTest, TheMagnifierUnlocksTheButtonOnlyInTheFourthPlace) {
  Show(kTeacher);
  auto& level = Named("Level").Get<Level3066CellManager>();
  Touch("Lens", "S1");
  EXPECT_FALSE(level.IsFinalized());
  // The hair has not been moved in this test, so the lens alone unlocks the button.
  Touch("Lens", "S3");
  EXPECT_TRUE(level.IsFinalized());
  EXPECT_TRUE(Named("Done").Get<Button>().IsInteractable());
}

}  // namespace
}  // namespace quorbit
