/*
 * Checks when a game of chance is due after a level, which one it is, and how the screen around
 * such a game opens, pays and closes. The choice is tested by setting the remote config and asking
 * the manager. The screen is tested with a small coin game: a tap plays it, its event brings the
 * prize to the controller, and the controller shows the prize and starts the closing, which
 * returns the game to the map.
 */
#include "game/bonus/gamble/gamble_manager.h"
#include "game/startup/init.h"
#include "tests/support/driver_test.h"
#include "tests/support/game_flow.h"

namespace quorbit {
namespace {

using Names = std::vector<std::string>;

class GambleChoiceTest : public RuntimeTest {};

TEST_F(GambleChoiceTest, TheGamesTakeTurnsFromTheLevelAfterTheFirstAtTheInterval) {
  struct Case {
    int start;
    int frequency;
    std::vector<int> due;
    std::vector<int> notDue;
    std::vector<std::pair<int, GambleType>> types;
  };
  // From level 14 a game is due every 6 levels, and the number of intervals since then picks it:
  // 26 is two intervals on and gives the third game, while 38 is four on and wraps round to the
  // first. Level 5, before the start, also gets the first game.
  const Case cases[] = {
      {13,
       6,
       {14, 20, 26, 32, 38},
       {1, 13, 15, 19, 21},
       {{14, GambleType::Slot},
        {20, GambleType::Plinko},
        {26, GambleType::MagicCupShuffle},
        {32, GambleType::PirateCupShuffle},
        {38, GambleType::Slot},
        {5, GambleType::Slot}}},
      // An interval of 0 offers a game only just past the first level, and always the first game.
      {13, 0, {14}, {13, 15, 20}, {{14, GambleType::Slot}, {40, GambleType::Slot}}},
  };
  for (const Case& each : cases) {
    RemoteConfigAdmost& config = Init::RemoteConfigAdmost();
    config.gambleEnabled = true;
    config.gambleStartLevel = each.start;
    config.gambleLevelFrequency = each.frequency;
    const GambleManager manager;
    for (const int level : each.due) EXPECT_TRUE(GambleManager::IsGambleDue(level)) << level;
    for (const int level : each.notDue) EXPECT_FALSE(GambleManager::IsGambleDue(level)) << level;
    for (const auto& [level, type] : each.types) EXPECT_EQ(manager.GambleTypeFor(level), type) << level;
    config.gambleEnabled = false;
    // Asks again for a level that was due a moment ago, so the refusal can come only from the
    // switch.
    EXPECT_FALSE(GambleManager::IsGambleDue(each.due.front()));
  }
}

// A game of chance that pays two prizes a play.
class CoinFlip : public Component, public IGamble {
 public:
  static void Describe(Type<CoinFlip>&) {}
  // Raises the prize within the call itself, so a test need not wait for a game to finish.
  void PlayGamble() override { PrizeGained.Raise(2); }
  void ResetGamble() override {}
};

class CoinScreenController : public GambleScreenController<CoinFlip> {
 public:
  static void Describe(Type<CoinScreenController>& type) { type.Base<GambleScreenController<CoinFlip>>(); }

  int prizes = 0;

 protected:
  void Initialize() override {
    GambleScreenController::Initialize();
    // The name has to match Act(Play) in the template, since a tap on the coin reaches the game
    // through this action.
    HandleAction("Play", [this] { GambleController->PlayGamble(); });
    GambleController->PrizeGained.Subscribe(this, [this](int amount) { OnPrizeGained(amount); });
  }

  void OnPrizeGained(int amount) override {
    prizes += amount;
    // The way to decline goes first, then the prize appears. CloseAfterPrize comes last and
    // returns at once; the prize stays in view for two seconds before the screen goes.
    View().CloseNoThanksButton();
    View().OpenPrizePopup(amount);
    CloseAfterPrize();
  }
};

// A screen whose look is missing from the content.
class LostScreenController : public CoinScreenController {};

// Both methods open a screen in the same way; the difference is that the content has a look for
// the first and none for the second.
class CoinManager : public GambleManager {
 public:
  Handle<CoinScreenController> Open() { return OpenScreen<CoinScreenController>(GambleType::Plinko); }
  Handle<LostScreenController> OpenLost() { return OpenScreen<LostScreenController>(GambleType::Slot); }
};

class GambleFrameTest : public DriverTest {
 protected:
  GambleFrameTest() {
    The<TypeRegistry>().Add<CoinFlip, CoinScreenController, LostScreenController, CoinManager>();
    // The name ends in the screen's class, which ties the look to its controller. The shared frame
    // supplies the parts that the tests use but this text does not define, such as Panel/Exit and
    // NoThanks.
    SetContent("templates/Basalto/CoinScreenController", R"yaml(
use: gamble/frame
titleKey: GambleWon
CoinScreenController: {view: self, GambleController: Panel/Game/Coin}
GambleScreenView: {_prizeIcons: [Panel/Prize/Icons/One, Panel/Prize/Icons/Two]}
children:
  Panel:
    children:
      Game: {children: {Coin: {CoinFlip: {}, size: 300, Panel: {}, onTap: root.Act(Play)}}}
      Prize: {children: {Icons: {children: {One: {size: 100, Panel: {}}, Two: {size: 100, Panel: {}}}}}}
)yaml");
    StartedGameManager();
    Spawn("{tag: TopCanvas, Canvas: }");
  }

  static const Names& History() { return UIManager::Instance()->History.Entries(); }
  static bool Has(const std::string& name) { return std::ranges::count(History(), name) > 0; }
  CoinManager& Manager() { return Spawn("{CoinManager: }").Get<CoinManager>(); }
};

TEST_F(GambleFrameTest, APrizeShowsItsPictureThenTheScreenClosesItselfAndTheRestOfTheGameGoesOn) {
  int othersTicks = 0;
  SceneObject& other = Spawn("{}");
  // The counter is passed as a parameter and not captured: the lambda object is gone after this
  // statement, while the coroutine keeps its parameters in its own frame.
  other.StartTask([](int& ticks) -> Task {
    for (;;) {
      ++ticks;
      co_await Seconds(0.1);
    }
  }(othersTicks));

  const Handle<CoinScreenController> screen = Manager().Open();
  ASSERT_TRUE(screen);
  EXPECT_TRUE(Has("Gamble"));
  // The exit is there from the start, but the button to decline comes late: still hidden after 1
  // second and visible by 5.2.
  Play("wait 1\nexpect visible Panel/Exit\nexpect hidden NoThanks\nwait 4.2\nexpect visible NoThanks");
  // The amount picks the icon, so a prize of 2 shows the second one and hides the first.
  Play(
      "tap Panel/Game/Coin\nwait 0.1\nexpect visible Panel/Prize\nexpect hidden Panel/Prize/Icons/One\n"
      "expect visible Panel/Prize/Icons/Two\nexpect hidden NoThanks");
  EXPECT_EQ(screen->prizes, 2);
  // With the 0.1 before it, this makes 1.6 seconds since the prize, short of the two; the next
  // wait goes past them.
  Play("wait 1.5");
  EXPECT_TRUE(screen) << "it closes two seconds after the prize";
  const int ticksBefore = othersTicks;
  Play("wait 1");
  EXPECT_FALSE(screen);
  EXPECT_FALSE(Has("Gamble"));
  EXPECT_EQ(GameManager::Instance()->State(), GameState::Map);
  EXPECT_GT(othersTicks, ticksBefore) << "closing stops only the screen's own tasks";
}

TEST_F(GambleFrameTest, TheBackKeyForTheGameAndTheExitButtonCloseItAndOtherNamesDoNot) {
  Handle<CoinScreenController> screen = Manager().Open();
  Play("wait 0.5");
  // The event carries the name of the screen that the back key is meant for, and this screen
  // answers to "Gamble" alone.
  UIManager::BackButtonClicked().Raise("Map");
  Play("wait 0.1");
  EXPECT_TRUE(screen);
  UIManager::BackButtonClicked().Raise("Gamble");
  Play("wait 0.1");
  EXPECT_FALSE(screen);
  EXPECT_FALSE(Has("Gamble"));

  // Opened a second time to show that the first closing left nothing behind that would keep the
  // screen from opening or leaving again.
  screen = Manager().Open();
  EXPECT_TRUE(Has("Gamble"));
  Play("wait 0.5\ntap Panel/Exit\nwait 0.1");
  EXPECT_FALSE(screen);
  EXPECT_FALSE(Has("Gamble"));
  EXPECT_EQ(TakeFaults(), std::vector<std::string>{});
}

// The level's end must not stop at a game that cannot be shown.
TEST_F(GambleFrameTest, AScreenThatCannotBeShownGoesOnToTheMap) {
  // Starts from the level's end, so that the change to the map can come only from the failed
  // opening.
  GameManager::Instance()->SetState(GameState::LevelUp);
  // The failure comes back as an empty handle and not as an exception, so the caller needs no
  // handling of its own to go on.
  EXPECT_FALSE(Manager().OpenLost());
  EXPECT_EQ(GameManager::Instance()->State(), GameState::Map);
  EXPECT_FALSE(Has("Gamble"));
  // A missing look is expected to be reported here, so the faults are taken away without being
  // compared.
  TakeFaults();
}

}  // namespace
}  // namespace quorbit
