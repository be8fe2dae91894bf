#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "game/flow/game_manager.h"
#include "game/screens/home/menu_bottom_bar.h"
#include "game/screens/home/scroll_controller.h"
#include "game/screens/navigation/ui_manager.h"
#include "game/screens/popups/leaving_game_confirmation.h"
#include "game/startup/app_manager.h"
#include "game/startup/profile/profile_data_store.h"
#include "game/startup/profile/profile_manager.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/player/player_data.h"
#include "tests/support/game_flow.h"
#include "tests/support/sdk_test.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using Names = std::vector<std::string>;

// The game scene on the map page, as a player comes back to it from a level.
class HomePagerTest : public SdkTest {
 protected:
  void SetUp() override {
    Relaunch();
    StartPlayerStores();
    StoreQuestionPools({9001});
    The<Scenes>().Load("Riddle");
    // A new player is taken into the first level once the game has started.
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->State() == GameState::Playing; }, 5));
    GameManager::Instance()->ShowGameplayMap();
    RunFor(0.5);
    FixedScrollRect::OnPageChange().Subscribe(this, [this](int from, int to, int sound) {
      changes.push_back({from, to, sound});
    });
  }

  void TearDown() override { FixedScrollRect::OnPageChange().UnsubscribeAll(this); }

  static FixedScrollRect& Pager() { return *ScrollController::Instance()->_fixedScrollRect; }
  static int Page() { return ScrollController::Instance()->PageIndex(); }
  static const Names& History() { return UIManager::Instance()->History.Entries(); }
  // How many widths of the view the pages are off from resting squarely on one.
  static float OffPage() {
    const float pages = Pager().Position() / Pager().Step();
    return std::abs(pages - std::round(pages));
  }

  // Finger moves in screen units, from a point well inside the pages, on the side the finger leaves.
  void Drag(float dx, float dy) { Play(Format("drag {0} 1500 by {1} {2}\nwait 0.5", dx < 0 ? 1300 : 260, dx, dy)); }
  void Back() { Play("back\nwait 0.5"); }

  std::vector<std::array<int, 3>> changes;
};

TEST_F(HomePagerTest, ItStartsOnTheMapWithItsTabRaisedAndNamed) {
  EXPECT_EQ(Page(), 2);
  EXPECT_LT(OffPage(), 0.001f);
  Play(
      "expect visible Map/MapMirror\nexpect hidden Shop/Title\nexpect visible MapTab/Highlight\nexpect text MapTab "
      "Map\n"
      "expect hidden ShopTab/Highlight");
}

TEST_F(HomePagerTest, ADragMovesAtMostOnePageInItsDirectionOnceItCrossesHalfAPage) {
  // Over one and a half widths of pages: still one page, and one announcement.
  Drag(-1200, 0);
  EXPECT_EQ(Page(), 3);
  EXPECT_LT(OffPage(), 0.001f);
  EXPECT_EQ(changes, (std::vector<std::array<int, 3>>{{2, 3, 0}}));
  Play(
      "expect visible Shop/Title\nexpect hidden Map/MapMirror\nexpect visible ShopTab/Highlight\nexpect hidden "
      "MapTab/Highlight");

  // A third of a page comes back to where it rested, and says nothing.
  Drag(250, 0);
  EXPECT_EQ(Page(), 3);
  EXPECT_LT(OffPage(), 0.001f);
  EXPECT_EQ(changes.size(), 1u);

  Drag(900, 0);
  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(changes.back(), (std::array<int, 3>{3, 2, 0}));
}

TEST_F(HomePagerTest, OffTheMapOnlyANearlyLevelDragTurnsThePage) {
  // On the map, anything more across than up will do.
  Drag(-900, 700);
  EXPECT_EQ(Page(), 3);
  // Elsewhere, 30 degrees off the level is too steep.
  Drag(-900, 520);
  EXPECT_EQ(Page(), 3);
  EXPECT_LT(OffPage(), 0.001f);
  Drag(-900, 100);
  EXPECT_EQ(Page(), 4);
}

TEST_F(HomePagerTest, TabsGoToTheirPagesOnlyWhileTheHomeScreenIsPlaying) {
  Play("tap CosmeticsTab\nwait 0.5");
  EXPECT_EQ(Page(), 1);
  Play("expect visible Cosmetics/Title\nexpect text CosmeticsTab Cosmetics\nexpect hidden MapTab/Highlight");
  EXPECT_EQ(changes, (std::vector<std::array<int, 3>>{{2, 1, 0}}));

  // A popped tab stays as it is when it is tapped again.
  const MenuBottomBar& bar = Named("BottomBar").Get<MenuBottomBar>();
  const Vec2 iconScale = bar.Dropdowns()[1].icon->scale;
  Play("tap CosmeticsTab\nwait 0.5");
  EXPECT_EQ(bar.Dropdowns()[1].icon->scale, iconScale);
  EXPECT_EQ(changes.size(), 1u);

  StateComponent<HomeScene>::Instance()->SetState(HomeScene::POPUP);
  Play("tap SettingsTab\nwait 0.5");
  EXPECT_EQ(Page(), 1);
  EXPECT_FALSE(bar.Dropdowns()[4].bAnimated);
}

TEST_F(HomePagerTest, PagesByNameAndBeyondTheEnd) {
  ScrollController::Instance()->ScrollToPage(std::string("Shop"));
  RunFor(0.5);
  EXPECT_EQ(Page(), 3);
  ScrollController::Instance()->ScrollToPage(std::string("Gameplay"));
  RunFor(0.5);
  EXPECT_EQ(Page(), 3);
  // Past the last page: the last, with the tabs' lights left as they were.
  ScrollController::Instance()->ScrollToPage(7);
  RunFor(0.5);
  EXPECT_EQ(Page(), 4);
  EXPECT_FLOAT_EQ(Pager().Position(), 1);
  Play("expect visible ShopTab/Highlight\nexpect hidden SettingsTab/Highlight");
}

TEST_F(HomePagerTest, AStaticPagerRefusesToMove) {
  Pager().SetInteractable(false);
  Drag(-1200, 0);
  Play("tap ShopTab\nwait 0.5");
  EXPECT_EQ(Page(), 2);
  EXPECT_TRUE(changes.empty());
  EXPECT_THAT(log, Contains(HasSubstr("Fixed Scroll Rect is not interactable")));
}

TEST_F(HomePagerTest, TheBackKeyOnTheMapAsksBeforeLeavingAndClosesTheQuestionAgain) {
  Back();
  Play("expect visible \"Leaving already?\"\nexpect Stay");
  EXPECT_EQ(History(), (Names{"Map", "LeaveGame"}));

  Back();
  Play("expect hidden \"Leaving already?\"");
  EXPECT_EQ(History(), Names{"Map"});
  Step();
  EXPECT_FALSE(The<World>().Find<LeavingGameConfirmationController>(Search::IncludeInactive));

  // The history is back at its root, so the key asks again; the return button closes it too.
  Back();
  Play("tap Stay\nwait 0.5\nexpect hidden \"Leaving already?\"");
  EXPECT_FALSE(The<Application>().IsQuitRequested());

  Back();
  Play("tap Leave");
  EXPECT_TRUE(The<Application>().IsQuitRequested());
}

TEST_F(HomePagerTest, TheBackKeyOffTheMapPageAsksNothing) {
  Play("tap ShopTab\nwait 0.5");
  Back();
  Play("expect hidden \"Leaving already?\"");
  EXPECT_EQ(History(), Names{"Map"});
}

TEST_F(HomePagerTest, FingersOnTheGameplayScreenLeaveThePagesAlone) {
  GameManager& game = *GameManager::Instance();
  game.SetActiveLevel(1);
  game.GetLevel();
  ASSERT_TRUE(RunUntil([&] { return game.State() == GameState::Playing; }, 3));
  RunFor(0.6);
  Play("expect visible Gameplay/Safe/Stage");
  Drag(-1200, 0);
  EXPECT_EQ(Page(), 2);
  EXPECT_TRUE(changes.empty());
}

// Tickets, where the player has some, take the keys' place in the key counter.
TEST_F(HomePagerTest, TheKeyCounterShowsTicketsWhileThereAreAny) {
  Duskel::AddItem("it-key", 5 - Duskel::GetOwnedQuantity("it-key"));
  Play("expect text Keys/Value 5\nexpect visible Keys/Icon\nexpect hidden Keys/TicketIcon");
  Duskel::AddItem("it-ticket", 2);
  Play("expect text Keys/Value 2\nexpect visible Keys/TicketIcon\nexpect hidden Keys/Icon");
  // A key that comes meanwhile does not write its count under the ticket.
  Duskel::AddItem("it-key", 1);
  Play("expect text Keys/Value 2");
  Duskel::RemoveItem("it-ticket", 1);
  Play("expect text Keys/Value 1");
  Duskel::RemoveItem("it-ticket", 1);
  Play("expect text Keys/Value 6\nexpect visible Keys/Icon\nexpect hidden Keys/TicketIcon");
}

}  // namespace
}  // namespace quorbit
