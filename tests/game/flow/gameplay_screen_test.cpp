#include "engine/scene/scenes.h"
#include "game/flow/cells/in_level_rewards.h"
#include "game/flow/game_manager.h"
#include "game/screens/gameplay/hint_side_button.h"
#include "game/startup/app_manager.h"
#include "game/startup/init.h"
#include "game/startup/profile/profile_data_store.h"
#include "game/startup/profile/profile_manager.h"
#include "game/startup/settings.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/player/player_data.h"
#include "tests/support/game_flow.h"
#include "tests/support/sdk_test.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;

// The game scene as the boot leaves it, with two test levels in the pool.
class GameplayScreenTest : public SdkTest {
 protected:
  void SetUp() override {
    Relaunch();
    StartPlayerStores();
    StoreQuestionPools({9001, 9002});
    The<Scenes>().Load("Riddle");
    Step(2);
  }

  void PlayLevel(int levelNo) {
    GameManager& game = *GameManager::Instance();
    game.SetActiveLevel(levelNo);
    game.GetLevel();
    ASSERT_TRUE(RunUntil([&] { return game.State() == GameState::Playing; }, 3));
    RunFor(0.6);
  }

  static int BrainPoints() { return Duskel::GetOwnedQuantity("it-brainpoint"); }
};

TEST_F(GameplayScreenTest, ALevelShowsOnTheGameplayScreenWithItsNumberAndPrices) {
  PlayLevel(2);
  Play("expect visible Gameplay/Safe/Stage\nexpect text LevelNumber 2\nexpect text Hint/Face/Price 50");
  EXPECT_TRUE(The<World>().FindByName("9002"));
}

TEST_F(GameplayScreenTest, AHintCostsItsPriceOnceAndIsFreeAgainAfter) {
  PlayLevel(1);
  Duskel::AddItem("it-brainpoint", 60 - BrainPoints());
  Play("tap Hint\nuntil Close\nexpect text Message H9001");
  EXPECT_EQ(BrainPoints(), 10);
  Play("tap Close\nwait 0.5\ntap Hint\nuntil Close");
  EXPECT_EQ(BrainPoints(), 10) << "the second look is free";

  // The skip is open now that the hint was seen, but ten points do not pay for it.
  Play(
      "tap Close\nwait 0.5\ntap Skip\nuntil Close\nexpect text Message You need more brain points for that. Solve "
      "riddles to earn some!");
  EXPECT_EQ(GameManager::Instance()->State(), GameState::Playing);
}

// Next goes back to the map, whose level popup opens on the next level; its Play starts it.
TEST_F(GameplayScreenTest, AWonLevelEndsOnTheLevelCompletePanelAndNextGoesOnByTheMap) {
  PlayLevel(1);
  GameManager::Instance()->Success();
  ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->State() == GameState::LevelUp; }, 6));
  Play("until Next\ntap Next\nuntil LevelPopupController/Play");
  EXPECT_EQ(GameManager::Instance()->State(), GameState::Map);
  Play("expect text LevelPopupController/Number 2\ntap LevelPopupController/Play");
  EXPECT_TRUE(RunUntil([] { return GameManager::Instance()->State() == GameState::Playing; }, 5));
  EXPECT_EQ(GameManager::User().LevelIndex, 2);
  Play("wait 1\nexpect text LevelNumber 2\nexpect hidden Next");
  EXPECT_TRUE(The<World>().FindByName("9002"));
}

TEST_F(GameplayScreenTest, TooFewPointsShowThePopupAndChargeNothing) {
  PlayLevel(1);
  Duskel::AddItem("it-brainpoint", 49 - BrainPoints());
  Play("tap Hint\nuntil Close");
  EXPECT_EQ(BrainPoints(), 49);
  EXPECT_TRUE(GameManager::Instance()->IsPopupActive());
  Play("wait 1.5\nexpect hidden Watch\nwait 0.7\nuntil Watch");
  EXPECT_TRUE(Settings::IsPopupActive()) << "the offer holds the gate while it is open";
}

TEST_F(GameplayScreenTest, ASkipBeforeTheHintOnlyPointsAtTheHint) {
  PlayLevel(1);
  Duskel::AddItem("it-brainpoint", 1000);
  Play("tap Skip\nuntil Bubble");
  EXPECT_EQ(GameManager::Instance()->State(), GameState::Playing);
  EXPECT_EQ(GameManager::User().LevelIndex, 1);
}

// The side offer slides in from off screen and out again once its seconds have drained. Without a video ready, a
// tap on it grants nothing.
TEST_F(GameplayScreenTest, TheSideOfferSlidesInAndOutAgain) {
  // Left to chance, the offer might come by itself; here it comes only when it is asked for.
  Init::Instance()->Config->doubleHintEnabled = false;
  PlayLevel(1);
  Play("expect hidden SideOffer/Tab");
  Named("SideOffer").Get<HintRewardSideButtonControls>().ShowButton();
  Play("wait 1\nexpect SideOffer/Tab\ntap SideOffer/Tab\nwait 1");
  EXPECT_EQ(Duskel::GetOwnedQuantity("it-hint"), 0);
  Play("wait 11\nexpect hidden SideOffer/Tab");
}

// The gift bubble floats in ten seconds into a level, and a ticket pays for its gift without a video; so it does for
// the brain points of the tab on the left, whose icon shows the ticket meanwhile.
TEST_F(GameplayScreenTest, TheGiftBubbleComesAtTenSecondsAndATicketPaysForItsGift) {
  Init::Instance()->Config->doubleHintEnabled = false;
  GamePlayRWManager::Instance().config->GamePlayRWRateValue = 100;
  PlayLevel(1);
  Play("wait 8.8\nexpect hidden GiftBubble/Bubble\nwait 1\nexpect GiftBubble/Bubble");
  Duskel::AddItem("it-ticket", 2);
  const int hints = Duskel::GetOwnedQuantity("it-hint");
  const Vec2 bubble = Named("GiftBubble").Find<GamePlayRewarded>()->rewardedPanel->WorldPosition();
  const Vec2 button = Named("GiftBubble").Find<GamePlayRewarded>()->giftCounters.front()->WorldPosition();
  Play("tap GiftBubble/Bubble\nwait 0.2\nexpect hidden CloseAd");
  EXPECT_EQ(Duskel::GetOwnedQuantity("it-hint"), hints + 1);
  EXPECT_EQ(Duskel::GetOwnedQuantity("it-ticket"), 1);
  // The hint it paid flies from the bubble to the hint button, where it is counted, and is gone once there.
  const auto flyingHints = [] {
    std::vector<const SceneObject*> flying;
    for (const SceneObject* object : The<World>().Objects())
      if (object->name == "HintGift" && !object->FindInParents<GamePlayRewarded>()) flying.push_back(object);
    return flying;
  };
  Play("wait 0.15");
  ASSERT_EQ(flyingHints().size(), 1u);
  const Vec2 underWay = flyingHints().front()->WorldPosition();
  EXPECT_GT(glm::distance(underWay, bubble), 50.0f);
  Play("wait 0.3");
  ASSERT_EQ(flyingHints().size(), 1u);
  EXPECT_LT(glm::distance(flyingHints().front()->WorldPosition(), button), glm::distance(underWay, button));
  Play("wait 0.4");
  EXPECT_THAT(flyingHints(), IsEmpty());
  Play("wait 1\nexpect hidden GiftBubble/Bubble");

  const int points = BrainPoints();
  Play("expect picture BrainOffer/Pull/Face/Icon admission-tickets\ntap BrainOffer/Pull\nwait 0.2");
  EXPECT_EQ(BrainPoints(), points + 50);
  EXPECT_EQ(Duskel::GetOwnedQuantity("it-ticket"), 0);
  Play("expect picture BrainOffer/Pull/Face/Icon clapper-board");
}

}  // namespace
}  // namespace quorbit
