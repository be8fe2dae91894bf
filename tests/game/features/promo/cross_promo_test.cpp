/*
 * Checks cross promotion in layers, from plain functions up to widgets on a running SDK. First a
 * share text and a draw number become a target, and a catalogue yields a random game; then a JSON
 * text replaces the level list. The card tests start Vantrel in SetUp, build a small scene, and
 * follow a choice from the catalogue through the card's title and picture to the page opened in
 * the browser. The map button's tests add time, as it draws again while it is on screen.
 */
#include <gmock/gmock.h>
#include <set>

#include "engine/core/json.h"
#include "game/features/promo/cross_promo_card_with_sprite.h"
#include "game/features/promo/cross_promo_draw.h"
#include "game/features/promo/cross_promo_levels.h"
#include "game/features/promo/cross_promo_map_button.h"
#include "game/startup/init.h"
#include "sdk/engagement/promotion/vantrel.h"
#include "sdk/framework/managers/timeout_manager.h"
#include "sdk/framework/utilities/og_utility.h"
#include "sdk/services/remote/orbisk.h"
#include "tests/support/runtime_test.h"
#include "tests/support/sdk_test.h"

namespace quorbit {
namespace {

using OrteliaGames::VantrelModule::CrossPromo;
using OrteliaGames::VantrelModule::Resolution;
using OrteliaGames::VantrelModule::Vantrel;
using testing::ElementsAre;
using testing::HasSubstr;

// A draw goes to the first target whose running sum of shares is not below it. With 30,30,20,20
// the sums are 30, 60, 80 and 100, so 30 still gives target 0 and 31 gives target 1. As draws
// start at 0, the first target gets 31 of the hundred values and the last gets 19.
TEST(CrossPromoDrawTest, TheSharesSplitTheHundredDrawsAndAnythingButFourWholeNumbersGivesTheDefault) {
  const promo::PromoDistribution spread = promo::ParseDistribution("30,30,20,20");
  EXPECT_EQ(spread, (promo::PromoDistribution{30, 30, 20, 20}));
  const std::pair<int, int> spreadCases[] = {{0, 0}, {30, 0}, {31, 1}, {60, 1}, {61, 2}, {80, 2}, {81, 3}, {99, 3}};
  for (const auto& [r, target] : spreadCases) EXPECT_EQ(promo::ChooseTarget(spread, r), target) << r;
  const std::pair<int, int> defaultCases[] = {{0, 0}, {50, 0}, {51, 1}, {99, 1}};
  for (const auto& [r, target] : defaultCases) {
    EXPECT_EQ(promo::ChooseTarget(promo::kDefaultDistribution, r), target) << r;
  }
  // One unusable part drops the whole text: too few parts, a letter, an empty part and a fraction
  // each lead to the default shares, not to a partly filled set.
  for (const std::string_view text : {"100", "", "30,30,20", "30,x,20,20", "30,30,,20", "3.5,30,20,20"}) {
    EXPECT_EQ(promo::ParseDistribution(text), promo::kDefaultDistribution) << text;
  }
  // Spaces around a number are accepted, and a fifth number is ignored without causing a fall back
  // to the default.
  EXPECT_EQ(promo::ParseDistribution(" 10, 20 ,30,40,99"), (promo::PromoDistribution{10, 20, 30, 40}));
}

TEST(CrossPromoDrawTest, ARandomCardDrawsOnlyAmongTheGamesWithoutAButtonOfTheirOwnAndNoneWhenThereAreNone) {
  Random random(7);
  OrteliaGames::VantrelModule::CrossPromoData catalogue{
      "", {{"t", {.title = "Tindrel"}}, {"p", {.title = "Plumvex Deluxe"}}}};
  EXPECT_FALSE(promo::DrawEligiblePromo(catalogue, random));
  catalogue.Promos["n"] = {.title = "Noggora"};
  // The seed is fixed and the draw is repeated, so that a game with a button of its own slipping
  // into the choice would very likely show.
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(promo::DrawEligiblePromo(catalogue, random)->title, "Noggora");
}

class CrossPromoLevelsTest : public RuntimeTest {};

TEST_F(CrossPromoLevelsTest, TheRemoteListReplacesThePackagedOneWholeAndABlankOneKeepsIt) {
  // The order of the fields matters to the hash. Where std::hash of 5 is 5, this is 5 * 397 =
  // 1985, ^ 2 = 1987, * 397 = 788839, ^ 1 = 788838.
  EXPECT_EQ(CrossPromoLevelsHash{}(CrossPromoLevels{.level = 5, .gameNumb = 2, .isBig = 1}),
            ((std::hash<int>{}(5) * 397) ^ 2) * 397 ^ 1);
  CrossPromoLevelConfig config;
  config.crossPromoLevels = {{.level = 6, .gameNumb = 1, .isBig = 1}};
  // The key is spelled crosPromoLevels, with a single s, both when written here and when read
  // below; a remote text has to use the same spelling.
  EXPECT_EQ(config.ToJson(), R"({"crosPromoLevels":[{"level":6,"gameNumb":1,"isBig":1}]})");

  CrossPromoLevelManager manager;
  // The manager works on this very object, so what it parses can be read back from config at the
  // end.
  manager.config = &config;
  config.CrossPromoComplimentLevels = "  ";
  EXPECT_THAT(manager.UpdateLatestConfig(), ElementsAre(CrossPromoLevels{6, 1, 1}));
  config.CrossPromoComplimentLevels = R"({"crosPromoLevels": [{"level": 9, "gameNumb": 2, "isBig": 0}]})";
  EXPECT_THAT(manager.UpdateLatestConfig(), ElementsAre(CrossPromoLevels{9, 2, 0}));
  config.CrossPromoComplimentLevels = R"({"crosPromoLevels": [{"level": 1}, )";
  // The text breaks off inside the array, so parsing throws and the caller has to expect that. The
  // list from the call before is still whole afterwards.
  EXPECT_ANY_THROW(manager.UpdateLatestConfig());
  EXPECT_THAT(config.crossPromoLevels, ElementsAre(CrossPromoLevels{9, 2, 0})) << "a broken text changes nothing";
}

// The cards and the map's button over Vantrel, started on the packaged catalogue unless a test replaces it.
class CrossPromoCardTest : public SdkTest {
 protected:
  // Consent and Orbisk come before Vantrel. A failed ASSERT in SetUp makes gtest skip the test
  // body, so no card is tried on an SDK that did not start.
  void SetUp() override {
    Relaunch();
    SettleConsent();
    Start(OrteliaGames::OrbiskModule::Orbisk::Instance());
    using OrteliaGames::Toolery::TimeoutManager;
    TimeoutManager::Instance()->CreateContext(TimeoutManager::InitializationContext, 5);
    ASSERT_TRUE(Start(Vantrel::Instance()));
  }

  CrossPromoCardWithSprite& ShowCard(std::string_view fields) {
    // Doubled braces come out of Format as single ones, and {0} takes the caller's extra fields
    // for the card. Content is both the part that is shown or hidden and the button that is
    // tapped.
    Show(
        Format("Card: {{size: [600, 400], CrossPromoCardWithSprite: {{content: Content, rawImage: Content/Picture, "
               "button: Content, {0}}}, children: {{Content: {{size: [600, 400], Button: {{}}, children: {{Picture: "
               "{{Image: {{}}}}}}}}}}}}",
               fields));
    return Named("Card").Get<CrossPromoCardWithSprite>();
  }
};

TEST_F(CrossPromoCardTest, TheSeriesKeysPickTheirGameAndAnyOtherKeepsTheCardsOwn) {
  CrossPromoCardWithSprite& card = ShowCard("loadOnEnable: false, promoMap: tdand");
  EXPECT_FALSE(Named("Card").FindChild("Content")->IsActive()) << "hidden until it is told what to show";
  card.ComplimentChangePromo("noggora2", Resolution::MediumResolution);
  EXPECT_EQ(card.PromoMap(), "qz2and");
  EXPECT_EQ(card.GetResolution(), Resolution::MediumResolution);
  ASSERT_TRUE(card.Promo());
  EXPECT_EQ(card.Promo()->title, "Ravelu");
  // No frame runs between the change and this check, so the texture has to be there when
  // ComplimentChangePromo returns.
  EXPECT_TRUE(Named("Picture").Get<Image>().texture);
  // noggora3 is not one of the known keys, so the card stays with the game that noggora2 gave it.
  card.ComplimentChangePromo("noggora3", Resolution::LowResolution);
  EXPECT_EQ(card.PromoMap(), "qz2and");
  card.ComplimentChangePromo("noggora1", Resolution::LowResolution);
  EXPECT_EQ(card.Promo()->title, "Noggora");
  Play("tap Content");
  EXPECT_THAT(Sent("browser", "open"), ElementsAre(HasSubstr("noggora")));
}

TEST_F(CrossPromoCardTest, ACatalogueOfOnlyButtonedGamesEndsTheDrawWithAnEmptyCard) {
  // The catalogue has to be replaced before the card is shown, because loadOnEnable makes the card
  // draw as soon as it appears.
  Vantrel::Config()->CrossPromoData = {"", {{"t", {.title = "Tindrel"}}, {"p", {.title = "Plumvex"}}}};
  CrossPromoCardWithSprite& card = ShowCard("loadOnEnable: true");
  EXPECT_FALSE(card.Promo());
  EXPECT_TRUE(Named("Card").FindChild("Content")->IsActive()) << "the card keeps its place";
  EXPECT_THAT(log, testing::Contains(HasSubstr(", reloading")));
  EXPECT_THAT(log, testing::Contains(HasSubstr("Crosspromo is null")));
}

TEST_F(CrossPromoCardTest, TheMapButtonShowsTheGameItDrewAndOpensIt) {
  Show("Button: {use: promo/map-button, onTap: Button.OnClick}");
  RunFor(0.1);
  const CrossPromoMapButton& button = Named("Button").Get<CrossPromoMapButton>();
  // An ASSERT, because the target is used as an index into icons below and -1 must not get that
  // far.
  ASSERT_GE(button.Target(), 0);
  EXPECT_LE(button.Target(), 1) << "the default shares name the first two games only";
  const std::string icons[] = {"promo/icon-noggora", "promo/icon-ravelu"};
  EXPECT_EQ(Named("Icon").Get<Image>().art.name, icons[button.Target()]);
  Play("tap Button");
  EXPECT_THAT(Sent("browser", "open"), ElementsAre(HasSubstr(button.Target() == 0 ? "noggora" : "ravelu")));
}

TEST_F(CrossPromoCardTest, TheMapButtonTakesItsSharesFromTheRemoteSettingAndDrawsAgainEveryTenSeconds) {
  Spawn("Init: {enabled: false}");
  Init::Instance()->Config = OrteliaGames::Toolery::OGUtility::LoadConfig<AppConfig>();
  // The running sums are 0, 0, 50 and 100: draws 1 to 50 give target 2, 51 to 99 give target 3,
  // and the second game is out of reach.
  Init::Instance()->Config->crossPromoDistribution = "0,0,50,50";
  Show("Button: {use: promo/map-button, onTap: Button.OnClick}");
  RunFor(0.1);
  const CrossPromoMapButton& button = Named("Button").Get<CrossPromoMapButton>();
  EXPECT_EQ(button.Distribution(), (promo::PromoDistribution{0, 0, 50, 50}));
  // Only a draw of 0 reaches the first game; the rest go to the third and the fourth, half each.
  const CrossPromoCardWithSprite& card = Named("Card").Get<CrossPromoCardWithSprite>();
  std::set<std::string> shown;
  for (int turn = 0; turn < 8; ++turn) {
    const std::string title = card.Promo()->title;
    // Stops half a second short of the next draw. With the 0.52 seconds below, a turn lasts 0.02
    // seconds longer than the rotation, which keeps the loop just behind the draws.
    RunFor(CrossPromoMapButton::kRotationSeconds - 0.5);
    EXPECT_EQ(card.Promo()->title, title) << "no draw within ten seconds";
    shown.insert(title);
    // A draw waits for the first frame past ten seconds.
    RunFor(0.52);
  }
  // The set drops repeats, so the eight turns have to bring both titles, in whatever order, and no
  // third one.
  EXPECT_THAT(shown, testing::UnorderedElementsAre("Tindrel", "Plumvex"));
  EXPECT_EQ(Named("Icon").Get<Image>().art.name, button.Target() == 3 ? "promo/icon-plumvex" : "promo/icon-tindrel");
}

}  // namespace
}  // namespace quorbit
