#include "game/flow/cells/choice_cell_managers.h"

#include "engine/video/video_file.h"
#include "game/flow/game_manager.h"
#include "tests/support/game_flow.h"
#include "tests/support/level_script_test.h"

namespace quorbit {
namespace {

// Levels that judge picks and answers, with a failure effect that can be seen.
class ChoiceCellManagersTest : public LevelScriptTest<> {
 protected:
  // Whether a failure effect has shown since the last call; it then waits for the effect to go.
  bool Failed() {
    // The effect is given two frames to show. When it has, three more seconds pass so that the
    // next call cannot see the same effect; tests that time things must reckon with this.
    Step(2);
    const bool shown = FailureShown();
    if (shown) RunFor(3);
    return shown;
  }
};

TEST_F(ChoiceCellManagersTest, ButtonsInOrderGetBadgesAndAWrongTapTakesThemOff) {
  // The answer lists the buttons in the order wanted: 2, then 3, then 1. The badge put on a button
  // carries the place of the tap, so button 2, tapped first, shows 1.
  auto& script = Level<OrderedInputCellManager>(R"(
OrderedInputCellManager: {questionStepSize: 3, answer: [2, 3, 1], badge: Badge, hideText: Prompt}
children:
  Badge: {active: false, children: {Number: {Text: {}}}}
  Prompt: {}
  "1": {}
  "2": {}
  "3": {}
)");
  SceneObject& level = script.Owner();
  const auto tap = [&](const char* name) { script.SetNumberOnObject(level.FindChild(name)); };
  int wrongs = 0;
  script.onWrong.Subscribe([&] { ++wrongs; });
  tap("2");
  EXPECT_EQ(level.FindChild("2/Badge/Number")->Get<Text>().text, "1");
  EXPECT_FALSE(level.FindChild("Prompt")->IsActive());
  tap("2");
  EXPECT_EQ(script.StepSize(), 1) << "a numbered button takes no second badge";
  EXPECT_EQ(wrongs, 0);
  // Button 3 is due second, so this tap is wrong. Failed then runs for over three seconds, by
  // which time the badges, due to go after one, are off.
  tap("1");
  EXPECT_EQ(wrongs, 1) << "the scene hears of the wrong tap";
  EXPECT_TRUE(Failed());
  EXPECT_TRUE(level.FindChild("Prompt")->IsActive());
  EXPECT_FALSE(level.FindChild("2/Badge")) << "the badges go a second after the wrong tap";

  for (const char* name : {"2", "3", "1"}) tap(name);
  EXPECT_EQ(wrongs, 1);
  // The win comes about a second after the last tap: not yet at 0.9, there at 1.1.
  RunFor(0.9);
  EXPECT_EQ(successes, 0);
  RunFor(0.2);
  EXPECT_EQ(successes, 1);
}

TEST_F(ChoiceCellManagersTest, AWrongSentenceIsShownThenClearedAndPicksWaitForIt) {
  auto& script = Level<LipReadingCellManager>(R"(
LipReadingCellManager: {questionStepSize: 2, answer: [1, 0], answerText: Sentence, wordTexts: [Cake/Word, Tea/Word],
                        selectedImages: [Cake/Picked, Tea/Picked], wrongImages: [Cake/Wrong, Tea/Wrong]}
children:
  Sentence: {Text: {}}
  Cake: {children: {Word: {Text: {text: cake}}, Picked: {active: false}, Wrong: {active: false}}}
  Tea: {children: {Word: {Text: {text: tea}}, Picked: {active: false}, Wrong: {active: false}}}
)");
  SceneObject& level = script.Owner();
  // The answer wants Tea before Cake, so Cake is wrong already as the first word, without waiting
  // for a second.
  script.TryAnswer(0);
  EXPECT_EQ(level.FindChild("Sentence")->Get<Text>().text, "cake");
  RunFor(0.3);
  EXPECT_TRUE(level.FindChild("Cake/Wrong")->IsActive());
  script.TryAnswer(1);
  EXPECT_FALSE(level.FindChild("Tea/Picked")->IsActive()) << "a pick while the wrong sentence shows is ignored";
  RunFor(1.3);
  EXPECT_EQ(level.FindChild("Sentence")->Get<Text>().text, "? ? ?");
  EXPECT_FALSE(level.FindChild("Cake/Picked")->IsActive());

  script.TryAnswer(1);
  script.TryAnswer(0);
  EXPECT_EQ(level.FindChild("Sentence")->Get<Text>().text, "tea cake");
  RunFor(0.8);
  EXPECT_EQ(successes, 1);
}

TEST_F(ChoiceCellManagersTest, TheMouthTalksOnAfterTheLevelIsHiddenAndShownAgain) {
  {
    // The braces end the encoder before the player opens the file. Four pictures make a clip short
    // enough that playing on at the end of the test means it repeats.
    VideoEncoder encoder(dataFolder / "mouth.mp4", 16, 16, 10);
    Texture picture(16, 16);
    for (int number = 0; number < 4; ++number) encoder.Add(picture);
    encoder.Finish();
  }
  auto& script = Spawn("{LipReadingCellManager: {videoPlayer: Mouth}, children: {Mouth: {VideoPlayer: {}}}}")
                     .Get<LipReadingCellManager>();
  SceneObject& level = script.Owner();
  VideoPlayer& mouth = level.FindChild("Mouth")->Get<VideoPlayer>();
  mouth.file = dataFolder / "mouth.mp4";
  RunFor(0.2);
  ASSERT_TRUE(mouth.IsPlaying());

  // A frame has to pass while the level is hidden, or hiding and showing could cancel out
  // unnoticed.
  level.SetActive(false);
  Step();
  level.SetActive(true);
  RunFor(0.2);
  EXPECT_TRUE(mouth.IsPlaying()) << "the words are read from the mouth, so it must not stay still";
  RunFor(1);
  EXPECT_TRUE(mouth.IsPlaying()) << "and it says them over and over";
}

TEST_F(ChoiceCellManagersTest, ACoupleGoesIntoTheBoxesInTheRightOrderOrBackToItsPlaces) {
  auto& script = Level<MatchCoupleCellManager>(R"(
MatchCoupleCellManager: {answers: [2, 1], leftBox: Left, rightBox: Right, rectTransforms: [Sock, Shoe]}
children:
  Left: {at: [-400, 400]}
  Right: {at: [400, 400]}
  Sock: {at: [-200, -300]}
  Shoe: {at: [200, -300]}
)");
  SceneObject& level = script.Owner();
  const auto at = [&](const char* name) { return level.FindChild(name)->position; };
  // Items are numbered from 1 in the order of rectTransforms, so 1 is Sock and 2 is Shoe. The
  // first pick goes to the left box, and the answer wants Shoe there.
  script.MoveToTarget(1);
  RunFor(0.2);
  EXPECT_EQ(at("Sock"), Vec2(-400, 400));
  script.MoveToTarget(1);
  RunFor(0.2);
  EXPECT_EQ(at("Sock"), Vec2(-200, -300)) << "picked again, it goes back";
  EXPECT_FALSE(Failed());

  script.MoveToTarget(1);
  script.MoveToTarget(2);
  RunFor(0.15);
  EXPECT_TRUE(Failed()) << "the right items, in the wrong order";
  EXPECT_EQ(at("Sock"), Vec2(-200, -300));
  EXPECT_EQ(at("Shoe"), Vec2(200, -300));

  script.MoveToTarget(2);
  script.MoveToTarget(1);
  RunFor(0.8);
  EXPECT_EQ(at("Shoe"), Vec2(-400, 400));
  EXPECT_EQ(successes, 1);
}

TEST_F(ChoiceCellManagersTest, TheRightCouplePlaysItsPayoffBeforeTheWinAndAWrongOneDoesNot) {
  auto& script = Level<MatchCoupleCellManager>(R"(
MatchCoupleCellManager: {answers: [1, 2], leftBox: Left, rightBox: Right, rectTransforms: [Sock, Shoe],
                         effectedObject: Payoff, finalTranstionEndTime: 1}
children:
  Left: {at: [-400, 400]}
  Right: {at: [400, 400]}
  Sock: {at: [-200, -300]}
  Shoe: {at: [200, -300]}
  Payoff: {plays: {turn: Payoff, by: 90, in: 0}}
)");
  SceneObject& level = script.Owner();
  const auto turned = [&] { return level.FindChild("Payoff")->rotation; };
  script.MoveToTarget(2);
  script.MoveToTarget(1);
  RunFor(1);
  EXPECT_TRUE(Failed());
  EXPECT_FLOAT_EQ(turned(), 0) << "a wrong couple plays no payoff";

  script.MoveToTarget(1);
  script.MoveToTarget(2);
  // The payoff has turned by 0.8 seconds, while the end time of 1 still holds the win back; by 1.8
  // it has come.
  RunFor(0.8);
  EXPECT_FLOAT_EQ(turned(), 90);
  EXPECT_EQ(successes, 0) << "the payoff plays out first";
  RunFor(1);
  EXPECT_EQ(successes, 1);
}

TEST_F(ChoiceCellManagersTest, APairCountsInEitherOrderAndNeverAsOneItemTwice) {
  const std::string_view yaml = R"(
MatchPairsCellManager: {answers1: 0, answers2: 2, rectTransforms: [Key, Cup, Lock], buttons: [Key, Cup, Lock]}
children:
  Key: {Button: {}}
  Cup: {Button: {}}
  Lock: {Button: {}}
)";
  // These numbers are indices from 0, unlike the couple's: Key is 0 and Lock is 2. Choosing Key
  // twice gives one half of the pair and is wrong, as is Key with Cup.
  for (const auto& [first, second, pair] : {std::tuple{2, 0, true}, {0, 2, true}, {0, 0, false}, {0, 1, false}}) {
    StartedGameManager().SetState(GameState::Playing);
    auto& script = Level<MatchPairsCellManager>(yaml);
    script.SelectPairObject(first);
    script.SelectPairObject(second);
    // The second pick locks Cup as well, though three of the four cases do not pick it.
    EXPECT_FALSE(script.Owner().FindChild("Cup")->Get<Button>().interactable);
    RunFor(0.6);
    EXPECT_EQ(successes, pair ? 1 : 0) << first << " " << second;
    if (!pair) {
      RunFor(1);
      EXPECT_TRUE(script.Owner().FindChild("Cup")->Get<Button>().interactable) << "after a wrong pick, pick again";
    }
    script.Owner().Destroy();
    successes = 0;
    RunFor(3);
  }
}

TEST_F(ChoiceCellManagersTest, AnAccusationBeforeTheProofsOnlyAsksForThem) {
  auto& script = Level<WhoIsLyingCellManager>(R"(
WhoIsLyingCellManager: {proofCount: 2, showYourProof: Ask}
children: {Ask: {plays: {turn: Ask, by: 10, in: 0}}}
)");
  // Proofs are indices below proofCount, so 1 counts and 7 does not. With one proof of two, both
  // accusations play Ask at 10 degrees apiece, which makes 20.
  script.CompleteProof(1);
  script.CompleteProof(7);
  script.CorrectAnswer();
  script.WrongAnswer();
  Step();
  EXPECT_FLOAT_EQ(script.Owner().FindChild("Ask")->rotation, 20);
  EXPECT_FALSE(Failed());
  EXPECT_EQ(successes, 0);
  script.CompleteProof(0);
  script.WrongAnswer();
  EXPECT_TRUE(Failed());
  // The proofs outlast the wrong accusation, so the right one wins at once.
  script.CorrectAnswer();
  EXPECT_EQ(successes, 1);
}

TEST_F(ChoiceCellManagersTest, TheFirstShakeBringsOutWhatIsHiddenAndTheLastWins) {
  auto& script = Level<ShakeInputCellManager>(R"(
ShakeInputCellManager: {questionStepSize: 3, effectedObjects: [Apple, Pear]}
children: {Apple: {active: false}, Pear: {active: false}}
)");
  script.NextStep();
  EXPECT_TRUE(script.Owner().FindChild("Apple")->IsActive());
  EXPECT_TRUE(script.Owner().FindChild("Pear")->IsActive());
  script.NextStep();
  EXPECT_EQ(successes, 0);
  script.NextStep();
  EXPECT_EQ(successes, 1);
}

TEST_F(ChoiceCellManagersTest, ATypedNumberIsJudgedEachTimeAndAnythingElseIsWrong) {
  auto& script = Level<NumberInputCellManager>("NumberInputCellManager: {answer: 12}");
  // The last entry has thirty digits and does not fit 64 bits, so it has to be taken as wrong and
  // not wrap round to some other number.
  for (const char* wrong : {"13", "", "twelve", "123456789012345678901234567890"}) {
    script.NextStepWithValues({wrong});
    EXPECT_TRUE(Failed()) << '"' << wrong << '"';
  }
  script.NextStepWithValues({"\u0661\u0662"});  // 12, typed on an Arabic keyboard.
  EXPECT_EQ(successes, 1);
}

// The scene answers each wrong number by the chain at its place: the n-th for n, the last for the rest.
TEST_F(ChoiceCellManagersTest, AWrongNumberPlaysTheSceneAnswerAtItsPlace) {
  auto& script = Level<NumberInputCellManager>(R"(
NumberInputCellManager: {answer: 3, wrongAnswer: Answers}
children:
  Answers:
    plays:
      - [{move: Kid, to: [0, 0], in: 0}]
      - [{move: Kid, to: [100, 0], in: 0}]
      - [{move: Kid, to: [200, 0], in: 0}]
  Kid: {at: [-50, 0]}
)");
  SceneObject& kid = *script.Owner().FindChild("Kid");
  // The chains sit at places 0 to 2 and end at x 0, 100 and 200. So 1 gives 100, while 9, past the
  // end, and sock, not a number, take the last.
  const std::pair<const char*, float> cases[] = {{"1", 100}, {"0", 0}, {"2", 200}, {"9", 200}, {"sock", 200}};
  for (const auto& [typed, x] : cases) {
    // Back to an x where no chain ends, so a chain that did not play shows up even when two cases
    // in a row expect 200.
    kid.position = Vec2(-50, 0);
    script.NextStepWithValues({typed});
    EXPECT_TRUE(Failed()) << typed;
    EXPECT_EQ(kid.position.x, x) << typed;
  }
  script.NextStepWithValues({"3"});
  EXPECT_EQ(successes, 1);
}

TEST_F(ChoiceCellManagersTest, TheRightNumberPlaysItsEndingFirstAndNothingTypedMeanwhileCounts) {
  auto& script = Level<NumberInputCellManager>(R"(
NumberInputCellManager: {answer: 4, effectedObject: Found, finalTranstionStartTime: 0.2, finalTranstionEndTime: 1}
children:
  Found: {plays: {move: Kid, to: [0, 300], in: 0.3}}
  Kid: {}
)");
  SceneObject& kid = *script.Owner().FindChild("Kid");
  script.NextStepWithValues({"4"});
  script.NextStepWithValues({"5"});
  EXPECT_FALSE(Failed()) << "a number typed while the ending plays is not judged";
  // The move starts after 0.2 seconds and takes 0.3, so it is over by now; the win follows within
  // the next 0.7.
  RunFor(0.6);
  EXPECT_EQ(kid.position, Vec2(0, 300));
  EXPECT_EQ(successes, 0) << "the ending is seen before the level is won";
  RunFor(0.7);
  EXPECT_EQ(successes, 1);
}

}  // namespace
}  // namespace quorbit
