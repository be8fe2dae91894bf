/*
 * Plays bonus levels in a started game and checks what they leave behind: progress and stars in
 * the player's record, points spent on hints, and the part to resume at. The levels are scenes
 * held as text, which the fixture stores as templates, lists in the asset catalogue and puts into
 * the bonus configuration. A test opens one by number through Open, acts on its script or taps the
 * screen buttons, and then lets time run, since loading, delays and offers take effect later.
 * Level numbers count from 1, the parts inside a script from 0.
 */
#include "engine/core/format.h"
#include "engine/scene/asset_catalog.h"
#include "engine/text/localization.h"
#include "game/bonus/bonus_game_play_manager.h"
#include "game/bonus/bonus_level_manager.h"
#include "game/bonus/christmas/christmas_cell_manager.h"
#include "game/bonus/parts/bonus_parts_cell_manager.h"
#include "game/flow/cells/base_cell_manager.h"
#include "game/flow/popup_manager.h"
#include "game/flow/puzzles/art_puzzle.h"
#include "game/screens/offers/shop_popup_panel_controls.h"
#include "sdk/services/inventory/duskel.h"
#include "tests/support/driver_test.h"
#include "tests/support/game_flow.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;

// A riddle inside a part that reports its win as the riddles of the main game do.
class InnerRiddle : public BaseCellManager {
 public:
  // Naming BaseCellManager as the base gives the riddle the NextStep and Failure that the tests
  // call on it.
  static void Describe(Type<InnerRiddle>& type) { type.Base<BaseCellManager>(); }
};

// Four parts; the scene shows each next part itself. The last part counts its actions, and the level plays the
// success of the part before when the count is complete.
constexpr std::string_view kFourParts = R"yaml(
active: false
size: 600
BonusLevel8CellManager:
  questionStepSize: 4
  gameParts: [P1, P2, P3, P4]
  hintTemplate: Hint
  levelQuestionText: Question
  successTransition: Yes
  succesObjectsList: [Glow1, Glow2, Glow3]
children:
  Question: {text: ""}
  P1: {children: {Riddle: {InnerRiddle: {}}}}
  P2: {}
  P3: {}
  P4: {}
  Hint: {active: false, PopupControls: {text: Hint/Line}, children: {Line: {text: ""}}}
  Yes: {}
  Glow1: {plays: {turn: Glow1, by: 10, in: 0}}
  Glow2: {plays: {turn: Glow2, by: 10, in: 0}}
  Glow3: {plays: {turn: Glow3, by: 10, in: 0}}
)yaml";

// One art puzzle of one step.
constexpr std::string_view kArtPuzzle = R"yaml(
active: false
size: 600
BonusLevel21CellManager: {questionStepSize: 1, gameParts: [Picture], levelQuestionText: Question}
children:
  Question: {text: ""}
  Picture:
    ArtPuzzleController:
      questionStepSize: 1
      environmentObjects: [Roof]
      materialObjects: [Bar/Tiles]
      environmentObjectsCollider: [Roof]
      materialObjectsCollider: [Bar/Tiles]
      materialsParent: Bar
      environmentHint: PlaceMark
      materialHint: MaterialMark
    children:
      Roof: {size: 100, Image: {}, BoxCollider: {}, ArtPuzzleVariables: {stepNumb: 0, objectNumb: 0}}
      Bar: {size: [500, 100], children: {Tiles: {size: 80, Image: {}, BoxCollider: {}, ArtPuzzleVariables: {objectNumb: 0}}}}
      PlaceMark: {active: false}
      MaterialMark: {active: false}
)yaml";

// The hub with its four tiles and the final part.
constexpr std::string_view kHub = R"yaml(
active: false
size: 600
BonusLevel3001CellManager:
  questionStepSize: 5
  levelButton: [T1, T2, T3, T4]
  levelsBackground: [T1, T2, T3, T4]
  levelsSprites: [bonus/answer-right, bonus/answer-right, bonus/answer-right, bonus/answer-right]
  levelQuestionText: Question
  hintTemplate: Hint
children:
  Question: {text: ""}
  T1: {Image: {}, Button: {}}
  T2: {Image: {}, Button: {}}
  T3: {Image: {}, Button: {}}
  T4: {Image: {}, Button: {}}
  Hint: {active: false, PopupControls: {text: Hint/Line}, children: {Line: {text: ""}}}
)yaml";

// Three items to pick in the order 2, 0, 1.
constexpr std::string_view kOrder = R"yaml(
active: false
size: 600
BonusLevel4CellManager:
  questionStepSize: 3
  gameParts: [P1, P2, P3]
  part3Numbers: [2, 0, 1]
  part3Swipes: [I0, I1, I2]
  part3Labels: [L0, ~, L2]
  part3Success: Solved
children:
  P1: {}
  P2: {}
  P3: {}
  I0: {Button: {}}
  I1: {Button: {}}
  I2: {Button: {}}
  L0: {text: ""}
  L2: {text: ""}
  Solved: {plays: {turn: Solved, by: 10, in: 0}}
)yaml";

// The Christmas level: three parts of sub-steps, then the gift game with one spawn point and one gift.
constexpr std::string_view kChristmas = R"yaml(
active: false
size: 600
BonusLevel3CellManager: {questionStepSize: 4, gameParts: [P1, P2, P3, Gifts], levelQuestionText: Question, hintTemplate: Hint, progressBarType: ProgressWithStar, keyValue: 7, keyText: Key}
children:
  Question: {text: ""}
  Key: {text: ""}
  P1: {}
  P2: {}
  P3: {}
  Gifts:
    BonusLevel3MiniGame: {bonusLevel3CellManager: root, posObject: [Gifts/Spawn], giftObjects: [Gifts/Gift], repeatTime: 1}
    children:
      Spawn: {}
      Gift: {active: false}
  Done: {active: false}
  Hint: {active: false, PopupControls: {text: Hint/Line}, children: {Line: {text: ""}}}
)yaml";

// Three parts; pieces of the second part count towards their own transition.
constexpr std::string_view kPieces = R"yaml(
active: false
size: 600
BonusLevel25CellManager: {questionStepSize: 3, gameParts: [P1, P2, P3], successTransitionPart: Piece}
children:
  P1: {}
  P2: {}
  P3: {}
  Piece: {plays: {turn: Piece, by: 10, in: 0}}
)yaml";

// The number picks the scene and not the class: Level(5) gives BL_5, the Christmas scene, whose
// script is BonusLevel3CellManager.
BonusLevelData Level(int number) { return {.levelNo = number, .prefabName = Format("BL_{0}", number)}; }

// The levels open in the bonus frame of a started game. The video offer is a popup of its own, whose reward the test
// grants as a watched video would.
class BonusPartsTest : public DriverTest {
 protected:
  // The order matters: templates and catalogue are in place before the game starts, the
  // configuration before the records are made, and the frame before the game is told where levels
  // go.
  BonusPartsTest() {
    // The first part of kFourParts names this type, which exists only here, so it has to be
    // registered before that scene is built.
    The<TypeRegistry>().Add<InnerRiddle>();
    SetContent("templates/BL_1", kFourParts);
    SetContent("templates/BL_2", kArtPuzzle);
    SetContent("templates/BL_3", kHub);
    SetContent("templates/BL_4", kOrder);
    SetContent("templates/BL_5", kChristmas);
    SetContent("templates/BL_6", kPieces);
    SetContent("templates/offer", "{ShopPopupPanelControls: {}}");
    SetContent("templates/nopoints", "{PopupControls: {}}");
    // The addresses have to match the template names, the prefabName made by Level and the two
    // popups that the frame's PopupManager refers to.
    SetContent(std::string(AssetCatalog::kIndex),
               "- {address: BL_1, guid: 00000000000000000000000000000011}\n"
               "- {address: BL_2, guid: 00000000000000000000000000000012}\n"
               "- {address: BL_3, guid: 00000000000000000000000000000015}\n"
               "- {address: BL_4, guid: 00000000000000000000000000000016}\n"
               "- {address: BL_5, guid: 00000000000000000000000000000017}\n"
               "- {address: BL_6, guid: 00000000000000000000000000000018}\n"
               "- {address: offer, guid: 00000000000000000000000000000013}\n"
               "- {address: nopoints, guid: 00000000000000000000000000000014}");
    StartPlayerStores();
    // The profile becomes ready over some frames, and the game manager is started only after that.
    RunUntil([] { return ProfileManager::Instance()->IsInitialized(); }, 1);
    StartedGameManager();
    BonusLevelManager::Inject();
    Manager().config->bonusLevelJson = "";
    Manager().config->bonusLevels.LevelDatas = {Level(1), Level(2), Level(3), Level(4), Level(5), Level(6)};
    // The records are emptied here and must exist again after UpdateLatestConfig, as tests write
    // to Record before they open anything.
    BonusLevelManager::User().BonusLevels.clear();
    Manager().UpdateLatestConfig();
    Spawn("{tag: TopCanvas, Canvas: }");
    Show(R"yaml(
Frame:
  anchor: fill
  BonusGamePlayManager: {homeButton: Home, hintButton: HintButton, progressBars: [Bar]}
  children:
    Home: {size: 150, Panel: {}, Button: {}}
    HintButton: {size: 150, Panel: {}, Button: {}}
    Bar: {BonusLevelProgressBar: {levelNumber: Bar/Title, progressText: Bar/Value}, children: {Title: {text: ""}, Value: {text: ""}}}
    Stage: {anchor: fill}
    Popups: {PopupManager: {hintSkipshopPopupAssetRef: offer, noVuzedPointPopupAssetRef: nopoints}}
)yaml");
    // Stage exists only after Show, so the container is set last.
    GameManager::Instance()->bonusLevelContainer = Named("Stage");
  }

  static BonusLevelManager& Manager() { return BonusLevelManager::Instance(); }
  // Levels count from 1 and records from 0: Record(5) is BonusLevels.at(4). A number past 6 throws
  // instead of adding a record.
  static BonusLevel& Record(int number) { return BonusLevelManager::User().BonusLevels.at(number - 1); }

  template <class T = BonusLevel8CellManager>
  T& Open(int number) {
    // Find below may meet a script left from an earlier visit. A test that opens the same level
    // twice must therefore destroy the first and let time run before it calls this again. The
    // reference returned is good only as long as the level lives.
    Manager().OpenLevel(Level(number));
    // The level is not up as soon as OpenLevel returns; this leaves it time to load before the
    // search.
    RunFor(0.6);
    T* script = The<World>().Find<T>();
    // A scene that could not be built would otherwise show only as a missing script. The collected
    // faults go into the message, and throwing ends the test before a null pointer is
    // dereferenced.
    if (!script) {
      std::string why;
      for (const std::string& fault : TakeFaults()) why += fault + "; ";
      throw Error("level {0} did not open: {1}", number, why);
    }
    return *script;
  }
  static int Points() { return Duskel::GetOwnedQuantity("it-brainpoint"); }
  // Counts by name over the whole world. The tests rely on the level's own inactive template not
  // being among Objects(), as they expect 0 with no hint open.
  static int HintCopies() {
    int copies = 0;
    for (SceneObject* object : The<World>().Objects()) copies += object->name == "Hint";
    return copies;
  }
  // Null while no offer is open, which the tests use to time its arrival.
  static ShopPopupPanelControls* Offer() { return The<World>().Find<ShopPopupPanelControls>(); }
};

TEST_F(BonusPartsTest, ALevelResumesAtItsFirstUnfinishedPartAndAFinishedOneStartsAgainWithItsStars) {
  // Half of four parts means two are done, so the level opens at step 2, the third part.
  Record(1).progress = 0.5;
  BonusLevel8CellManager& level = Open(1);
  EXPECT_EQ(level.activeStep, 2);
  EXPECT_TRUE(Named("P3").IsActive());
  Play("expect hidden P1");
  EXPECT_EQ(Named("Question").Get<Text>().text, The<Localization>().Translate("S8Q3", "Wrong !")) << "the third part's question";
  Manager().DestroyActiveLevel(true);
  // Gives the old level time to go, or Open could find its script instead of the new one.
  RunFor(0.5);

  // The whole record is replaced, so levelInfo has to be given again. Progress of 1 leaves no part
  // to resume at: the level starts from 0 but keeps its stars and IsFinished.
  Record(1) = {.levelInfo = Level(1), .Star = 3, .IsFinished = true, .progress = 1};
  BonusLevel8CellManager& again = Open(1);
  EXPECT_EQ(again.activeStep, 0);
  EXPECT_EQ(Record(1).progress, 0);
  EXPECT_EQ(Record(1).Star, 3);
  EXPECT_TRUE(Record(1).IsFinished);
}

// Two right answers to one part, a count completed twice before its delay ends, and a finish reached early: each part
// counts once, and the end of the level is worth three stars.
TEST_F(BonusPartsTest, APartCountsOnceAndTheFinishCountsTheWholeLevel) {
  BonusLevel8CellManager& level = Open(1);
  // The argument says whether the answer is feinted; false is a real one. One part of four gives
  // 0.25, and the second call must not make it 0.5.
  level.CorrectAnswer(false);
  level.CorrectAnswer(false);
  EXPECT_EQ(level.StepSize(), 1);
  EXPECT_DOUBLE_EQ(Record(1).progress, 0.25);

  // The scene shows the second part, whose count completes twice; the part before has its success played.
  level.StartLevel(1);
  // A count of 1 is complete with the first call, so the second completes it again while the first
  // still waits for its delay.
  level.ProofCount(1);
  level.ProofCount(1);
  RunFor(2);
  EXPECT_EQ(level.StepSize(), 2);
  // The level is at step 1, so the success of step 0 is played, and just once: two plays would
  // leave Glow1 at 20.
  EXPECT_FLOAT_EQ(Named("Glow1").rotation, 10);
  EXPECT_FLOAT_EQ(Named("Glow2").rotation, 0);

  level.StartLevel(2);
  // Two parts are counted and the fourth was never started; the finish still fills progress to 1
  // and gives three stars.
  level.LevelFinish();
  RunFor(0.5);
  EXPECT_EQ(Record(1).Star, 3);
  EXPECT_TRUE(Record(1).IsFinished);
  EXPECT_DOUBLE_EQ(Record(1).progress, 1);
}

TEST_F(BonusPartsTest, ACountCompletedInTheFirstPartPlaysNothingOutsideTheListAndStillCounts) {
  BonusLevel8CellManager& level = Open(1);
  // The part before step 0 would be index -1 in succesObjectsList. Nothing may be played, yet the
  // step has to count.
  level.ProofCount(1);
  RunFor(2);
  EXPECT_EQ(level.StepSize(), 1);
  for (const char* glow : {"Glow1", "Glow2", "Glow3"}) EXPECT_FLOAT_EQ(Named(glow).rotation, 0) << glow;
}

// A riddle inside a part that is won answers the part, and its failure is a wrong answer: the main game hears nothing.
TEST_F(BonusPartsTest, ARiddleWonInsideAPartAnswersThePartAndNotTheMainGame) {
  BonusLevel8CellManager& level = Open(1);
  // The win answers the part. The failure and the level's own NextStep come after that and may not
  // change the count, so StepSize stays 1.
  Named("Riddle").Get<InnerRiddle>().NextStep();
  Named("Riddle").Get<InnerRiddle>().Failure();
  level.NextStep();
  // The riddle shares its base with the riddles of the main game, so the state shows whether a
  // result was passed on there.
  EXPECT_EQ(GameManager::Instance()->State(), GameState::BonusLevelPlaying);
  EXPECT_EQ(level.StepSize(), 1);
  EXPECT_DOUBLE_EQ(Record(1).progress, 0.25);
  EXPECT_EQ(TakeFaults(), std::vector<std::string>{});
}

// The actions a part counts do not bring the pieces of another count nearer, nor put them off.
TEST_F(BonusPartsTest, PiecesCountApartFromActions) {
  BonusLevel25CellManager& level = Open<BonusLevel25CellManager>(6);
  level.StartLevel(1);
  // Two of five actions, then one of two pieces. With a single shared counter the first PartCount
  // would already make three and play Piece.
  level.ProofCount(5);
  level.ProofCount(5);
  level.PartCount(2);
  RunFor(0.1);
  EXPECT_FLOAT_EQ(Named("Piece").rotation, 0);
  level.PartCount(2);
  RunFor(0.1);
  EXPECT_FLOAT_EQ(Named("Piece").rotation, 10);
  // Reaching two starts the piece count over, so two more pieces play the transition again, while
  // count still holds the two actions.
  level.PartCount(2);
  level.PartCount(2);
  RunFor(0.1);
  EXPECT_FLOAT_EQ(Named("Piece").rotation, 20) << "and it starts again";
  EXPECT_EQ(level.count, 2);
}

TEST_F(BonusPartsTest, AHintIsPaidOnceAPartAndAFeintedRightAnswerKeepsIt) {
  // A hint costs 50 points, so 120 pays for two and leaves 20.
  Duskel::SetOwnedQuantity("it-brainpoint", 120);
  BonusLevel8CellManager& level = Open(1);
  Play("tap HintButton\nwait 0.1");
  EXPECT_EQ(Points(), 70);
  EXPECT_EQ(Named("Line").Get<Text>().text, The<Localization>().Translate("S8H1", "Wrong !")) << "the first part's hint";
  // The part goes on after a feint, so the hint still belongs to it: the next tap costs nothing
  // and makes no second copy.
  level.CorrectAnswer(true);
  RunFor(0.1);
  Play("tap HintButton\nwait 0.1");
  EXPECT_EQ(Points(), 70) << "a feinted answer leaves the paid hint";
  EXPECT_EQ(HintCopies(), 1);

  // The copy gone from under the level is made again, for free.
  for (SceneObject* object : The<World>().Objects()) {
    if (object->name == "Hint" && object->IsActive()) object->Destroy();
  }
  RunFor(0.1);
  // Payment is remembered for the part and not for the copy, so the level makes a new one without
  // charging.
  Play("tap HintButton\nwait 0.1");
  EXPECT_EQ(Points(), 70);
  EXPECT_EQ(HintCopies(), 1);

  level.CorrectAnswer(false);
  RunFor(0.1);
  EXPECT_EQ(HintCopies(), 0) << "the right answer closes it";
  level.StartLevel(1);
  Play("tap HintButton\nwait 0.1");
  EXPECT_EQ(Points(), 20) << "the next part's hint is paid again";
}

TEST_F(BonusPartsTest, ShortOfPointsTheOfferOpensAfterTwoSecondsAndGrantsTheHintOfThePartThatAsked) {
  // One point short of the price, so the tap cannot pay and asks for the offer instead.
  Duskel::SetOwnedQuantity("it-brainpoint", 49);
  BonusLevel8CellManager& level = Open(1);
  Play("tap HintButton\nwait 0.1\ntap HintButton");
  EXPECT_TRUE(level.OfferPending());
  // With the 0.1 s above this is 1.6 s after the first tap, still too early; the next 0.6 s pass
  // the two seconds.
  RunFor(1.5);
  EXPECT_EQ(Offer(), nullptr);
  RunFor(0.6);
  ASSERT_NE(Offer(), nullptr);
  EXPECT_EQ(The<World>().FindAll<ShopPopupPanelControls>().size(), 1u) << "one offer for two taps";
  // The reward gives this one hint and no points: the balance stays at 49, and isHintBuy is set
  // for step 0.
  Offer()->rewardCallback(true);
  RunFor(0.3);
  EXPECT_EQ(HintCopies(), 1);
  EXPECT_TRUE(level.isHintBuy[0]);
  EXPECT_EQ(Points(), 49);
  // The offer has to be closed, or the later checks for null would find this one.
  Offer()->Owner().Destroy();
  RunFor(0.1);

  // Asked in the second part, granted after it was answered: the third part gets nothing.
  level.CorrectAnswer(false);
  level.StartLevel(1);
  Play("tap HintButton");
  level.CorrectAnswer(false);
  level.StartLevel(2);
  // The tap was made at step 1, which is answered before the two seconds are over. The request has
  // to lapse and not open an offer for step 2.
  RunFor(2.2);
  EXPECT_EQ(Offer(), nullptr) << "the part that asked has gone";
  EXPECT_FALSE(level.OfferPending());
  Play("tap HintButton");
  EXPECT_TRUE(level.OfferPending());
  RunFor(2.2);
  EXPECT_FALSE(level.OfferPending());
  ASSERT_NE(Offer(), nullptr);
  // The answer follows the reward with no frame between them, so the part ends before the hint is
  // up. The hint must neither appear nor be marked as bought.
  Offer()->rewardCallback(true);
  level.CorrectAnswer(false);
  RunFor(0.3);
  EXPECT_EQ(HintCopies(), 0) << "granted after its part was answered";
  EXPECT_FALSE(level.isHintBuy[2]);
}

TEST_F(BonusPartsTest, AnArtPuzzleHintIsChargedOnlyWhenItShowsSomething) {
  Duskel::SetOwnedQuantity("it-brainpoint", 120);
  BonusLevel21CellManager& level = Open<BonusLevel21CellManager>(2);
  EXPECT_EQ(Named("Question").Get<Text>().text, The<Localization>().Translate("S20Q", "Wrong !"))
      << "level 21 asks the question of level 20";
  // The second tap finds the mark already bought and is not charged: 120 less 50 once.
  Play("tap HintButton\ntap HintButton");
  EXPECT_EQ(Points(), 70);
  EXPECT_TRUE(Named("PlaceMark").IsActive());

  ArtPuzzleController& puzzle = Named("Picture").Get<ArtPuzzleController>();
  // Roof is the only step, so this one drag ends the picture and leaves nothing to point at.
  puzzle.DragStartObject(0);
  puzzle.DragCompleteObject();
  RunFor(0.5);
  Play("tap HintButton");
  EXPECT_EQ(Points(), 70) << "a finished picture has no hint to sell";
  (void)level;
}

// Parts 3 and 4 played first: the hub reopened shows those tiles done, not the first two. The final part's hint is
// sold like the others.
TEST_F(BonusPartsTest, TheHubKeepsWhichTilesAreDoneAndSellsTheFinalHint) {
  Duskel::SetOwnedQuantity("it-brainpoint", 100);
  BonusLevel3001CellManager& hub = Open<BonusLevel3001CellManager>(3);
  EXPECT_EQ(Named("Question").Get<Text>().text, The<Localization>().Translate("S2Q0", "Happily ever after ?"));
  // Steps 2 and 3 are the tiles T3 and T4. The second CorrectAnswer for the same tile may not
  // count, so StepSize ends at 2 and not 4.
  for (const int part : {2, 3}) {
    hub.PlayGamePart(part);
    hub.CorrectAnswer();
    hub.CorrectAnswer();
  }
  EXPECT_EQ(hub.StepSize(), 2);
  Manager().DestroyActiveLevel(true);
  RunFor(0.5);

  BonusLevel3001CellManager& again = Open<BonusLevel3001CellManager>(3);
  // Two parts done out of five would fit the first two tiles just as well, so the count alone
  // cannot restore this; which tiles were done has to be kept too.
  EXPECT_THAT(again.isComplete, ElementsAre(false, false, true, true));
  EXPECT_TRUE(Named("T1").Get<Button>().interactable);
  EXPECT_FALSE(Named("T4").Get<Button>().interactable);
  for (const int part : {0, 1}) {
    again.PlayGamePart(part);
    again.CorrectAnswer();
  }
  // Step 4 follows the four tiles and has no button of its own. Its hint is paid once, 100 less
  // 50, and its answer is the fifth, which ends the level.
  again.PlayGamePart(4);
  Play("tap HintButton\nwait 0.1\ntap HintButton");
  EXPECT_EQ(Points(), 50);
  again.CorrectAnswer();
  RunFor(0.5);
  EXPECT_EQ(Record(3).Star, 3);
  EXPECT_TRUE(Record(3).IsFinished);
}

TEST_F(BonusPartsTest, ARightPickSoonAfterAWrongOneIsNotUndoneByTheRestore) {
  BonusLevel4CellManager& level = Open<BonusLevel4CellManager>(4);
  level.Part_3_Select(2);
  // After 2 the order wants 0, so 1 is wrong: the index goes back to 0 at once, while the buttons
  // are restored a moment later.
  level.Part_3_Select(1);
  EXPECT_EQ(level.part3ActiveIndex, 0);
  RunFor(0.2);
  // This pick comes before the delayed restore has run. The restore must leave I2 disabled, or an
  // item already picked could be pressed again.
  level.Part_3_Select(2);
  RunFor(0.5);
  EXPECT_EQ(level.part3ActiveIndex, 1);
  EXPECT_FALSE(Named("I2").Get<Button>().IsEnabled()) << "the right pick stands";
  level.Part_3_Select(0);
  level.Part_3_Select(1);
  RunFor(0.1);
  EXPECT_FLOAT_EQ(Named("Solved").rotation, 10);
}

TEST_F(BonusPartsTest, EachRightPickWritesItsPlaceInTheOrderOnItsLabel) {
  BonusLevel4CellManager& level = Open<BonusLevel4CellManager>(4);
  // The order begins with 2, so 0 is wrong here although it is right in second place, where its
  // label gets a 2.
  level.Part_3_Select(0);
  EXPECT_EQ(Named("L0").Get<Text>().text, "") << "a wrong first pick is not shown as the first";
  RunFor(0.5);
  level.Part_3_Select(2);
  level.Part_3_Select(0);
  EXPECT_EQ(Named("L2").Get<Text>().text, "1");
  EXPECT_EQ(Named("L0").Get<Text>().text, "2");
  // part3Labels holds null for item 1, so the last pick has nothing to write on and must still
  // complete the order.
  level.Part_3_Select(1);
  RunFor(0.1);
  EXPECT_FLOAT_EQ(Named("Solved").rotation, 10) << "an item without a label is picked as any other";
}

TEST_F(BonusPartsTest, TheChristmasLevelWonInOneVisitHasThreeStarsAndOneLeftInTheGiftGameHasNot) {
  // Enough for two hints, so a balance that stays at 100 shows that none was sold, not that none
  // could be paid.
  Duskel::SetOwnedQuantity("it-brainpoint", 100);
  BonusLevel3CellManager& level = Open<BonusLevel3CellManager>(5);
  EXPECT_EQ(Named("Question").Get<Text>().text, "Mum needs a carrot for the Christmas soup. Get one!") << "S3Q1P1";
  EXPECT_EQ(Named("Key").Get<Text>().text, "7") << "the key badge";
  for (int part = 0; part < 3; ++part) {
    // The three sub-steps finish the work of a part before NextLevel moves on, and a tap in
    // between must sell nothing.
    for (const int done : {1, 2, 3}) level.SetProgressPart(done);
    Play("tap HintButton");
    EXPECT_EQ(Points(), 100) << "no hint once the sub-steps of part " << part + 1 << " are done";
    level.NextLevel();
  }
  EXPECT_EQ(Record(5).Star, 2);
  // Three of four parts give two stars. Leaving now must not add the third, which is won in the
  // gift game.
  Manager().DestroyActiveLevel(true);
  RunFor(0.5);
  EXPECT_LT(Record(5).Star, 3) << "left in the gift game";

  BonusLevel3CellManager& again = Open<BonusLevel3CellManager>(5);
  // Unlike the four-part level, this one does not resume: the visit begins at 0 and the three
  // parts have to be passed again to reach the gifts.
  EXPECT_EQ(again.StepSize(), 0);
  for (int part = 0; part < 3; ++part) again.NextLevel();
  // Hidden and shown again, the game keeps one spawner: one gift a second.
  SceneObject& game = Named("Gifts");
  // Showing the game again could start a second spawner beside the first. At one gift a second,
  // 2.5 s give two children; two spawners would give more.
  game.SetActive(false);
  game.SetActive(true);
  RunFor(2.5);
  EXPECT_EQ(Named("Spawn").ChildCount(), 2);
  BonusLevel3MiniGame& gifts = game.Get<BonusLevel3MiniGame>();
  // One gift more than the limit: collectGiftNumb stops at 10, and the third star is already there
  // before LevelFinish is called.
  for (int gift = 0; gift < 11; ++gift) gifts.CollectGift();
  EXPECT_EQ(gifts.collectGiftNumb, 10);
  EXPECT_EQ(Record(5).Star, 3);
  // The argument of 0 may not lower the stars already won.
  again.LevelFinish(0);
  RunFor(0.5);
  EXPECT_EQ(Record(5).Star, 3);
  EXPECT_TRUE(Record(5).IsFinished);
}

}  // namespace
}  // namespace quorbit
