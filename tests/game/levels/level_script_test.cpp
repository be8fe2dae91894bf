/*
 * Checks the cell manager scripts by calling them directly on spawned scenes, without any pointer
 * input. A test reads its script from the spawned object, drives steps, choices or drops, and then
 * looks at the game state, a turned object or a counter. Transitions are seen after frames have
 * been stepped, while the state is read straight after the call.
 */
#include "game/levels/level_script.h"

#include "game/flow/game_manager.h"
#include "tests/support/game_flow.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

// A drag body that counts every drop it is given.
class DropCountingCellManager : public DragToTargetCellManager {
 public:
  static void Describe(Type<DropCountingCellManager>& type) { type.Base<DragToTargetCellManager>(); }
  int drops = 0;

 protected:
  // The count has to go on through NextStep, because this body replaces the inherited one: with a
  // step size of 2, the second accepted drop wins.
  void OnDrop(SceneObject&, SceneObject&) override {
    ++drops;
    NextStep();
  }
};

class LevelScriptTest : public RuntimeTest {
 protected:
  // The type must be registered before Spawn reads a scene that names it.
  LevelScriptTest() { The<TypeRegistry>().Add<DropCountingCellManager>(); }
  static GameState State() { return StartedGameManager().State(); }
};

TEST_F(LevelScriptTest, TheProofComesBeforeTheChoiceAndAWrongChoiceLocksNothing) {
  SceneObject& level = Spawn(R"(
ProofCellManager: {questionStepSize: 2, showProofTransition: Hint}
children:
  Hint: {plays: {turn: Hint, by: 10, in: 0}}
)");
  Step();
  ProofCellManager& script = level.Get<ProofCellManager>();
  script.IncreaseSteps();
  script.Choose(1);
  Step();
  EXPECT_FLOAT_EQ(level.FindChild("Hint")->rotation, 10);
  EXPECT_EQ(State(), GameState::Idle);

  script.IncreaseSteps();
  EXPECT_TRUE(script.AreStepsDone());
  // Counting starts while the state is still Idle, so the one change expected is Idle to Success,
  // and the second right choice adds none.
  int changes = 0;
  GameManager::GameStateChanged().Subscribe([&](GameState, GameState) { ++changes; });
  script.Choose(2);
  EXPECT_EQ(State(), GameState::Idle);
  script.Choose(1);
  EXPECT_EQ(State(), GameState::Success);
  script.Choose(1);
  EXPECT_EQ(changes, 1);
}

TEST_F(LevelScriptTest, AWinPlaysTheSceneAnswerOnceAndNothingBefore) {
  SceneObject& level = Spawn(R"(
BaseCellManager: {questionStepSize: 2}
children:
  Cheer:
    PlayOnWin: {}
    plays: {turn: Cheer, by: 10, in: 0}
    children:
      Hop: {plays: {turn: Hop, by: 5, in: 0}}
)");
  StartedGameManager().SetState(GameState::Playing);
  BaseCellManager& script = level.Get<BaseCellManager>();
  script.NextStep();
  Step(2);
  EXPECT_FLOAT_EQ(level.FindChild("Cheer")->rotation, 0) << "a step short of the win plays nothing";
  script.NextStep();
  Step(2);
  EXPECT_FLOAT_EQ(level.FindChild("Cheer")->rotation, 10);
  EXPECT_FLOAT_EQ(level.FindChild("Cheer/Hop")->rotation, 5) << "what is below it plays too";
  // The turn is relative, so a replay would read 20 here.
  Step(5);
  EXPECT_FLOAT_EQ(level.FindChild("Cheer")->rotation, 10) << "and only once";
}

TEST_F(LevelScriptTest, AProofThatSettlesIsDoneOnlyOnceItsTimeIsUp) {
  SceneObject& level = Spawn("ProofCellManager: {proofSettleTime: 1}");
  ProofCellManager& script = level.Get<ProofCellManager>();
  script.IncreaseSteps();
  EXPECT_FALSE(script.AreStepsDone());
  RunFor(1.1);
  EXPECT_TRUE(script.AreStepsDone());
}

TEST_F(LevelScriptTest, TheDragBodyIgnoresWhatIsNotAFreshDropOnATarget) {
  SceneObject& level = Spawn(R"(
DropCountingCellManager: {questionStepSize: 2, tagTest: true}
children:
  Cup: {tag: Player}
  Mug: {tag: Player}
  Plate: {tag: Target}
)");
  auto& script = level.Get<DropCountingCellManager>();
  const Handle<SceneObject> cup = level.FindChild("Cup"), mug = level.FindChild("Mug"),
                            plate = level.FindChild("Plate");
  // Refused in turn: a pair whose second object is no target, a single object, and three objects
  // although a target is among them.
  script.NextStepWithInteraction({cup, mug});
  script.NextStepWithInteraction({cup});
  script.NextStepWithInteraction({cup, plate, mug});
  EXPECT_EQ(script.drops, 0);
  script.NextStepWithInteraction({cup, plate});
  // The mug is still fresh although the plate has already taken the cup; this is the second drop
  // of two.
  script.NextStepWithInteraction({mug, plate});
  EXPECT_EQ(State(), GameState::Success);
  script.NextStepWithInteraction({mug, plate});
  EXPECT_EQ(script.drops, 2);
}

}  // namespace
}  // namespace quorbit
