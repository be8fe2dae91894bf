/*
 * Tests the plinko game at two levels: the physics board alone, and the whole game with the plinko
 * screen open. The board tests spawn the world, record each amount it announces in a list, and
 * read the ball and doors directly. The screen tests play by scripted taps and compare the
 * player's hints before and after. In both, a drop is paid for once at most, and handles to the
 * ball, screen or board are expected to turn empty when their object goes away.
 */
#include <gmock/gmock.h>
#include <set>

#include "engine/core/random.h"
#include "engine/physics/bodies.h"
#include "engine/render/hit_test.h"
#include "engine/render/screen.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "game/bonus/gamble/gamble_manager.h"
#include "game/bonus/plinko/plinko_screen_controller.h"
#include "game/flow/game_manager.h"
#include "sdk/services/inventory/duskel.h"
#include "tests/support/runtime_test.h"
#include "tools/drive/driven_game.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using testing::ElementsAre;

// The board of the game, on its own: made as the canvas side makes it, and played on the virtual clock.
class PlinkoBoardTest : public RuntimeTest {
 protected:
  // The subscription is made before Initialize, so no payment can be missed. Each call points
  // board at the new world, while paid keeps growing until a test clears it.
  PlinkoWorldController& MakeBoard() {
    SceneObject& world = The<Resources>().Spawn("plinko/world");
    board = world.Find<PlinkoWorldController>();
    board->PrizeGained.Subscribe(this, [this](int amount) { paid.push_back(amount); });
    board->Initialize(std::make_shared<Texture>(104, 110));
    return *board;
  }
  static SceneObject& Spot(const PlinkoWorldController& board) { return *board._ballSpawnPoint; }
  static float Metre() { return PhysicsSpace::kScreenUnitsPerMeter; }

  Handle<PlinkoWorldController> board;
  std::vector<int> paid;
};

TEST_F(PlinkoBoardTest, UnderEverySeedTheDroppedBallReachesASlotAndPaysOnce) {
  std::set<int> amounts;
  std::set<float> starts;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    // The seed goes in before the board is made, because the ball already has its random offset
    // when MakeBoard returns.
    The<Random>() = Random(seed);
    paid.clear();
    PlinkoWorldController& world = MakeBoard();
    const Handle<PlinkoBall> ball = world.Ball();
    ASSERT_TRUE(ball);
    const float offset = ball->Owner().WorldPosition().x - Spot(world).WorldPosition().x;
    // The jitter limit is in metres and the offset in screen units, so the limit is converted
    // before they are compared.
    EXPECT_LE(std::abs(offset), PlinkoWorldController::kSpawnJitterMeters * Metre()) << seed;
    starts.insert(offset);

    // Waiting, it hangs where it was put.
    RunFor(1);
    EXPECT_NEAR(ball->Owner().WorldPosition().y, Spot(world).WorldPosition().y, 0.01) << seed;
    EXPECT_TRUE(world._paddleBlock->IsActive());

    world.PlayGamble();
    EXPECT_FALSE(world._paddleBlock->IsActive());
    EXPECT_TRUE(RunUntil([&] { return !paid.empty(); }, 20))
        << "seed " << seed << " left the ball at " << ball->Owner().position.x << ", " << ball->Owner().position.y;
    // The extra second after the first payment gives a second one time to show up, and lets the
    // ball finish shrinking.
    RunFor(1);
    ASSERT_EQ(paid.size(), 1u) << seed;
    EXPECT_THAT(paid.front(), testing::AnyOf(1, 2, 3));
    amounts.insert(paid.front());
    EXPECT_FALSE(ball) << "the ball shrinks away once it has paid";
    // The old board is removed before the next seed makes another, so that no two boards run
    // together.
    world.Owner().Destroy();
    Step();
  }
  // Forty drops must between them pay 1, 2 and 3, and more than 30 of the starting offsets must
  // differ. A fixed start or a fixed landing place would fail here.
  EXPECT_EQ(amounts.size(), 3u) << "where the ball lands is chance";
  EXPECT_GT(starts.size(), 30u);
}

TEST_F(PlinkoBoardTest, ASecondSlotPaysNothingAndAResetLatchesTheDoorsUnderAFreshBall) {
  PlinkoWorldController& world = MakeBoard();
  SceneObject& left = world._leftPaddle->Owner();
  const float leftRotation = left.rotation;
  world.PlayGamble();
  RunFor(0.4);
  EXPECT_LT(left.rotation, leftRotation - 20) << "freed, the doors swing down";

  // Carried straight from one slot into the next, as a ball bouncing on a divider would go.
  const Handle<PlinkoBall> ball = world.Ball();
  // A kinematic body stays where the test puts it; a dynamic one would fall on between the slots.
  ball->SetBodyType(Rigidbody::Motion::Kinematic);
  for (const std::string_view slot : {"Slots/Slot1", "Slots/Slot2", "Slots/Slot5"}) {
    ball->Owner().SetWorldPosition(world.Owner().FindChild(slot)->WorldPosition());
    Step(2);
  }
  // Slot1 pays 3. Had Slot2 or Slot5 paid as well, the list would hold more than this one entry.
  EXPECT_THAT(paid, ElementsAre(3));

  world.ResetGamble();
  Step();
  EXPECT_EQ(left.rotation, leftRotation);
  EXPECT_EQ(world._leftPaddle->motion, Rigidbody::Motion::Kinematic);
  EXPECT_TRUE(world._paddleBlock->IsActive());
  ASSERT_TRUE(world.Ball());
  // The reset has to supply a new ball, since the old one has already paid.
  EXPECT_NE(world.Ball(), ball);
  EXPECT_EQ(world.Ball()->_rb->motion, Rigidbody::Motion::Kinematic);
  EXPECT_TRUE(world.Ball()->_shine->IsActive());
  RunFor(1);
  EXPECT_THAT(paid, ElementsAre(3)) << "a fresh ball waits for its own drop";
}

// The real game, played by taps, with the plinko screen called up at the end of a level.
class PlinkoScreenTest : public testing::Test {
 protected:
  // The script clears the opening dialogs before the gamble screen is requested, and the wait
  // gives the screen time to appear before it is looked up.
  void SetUp() override {
    game.Start();
    Play("until Ok\ntap Ok\nuntil Refuse\ntap Refuse\nwait 1");
    GambleManager::Instance()->OpenGambleScreen(GambleType::Plinko);
    Play("wait 1");
    screen = The<World>().Find<PlinkoScreenController>();
    ASSERT_TRUE(screen);
  }

  void Play(std::string_view steps) { game.driver.RunScript(steps, "plinko"); }
  static int Hints() { return Duskel::GetOwnedQuantity("it-hint"); }
  // Looked up by name on every call, so it gives null once the board has been taken away.
  static SceneObject* Board() { return The<World>().FindByName(PlinkoCanvasController::kWorldName); }

  DrivenGame game{DriveOptions{}};
  Handle<PlinkoScreenController> screen;
};

TEST_F(PlinkoScreenTest, OneVideoDropsTheOneBallWhichPaysTheHintsOfItsSlotThenTheScreenCloses) {
  const int hints = Hints();
  SceneObject* board = Board();
  ASSERT_TRUE(board);
  EXPECT_EQ(board->Parent(), nullptr);
  const Handle<Image> mirror = screen->GambleController->_worldToCanvasRenderer->RawImage;
  ASSERT_TRUE(mirror->texture);
  EXPECT_EQ(mirror->texture, board->Get<Camera>().target);
  // As sharp as the canvas around it, although the card was still springing open when the board was made.
  const auto toScreen = ToScreen(mirror->Owner());
  ASSERT_TRUE(toScreen);
  // The length of the transformed x axis is the scale from local to screen units. For example, a
  // width of 100 at scale 1.5 with 2 pixels per unit shows as 300 pixels. The tolerance of 2
  // allows for rounding to whole pixels.
  const float shownPixels =
      mirror->Owner().LocalRect().Size().x * glm::length(toScreen->x) * The<Screen>().PixelsPerUnit();
  EXPECT_NEAR(mirror->texture->Width(), shownPixels, 2);

  Play("tap Panel/Game/Drop\nuntil CloseAd\nwait 6\ntap CloseAd\nwait 0.2\nexpect hidden Panel/Game/Drop");
  Play("until visible Panel/Prize");
  const int won = Hints() - hints;
  ASSERT_THAT(won, testing::AnyOf(1, 2, 3));
  const char* icons[] = {"One", "Two", "Three"};
  for (int i = 0; i < 3; ++i) {
    // The amount picks the icon: for a win of 2, Two is visible while One and Three are hidden.
    Play(Format("expect {0} Panel/Prize/Icons/{1}", i + 1 == won ? "visible" : "hidden", icons[i]));
  }
  Play("expect hidden NoThanks\nwait 1");
  // One second after the prize the screen must still be open; it closes by itself during the next
  // wait, without a tap.
  EXPECT_TRUE(screen);
  Play("wait 1.5\nuntil LevelPopupController/Play");
  EXPECT_FALSE(screen);
  EXPECT_FALSE(Board()) << "closing takes the board away";
  // Either the image is gone with its screen, or it has let go of the texture the board's camera
  // drew into.
  EXPECT_FALSE(mirror && mirror->texture);
  EXPECT_EQ(Hints(), hints + won) << "it pays once";
  EXPECT_EQ(GameManager::Instance()->State(), GameState::Map);
  EXPECT_EQ(game.Faults(), 0);
}

TEST_F(PlinkoScreenTest, WithoutAVideoNothingDropsAndLeavingMidFallPaysNothing) {
  const int hints = Hints();
  Play("network off\ntap Panel/Game/Drop\nuntil \"No internet connection!\"\ntap warning/Close\nwait 1");
  Play("expect visible Panel/Game/Drop");
  EXPECT_EQ(screen->GambleController->World()->Ball()->_rb->motion, Rigidbody::Motion::Kinematic);

  // A ticket stands in for the video. The one ball dropped, another press spends nothing.
  Duskel::SetOwnedQuantity("it-ticket", 2);
  Play("tap Panel/Game/Drop\nwait 0.3\nexpect hidden Panel/Game/Drop");
  // The button is hidden by now and cannot be tapped, so its handler is called directly. Starting
  // from two tickets makes a second spend visible, as 0 instead of 1.
  screen->OnPlayButtonClicked();
  EXPECT_EQ(Duskel::GetOwnedQuantity("it-ticket"), 1);
  // The wait after leaving gives a ball that was still falling time to pay, if it wrongly lived
  // on.
  Play("tap Panel/Exit\nuntil LevelPopupController/Play\nwait 3");
  EXPECT_FALSE(screen);
  EXPECT_FALSE(Board());
  EXPECT_EQ(Hints(), hints);
  EXPECT_EQ(game.Faults(), 0);
}

TEST_F(PlinkoScreenTest, ASlotThatPaysNothingShowsNoPrizeButTheScreenStillCloses) {
  for (PlinkoZoneTrigger* slot : Board()->FindAllInChildren<PlinkoZoneTrigger>()) slot->RewardAmount = 0;
  const int hints = Hints();
  Duskel::SetOwnedQuantity("it-ticket", 1);
  Play("tap Panel/Game/Drop");
  // With no prize to wait for, the ball's disappearance is the sign that it has landed and been
  // handled.
  ASSERT_TRUE(game.driver.WaitUntil([&] { return !screen->GambleController->World()->Ball(); }, 20));
  Play("wait 0.5\nexpect hidden Panel/Prize\nwait 2\nuntil LevelPopupController/Play");
  EXPECT_FALSE(screen);
  EXPECT_EQ(Hints(), hints);
  EXPECT_EQ(game.Faults(), 0);
}

TEST_F(PlinkoScreenTest, TheBackKeyClosesItAndTakesTheBoardAway) {
  // Nothing has been dropped here, so this covers closing the screen with the ball still waiting.
  Play("back\nuntil LevelPopupController/Play");
  EXPECT_FALSE(screen);
  EXPECT_FALSE(Board());
  EXPECT_EQ(game.Faults(), 0);
}

}  // namespace
}  // namespace quorbit
