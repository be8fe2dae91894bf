#include <algorithm>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/scene/world.h"
#include "game/bonus/bonus_level_manager.h"
#include "game/bonus/unlock/bonus_level_button.h"
#include "game/bonus/unlock/bonus_level_panel_button.h"
#include "game/features/map/bg_number_control.h"
#include "game/flow/game_manager.h"
#include "game/startup/profile/profile_manager.h"
#include "platform/local/journal.h"
#include "sdk/services/inventory/duskel.h"
#include "tests/support/temporary_folder.h"
#include "tools/drive/game_steps.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;

constexpr std::string_view kToThePage = "tap SpecialLevelsTab\nwait 1.5";
// One video watched to its end for the second panel (the first panel's button comes before it).
constexpr std::string_view kWatchForTheSecond = "tap RwButton#2\nuntil CloseAd\nwait 6\ntap CloseAd\nwait 1";

// The real game with its packaged bonus levels, played by taps on the special-levels page and on the map. The player
// is put at a level by hand, and the game started again on that profile, as a returning player.
class SpecialLevelsPageTest : public testing::Test {
 protected:
  SpecialLevelsPageTest() = default;
  // A phone whose remote settings are these.
  explicit SpecialLevelsPageTest(std::string_view remote) {
    WriteFileAtomically(folder / "device.yaml", Format("remote:\n  firebase: {0}\n", remote));
    game.emplace(DriveOptions{.deviceFile = folder / "device.yaml"});
  }

  void SetUp() override {
    game->Start();
    Play("until Ok\ntap Ok\nuntil Refuse\ntap Refuse\nwait 1\ntap Gameplay/Safe/Top/Home\nwait 1.5");
  }

  void Play(std::string_view steps) { game->driver.RunScript(steps, "special levels"); }

  // Opened up to `opened`, with the records changed by `change`, and back on the map after a restart.
  void Reach(int opened, const std::function<void(std::vector<BonusLevel>&)>& change = {}) {
    UserProfile user = GameManager::User();
    user.OpenedLevel = user.LevelIndex = opened;
    user.PassedLevels.clear();
    for (int level = 1; level < opened; ++level) user.PassedLevels.push_back({level, level});
    if (change) change(user.BonusLevels);
    ProfileManager::Instance()->SetUser(user);
    Play("restart\nuntil MapMirror\nwait 2");
  }

  static int Owned(std::string_view id) { return Duskel::GetOwnedQuantity(id); }
  static BonusLevel& Record(int index) { return BonusLevelManager::User().BonusLevels.at(index); }
  static BonusLevelPanelButton& Panel(int index) {
    SceneObject* panel = The<World>().FindByName(Format("Button Level {0}", index + 1));
    if (!panel) throw Error("no panel {0}", index + 1);
    return panel->Get<BonusLevelPanelButton>();
  }
  static BonusLevelButton& MapButton(int levelNo) {
    for (const Handle<BonusLevelButton>& button : BonusLevelManager::Instance().bonusLevelButtons) {
      if (button && button->LevelData().levelNo == levelNo) return *button;
    }
    throw Error("no map button of bonus level {0}", levelNo);
  }

  TemporaryFolder folder;
  std::optional<DrivenGame> game{std::in_place, DriveOptions{}};
};

// Brain points in the key's place, and videos.
class SpecialLevelsPointsTest : public SpecialLevelsPageTest {
 protected:
  SpecialLevelsPointsTest() : SpecialLevelsPageTest("{specLevelUnlockVersion: 5}") {}
};

TEST_F(SpecialLevelsPointsTest, APanelIsCoveredUntilItsLevelIsOpenedAndTheCoverNamesThatLevel) {
  Reach(9);
  Play(kToThePage);
  EXPECT_EQ(BonusLevelManager::Instance().BonusLevelCount(),
            static_cast<int>(BonusLevelManager::Instance().Levels().size()))
      << "as many bonus levels are offered as the game has";
  EXPECT_FALSE(Panel(0).ignoredObject->IsActive());
  EXPECT_TRUE(Panel(1).ignoredObject->IsActive());
  // The first cover on the page is the second panel's.
  Play("expect text Cover#1 \"Opens at level 10\"");
  EXPECT_ANY_THROW(Play("tap BpButton#2")) << "a covered panel's button is out of reach";
  EXPECT_TRUE(Record(1).isLocked);

  // The first panel is in reach: its 25 brain points unlock it, and it offers play.
  Play("tap BpButton#1\nwait 0.5\nexpect visible PlayButton");
  EXPECT_EQ(Owned("it-brainpoint"), 25);
  EXPECT_FALSE(Record(0).isLocked);
  // Play asks the manager for the level itself.
  Play("tap PlayButton\nwait 1");
  EXPECT_EQ(BonusLevelManager::Instance().activeLevelData.prefabName, "BL_3002");

  Reach(10);
  Play(kToThePage);
  EXPECT_FALSE(Panel(1).ignoredObject->IsActive());
  Play("expect text Cover#1 \"Opens at level 15\"");
  EXPECT_FALSE(Record(0).isLocked) << "the unlock was stored";
  EXPECT_EQ(game->Faults(), 0);
}

class SpecialLevelsKeysAndPointsTest : public SpecialLevelsPageTest {
 protected:
  SpecialLevelsKeysAndPointsTest() : SpecialLevelsPageTest("{specLevelUnlockVersion: 2}") {}
};

// The fourth bonus level costs three keys, or 75 brain points.
TEST_F(SpecialLevelsKeysAndPointsTest, ShortOfKeysTheShopOpensAndThePointsUnlockTheLevel) {
  Reach(20);
  Duskel::SetOwnedQuantity("it-key", 2);
  Duskel::SetOwnedQuantity("it-brainpoint", 75);
  Play(std::string(kToThePage) +
       "\ndrag Card#1 by 0 900\nwait 1\nexpect text KeyButton#4 3\nexpect text BpButton#4 75");
  Play("tap KeyButton#4\nwait 1\nexpect visible Shop/Offers");
  EXPECT_EQ(Owned("it-key"), 2);
  EXPECT_TRUE(Record(3).isLocked);

  Play(std::string(kToThePage) + "\ntap BpButton#4\nwait 0.5\nexpect visible PlayButton");
  EXPECT_EQ(Owned("it-brainpoint"), 0);
  EXPECT_EQ(Owned("it-key"), 2);
  EXPECT_FALSE(Record(3).isLocked);
  EXPECT_FALSE(Panel(3).kyButton->IsActive());
  EXPECT_FALSE(Panel(3).bpButton->IsActive());
  EXPECT_EQ(game->Faults(), 0);
}

// The second bonus level takes three videos. Each watch is kept with the player's record, across a restart.
TEST_F(SpecialLevelsPageTest, ThreeWatchesCountedAcrossARestartUnlockTheLevel) {
  Reach(10);
  Play(std::string(kToThePage) + "\nexpect text RwButton#2 0/3\n" + std::string(kWatchForTheSecond) +
       "\nexpect text RwButton#2 1/3");
  EXPECT_EQ(Record(1).watchCount, 1);

  Play("restart\nuntil MapMirror\nwait 2\n" + std::string(kToThePage) + "\nexpect text RwButton#2 1/3\n" +
       std::string(kWatchForTheSecond) + "\nexpect text RwButton#2 2/3");
  EXPECT_TRUE(Record(1).isLocked);
  Play(std::string(kWatchForTheSecond) + "\nexpect visible PlayButton");
  EXPECT_EQ(Panel(1).rewardedPercent->text, "3/3");
  EXPECT_FALSE(Panel(1).rwButton->IsActive()) << "the video button goes with the lock";
  EXPECT_FALSE(Record(1).isLocked);

  Play("restart\nuntil MapMirror\nwait 2\n" + std::string(kToThePage) + "\nexpect visible PlayButton");
  EXPECT_EQ(Record(1).watchCount, 3);
  EXPECT_EQ(game->Faults(), 0);
}

TEST_F(SpecialLevelsPageTest, AMapButtonShowsItsStarsOneASecondAndOneOutOfReachIsDimmedAndIgnoresTaps) {
  Reach(6, [](std::vector<BonusLevel>& records) {
    records[0].isLocked = false;
    records[0].Star = 2;
  });
  BonusLevelButton& first = MapButton(1);
  EXPECT_EQ(first.PopupState(), BonusLevelPopupState::PLAY);
  EXPECT_EQ(MapButton(2).PopupState(), BonusLevelPopupState::NONE) << "bonus level 2 waits for level 10";
  EXPECT_FLOAT_EQ(MapButton(2).sprites.front()->tint.a, 0.5f);

  // As after a finished bonus level.
  BonusLevelManager::Instance().UpdateBonusLevelButtonUI(1);
  Play("expect visible MapBonusStar1");
  EXPECT_FALSE(first.stars[1]->IsActive());
  Play("wait 0.9");
  EXPECT_FALSE(first.stars[1]->IsActive());
  Play("wait 0.2\nexpect visible MapBonusStar2\nwait 2");
  EXPECT_FALSE(first.stars[2]->IsActive());

  // A tap on the first button is taken; one on the button out of reach, further up the road, is ignored.
  const auto clicks = [] {
    const std::vector<JournalEntry> sent = The<Journal>().Read("firebase");
    return std::ranges::count_if(sent, [](const JournalEntry& entry) { return entry.name == "ev_spec_level_click"; });
  };
  Play("tap MapBonusFace#1\nwait 0.5\nexpect visible BonusLevelPopupController/Card\nback\nwait 1");
  EXPECT_EQ(clicks(), 1);
  Play("drag MapMirror by 0 -1500\nwait 1\ntap MapBonusFace#2\nwait 0.5");
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(game->Faults(), 0);
}

// Past the last bonus level the road's bonus buttons are given no level, and show nothing.
TEST_F(SpecialLevelsPageTest, FarAlongTheRoadTheBonusButtonsWithoutALevelStayEmpty) {
  Reach(85);
  // Seven bonus levels, as a remote list may say, so that the road past level 35 has buttons without one.
  BonusLevelManager& manager = BonusLevelManager::Instance();
  BonusLevelCollection seven{.LevelDatas = manager.Levels()};
  seven.LevelDatas.resize(7);
  manager.config->bonusLevelJson = ToJson(seven);
  manager.UpdateLatestConfig();
  for (BgNumberControl* road : The<World>().FindAll<BgNumberControl>())
    road->SetBaseNumberForBonusLevel(road->BaseNumberForBonusLevel());
  ASSERT_EQ(manager.Levels().size(), 7u);
  int empty = 0;
  for (const BonusLevelButton* button : The<World>().FindAll<BonusLevelButton>()) {
    if (button->LevelData().levelNo != 0) continue;
    EXPECT_FALSE(button->buttonContainer->IsActive());
    ++empty;
  }
  EXPECT_GE(empty, 3) << "the live tiles past bonus level 7 each have their button";
  EXPECT_EQ(game->Faults(), 0);
}

}  // namespace
}  // namespace quorbit
