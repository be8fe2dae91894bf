#include "engine/scene/asset_catalog.h"
#include "engine/text/text.h"
#include "game/features/promo/cross_promo_levels.h"
#include "game/flow/game_manager.h"
#include "game/screens/panel/win_panel_controls.h"
#include "game/startup/survey/survey_manager.h"
#include "sdk/engagement/promotion/vantrel.h"
#include "sdk/framework/managers/timeout_manager.h"
#include "tests/game/ads/ad_manager_fixture.h"

namespace quorbit {
namespace {

using OrteliaGames::VantrelModule::Vantrel;

// The panel's top area, with Vantrel ready on the packaged catalogue and the schedules set by each test.
class WinPanelTopAreaTest : public AdManagerFixture {
 protected:
  void SetUp() override {
    StartGame("totalLevelCount: 356", "notificationPermission: allowed");
    Spawn("{GameManager: {}}");
    using OrteliaGames::Toolery::TimeoutManager;
    TimeoutManager::Instance()->CreateContext(TimeoutManager::InitializationContext, 5);
    ASSERT_TRUE(Start(Vantrel::Instance()));
    SurveyManager::Instance().config = OrteliaGames::Toolery::OGUtility::LoadConfig<SurveyConfig>();
    CrossPromoLevelManager::Instance().config = OrteliaGames::Toolery::OGUtility::LoadConfig<CrossPromoLevelConfig>();
    Surveys().clear();
    Step();
  }

  static std::vector<SurveyModel>& Surveys() { return SurveyManager::Instance().config->surveyCollection.surveyModels; }
  static std::vector<CrossPromoLevels>& Promos() { return CrossPromoLevelManager::Instance().config->crossPromoLevels; }

  // The panel of the level just completed, as the game manager opens it. The last one's is closed first.
  WinPanelControls& OpenPanel(int level) {
    if (panel) panel->Destroy();
    Step();
    UserProfile& user = GameManager::User();
    user.LevelIndex = user.OpenedLevel = level + 1;
    GameManager::Instance()->ActiveLevel = {.LN = level, .LQ = level};
    panel = {};
    The<AssetCatalog>().Instantiate("panels/level-complete").Then([this](const auto& loaded) { panel = loaded.Get(); });
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(panel); }));
    Step();
    return panel->Get<WinPanelControls>();
  }

  static bool Shown(std::string_view name) {
    const SceneObject* object = The<World>().FindByName(name);
    return object && object->IsActiveInHierarchy();
  }

  Handle<SceneObject> panel;
};

TEST_F(WinPanelTopAreaTest, TheLastLevelsCardComesOnlyAfterTheLastLevelAndANumberWithoutAGameIsPassedOver) {
  Promos() = {{.level = 3, .gameNumb = 2, .isBig = 0}};
  // The panel of a level short of the last: the list has nothing for it, so the small card shows.
  OpenPanel(350);
  EXPECT_FALSE(Shown("PromoBig"));
  EXPECT_FALSE(Shown("MessageLast"));
  EXPECT_TRUE(Shown("PromoSmall"));

  WinPanelControls& last = OpenPanel(356);
  ASSERT_TRUE(Shown("PromoBig"));
  EXPECT_FALSE(Shown("Medallion"));
  EXPECT_TRUE(Shown("MessageLast"));
  EXPECT_FALSE(Shown("Message"));
  EXPECT_EQ(last.crossPromoMessageTextLast->text,
            "You completed all levels, congrats. New levels are on the way. In the meantime, you can play our other "
            "game Ravelu");
  EXPECT_EQ(last.gameTitle->text, "Ravelu");
  EXPECT_EQ(last.crossPromoHigh->PromoMap(), "qz2and");

  // Game 3 of the series has no picture on the panel, and a remote list may name one.
  for (const int game : {0, 3, -1}) {
    Promos() = {{.level = 7, .gameNumb = game, .isBig = 1}};
    OpenPanel(7);
    EXPECT_FALSE(Shown("PromoBig")) << game;
    EXPECT_TRUE(Shown("Medallion")) << game;
    EXPECT_TRUE(Shown("PromoSmall")) << game;
  }
  Promos().clear();
  OpenPanel(356);
  EXPECT_FALSE(Shown("PromoBig")) << "an empty list has no card for the last level";
}

TEST_F(WinPanelTopAreaTest, ABigCardOnTheLevelWinsWhereverItStandsInTheList) {
  for (const bool bigFirst : {false, true}) {
    const CrossPromoLevels small{.level = 7, .gameNumb = 2, .isBig = 0}, big{.level = 7, .gameNumb = 1, .isBig = 1};
    Promos() = bigFirst ? std::vector{big, small} : std::vector{small, big};
    WinPanelControls& controls = OpenPanel(7);
    EXPECT_TRUE(Shown("PromoBig")) << bigFirst;
    EXPECT_FALSE(Shown("PromoSmall")) << bigFirst;
    EXPECT_FALSE(Shown("Medallion")) << bigFirst;
    EXPECT_EQ(controls.gameTitle->text, "Noggora");
    ASSERT_TRUE(controls.crossPromoHigh->Promo());
    EXPECT_EQ(controls.crossPromoHigh->Promo()->title, "Noggora");
  }
}

TEST_F(WinPanelTopAreaTest, ASurveyKeepsOurGamesAwayAndItsSharesAlwaysMakeAHundred) {
  Promos() = {{.level = 7, .gameNumb = 1, .isBig = 1}};
  Surveys() = {{.Qcode = 2, .Lv = 7, .value = 38}};
  for (int open = 0; open < 5; ++open) {
    WinPanelControls& controls = OpenPanel(7);
    ASSERT_TRUE(Shown("Survey"));
    EXPECT_FALSE(Shown("PromoBig"));
    EXPECT_FALSE(Shown("PromoSmall"));
    EXPECT_FALSE(Shown("Medallion"));
    EXPECT_EQ(controls.questionText->text, "Hints or thinking longer?");
    const float first = std::stof(controls.valueTexts[0]->text.substr(1));
    const float second = std::stof(controls.valueTexts[1]->text.substr(1));
    EXPECT_NEAR(first + second, 100, 0.11) << controls.valueTexts[0]->text << " " << controls.valueTexts[1]->text;
    EXPECT_NEAR(first, 38, 2.05);
  }
  EXPECT_THAT(Sent("firebase", "ev_level_survey_show"), testing::SizeIs(5));

  // An answer fades the other and ends the countdown, so the survey stays once the time is up.
  Play("tap Answer2\nwait 9");
  EXPECT_TRUE(Shown("Survey"));
  EXPECT_FALSE(Shown("Survey/Timer"));
  EXPECT_THAT(Sent("firebase", "ev_level_survey_answer"), testing::ElementsAre(testing::HasSubstr("I think longer")));
  // Without one, Tovan's medallion comes back.
  OpenPanel(7);
  Play("wait 9");
  EXPECT_FALSE(Shown("Survey"));
  EXPECT_TRUE(Shown("Medallion"));
}

}  // namespace
}  // namespace quorbit
