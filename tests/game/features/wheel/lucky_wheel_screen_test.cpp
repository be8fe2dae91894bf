#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/preferences.h"
#include "engine/scene/world.h"
#include "game/features/wheel/lucky_wheel_view.h"
#include "game/features/wheel/timer_view.h"
#include "game/flow/game_manager.h"
#include "game/screens/popups/pass_popups_control.h"
#include "game/startup/audio/audio_manager.h"
#include "sdk/engagement/notifications/fennick.h"
#include "sdk/framework/managers/global_events_manager.h"
#include "sdk/framework/utilities/date_time_utility.h"
#include "sdk/services/inventory/duskel.h"
#include "tools/drive/game_steps.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::FennickModule::Fennick;

constexpr int kHintSection = 2;  // Three hints, in the packaged table.
constexpr float kHintSectionQuantity = 3;

// The real game, played by taps on the wheel, with the player's level and what they own set by hand beforehand.
class LuckyWheelScreenTest : public testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    Play("until Ok\ntap Ok\nuntil Allow\ntap Allow\nwait 1\ntap Gameplay/Safe/Top/Home\nwait 1.5");
    ReachLevel(12);
  }

  void Play(std::string_view steps) { game.driver.RunScript(steps, "lucky wheel"); }
  static void ReachLevel(int level) {
    GameManager::User().OpenedLevel = level;
    GameManager::User().LevelIndex = level;
    GameManager::Instance()->UpdateUserProfile();
    OrteliaGames::Toolery::GlobalEventsManager::Save().Raise();
  }
  static int Owned(std::string_view id) { return Duskel::GetOwnedQuantity(id); }
  static LuckyWheelView& Wheel(std::string_view root) {
    SceneObject* object = The<World>().FindByName(root);
    if (!object) throw Error("no {0}", root);
    return *object->FindInChildren<LuckyWheelView>(Search::IncludeInactive);
  }
  // Local time now becomes this time of the day, today or tomorrow.
  static void SetTimeOfDay(int hour, int minute) {
    const DateTime now = OrteliaGames::Toolery::DateTimeUtility::Now();
    DateTime target = now.Date().AddHours(hour).AddMinutes(minute);
    if (target < now) target = target.AddDays(1);
    The<Clock>().ShiftWallClock(target - now);
  }
  static bool NotificationScheduled(int id) {
    for (const auto& scheduled : Fennick::ScheduledNotifications()) {
      if (scheduled.Id == id) return true;
    }
    return false;
  }

  // Spins, checks that the pointer rests on the section that was drawn, claims it and checks that the player got
  // what that section pays. `doubled` on the second chance between levels.
  void SpinAndClaim(std::string_view root, std::string_view spinButton, bool doubled = false) {
    Play(Format("tap {0}\nwait 2.5", spinButton));
    const LuckyWheelView& wheel = Wheel(root);
    ASSERT_TRUE(wheel.CurrentReward()) << "the packaged sections all have weight";
    const LuckyWheelReward reward = *wheel.CurrentReward();
    const std::string section = Format("{0}/S{1}", root, wheel.CurrentIndex());
    Play(Format("expect on {0}/PinTip {1}/Thumb", root, section));
    const int points = Owned("it-brainpoint");
    const int item = reward.rewardType == RewardType::Item ? Owned(reward.itemReward.itemId) : 0;
    Play(Format("tap {0}/ClaimPrize\nwait 0.5", root));
    if (reward.rewardType == RewardType::Item) {
      const int paid = reward.itemReward.quantity * (doubled ? 2 : 1);
      EXPECT_EQ(Owned(reward.itemReward.itemId) - item, paid) << section;
      Play(Format("expect text {0}/Amount +{1}\nexpect text {2}/Amount/Label \"+ {1}\"", section, paid, root));
    } else if (reward.thumbnailId == LuckyWheelReward::kGiftBox) {
      EXPECT_THAT(Owned("it-brainpoint") - points, testing::AnyOf(75, 100)) << "granted at the claim";
    }
    Play("wait 4.5");
  }

  // The wheel between levels, as the level-complete panel's Next brings it, with only this section of weight.
  void OpenBetweenLevelsWith(int onlySection) {
    auto& sections = LuckyWheelManager::Instance().config->rewards.rewards;
    for (std::size_t i = 0; i < sections.size(); ++i) sections[i].weight = static_cast<int>(i) == onlySection;
    Duskel::SetOwnedQuantity("it-spin", 0);
    Duskel::SetOwnedQuantity("it-ticket", 2);
    ReachLevel(7);
    GameManager::Instance()->NextLevel();
    Play("until pass-popup/VideoSpin");
  }

  DrivenGame game{DriveOptions{}};
};

TEST_F(LuckyWheelScreenTest, TheWheelStopsOnTheSectionItPaysAndAVideoGivesASecondSpinThatDoesToo) {
  const Handle<AudioManager> audio = AudioManager::Instance();
  ASSERT_EQ(audio->currentBgIndex, 1);
  Play("expect visible WheelButton/Dot\ntap WheelButton\nwait 0.5\nexpect text LuckyWheel/SpinButton SPIN");
  // The wheel has a tune of its own, in a loop, while it is open.
  EXPECT_EQ(audio->currentBgIndex, 0);
  EXPECT_TRUE(audio->sfxPlayer->IsPlaying());
  EXPECT_TRUE(audio->sfxPlayer->loop);
  EXPECT_EQ(Owned("it-spin"), 1) << "the first wheel holds one spin";
  SpinAndClaim("LuckyWheel", "LuckyWheel/SpinButton");
  EXPECT_EQ(Owned("it-spin"), 0);
  // The badge of a new spin went with the spin, and only a spin brings it back.
  Duskel::AddItem("it-key", 1);
  Play("expect hidden WheelButton/Dot");
  Play(
      "expect visible LuckyWheel/VideoSpin\nexpect text LuckyWheel/Timer/Hours 01\nexpect text "
      "LuckyWheel/Timer/Minutes 59");

  // A ticket stands in for the video.
  Duskel::AddItem("it-ticket", 1);
  Play("tap LuckyWheel/VideoSpin\nwait 0.5\nexpect hidden LuckyWheel/VideoSpin");
  EXPECT_EQ(Owned("it-ticket"), 0);
  SpinAndClaim("LuckyWheel", "LuckyWheel/SpinButton");
  // The back key puts the wheel away while the map is behind it.
  Play("back\nwait 0.5\nexpect hidden LuckyWheel/Screen\nexpect WheelButton");
  EXPECT_FALSE(GameManager::Instance()->IsPopupActive());
  EXPECT_EQ(audio->currentBgIndex, 1) << "and the home's music comes back";
  EXPECT_EQ(game.Faults(), 0);
}

TEST_F(LuckyWheelScreenTest, TheCountdownOutlivesARestartAndItsEndGivesASpin) {
  Play("tap WheelButton\nwait 0.5");
  SpinAndClaim("LuckyWheel", "LuckyWheel/SpinButton");
  Play("tap LuckyWheel/Close\nwait 1\nrestart\nuntil MapMirror\nwait 2");
  // The level set by hand is not in the stored profile; the moment of the next free spin is.
  ReachLevel(12);
  Play(R"(tap WheelButton
wait 1.5
expect text LuckyWheel/Timer/Hours 01
expect text LuckyWheel/Timer/Minutes 59)");
  EXPECT_EQ(Owned("it-spin"), 0);
  Play("clock +2h\nwait 2\nexpect visible WheelButton/Dot\ntap LuckyWheel/SpinButton\nwait 0.5");
  EXPECT_EQ(Owned("it-spin"), 0) << "the spin that the countdown gave was spent";
  EXPECT_TRUE(Wheel("LuckyWheel").CurrentReward());
}

TEST_F(LuckyWheelScreenTest, AFreeSpinDueInTheDayIsNotifiedAndOneDueAtNightIsNot) {
  const struct {
    int hour, minute;
    bool notified;
  } cases[] = {{19, 59, true}, {21, 30, false}};  // Due at 21:59, and at 23:30.
  for (const auto& [hour, minute, notified] : cases) {
    Fennick::CancelAllScheduledNotifications();
    SetTimeOfDay(hour, minute);
    Duskel::SetOwnedQuantity("it-spin", 1);
    Play("tap WheelButton\nwait 0.5");
    SpinAndClaim("LuckyWheel", "LuckyWheel/SpinButton");
    EXPECT_EQ(NotificationScheduled(TimerView::kNotificationId), notified) << hour << ":" << minute;
    Play("tap LuckyWheel/Close\nwait 1");
  }
}

// The gift inside a gift box is granted as it is claimed; only its showing waits for the box to open, and a popup
// that goes before then takes nothing back and grants nothing twice.
TEST_F(LuckyWheelScreenTest, AGiftBoxPaysAtTheClaimEvenWhenThePopupGoesBeforeItOpens) {
  constexpr int kGiftSection = 3;
  OpenBetweenLevelsWith(kGiftSection);
  const int points = Owned("it-brainpoint");
  Play("tap pass-popup/VideoSpin\nwait 2.5\ntap pass-popup/ClaimPrize\nwait 0.2");
  const int paid = Owned("it-brainpoint") - points;
  EXPECT_THAT(paid, testing::AnyOf(75, 100));
  // No finger reaches past the prize, so the popup is taken away as its frame would.
  The<World>().FindByName("pass-popup")->Find<PassPopupsControl>()->Exit();
  Play("wait 4\nexpect hidden pass-popup");
  EXPECT_EQ(Owned("it-brainpoint") - points, paid);
  EXPECT_EQ(game.Faults(), 0);
}

// A wheel whose sections have no weight draws none: there is nothing to claim, and the spin button comes back.
TEST_F(LuckyWheelScreenTest, ASpinThatDrawsNoSectionOffersNoClaimAndGrantsNothing) {
  OpenBetweenLevelsWith(-1);
  Play("tap pass-popup/VideoSpin\nwait 2.5\nexpect hidden pass-popup/ClaimPrize\nexpect visible pass-popup/SpinButton");
  EXPECT_FALSE(Wheel("pass-popup").CurrentReward());
  EXPECT_EQ(game.Faults(), 0);
}

// Between levels every spin is a video; the second pays double, and there is no third.
TEST_F(LuckyWheelScreenTest, BetweenLevelsTheSecondChanceDoublesTheHintsAndAThirdVideoSpinIsRefused) {
  for (LuckyWheelReward& section : LuckyWheelManager::Instance().config->rewards.rewards) section.weight = 0;
  LuckyWheelManager::Instance().config->rewards.rewards.at(kHintSection).weight = 1;
  Duskel::SetOwnedQuantity("it-spin", 0);
  Duskel::SetOwnedQuantity("it-ticket", 3);
  ReachLevel(6);
  // Level 6 is started as the map's Play would, for its win to make 7 the next level.
  GameManager::Instance()->SetActiveLevel(6);
  GameManager::Instance()->GetLevel();
  GameManager::Instance()->SetState(GameState::Playing);
  game.driver.WaitUntil([] { return GameManager::Instance()->State() == GameState::Playing; }, 10);
  Play("wait 1");
  Play(commands::LevelSteps(GameManager::Instance()->ActiveLevel.LQ, "solution"));
  commands::PlayOutTheWin(game, "level 6");
  Play("until Next\ntap Next\nuntil pass-popup/VideoSpin\nexpect text pass-popup/S2/Amount +3");

  const int hints = Owned("it-hint");
  SpinAndClaim("pass-popup", "pass-popup/VideoSpin");
  EXPECT_EQ(Owned("it-hint") - hints, kHintSectionQuantity);
  Play("expect text pass-popup/S2/Amount +6\nexpect visible pass-popup/Double");
  SpinAndClaim("pass-popup", "pass-popup/VideoSpin", true);
  EXPECT_EQ(Owned("it-hint") - hints, 3 * kHintSectionQuantity);
  EXPECT_EQ(Owned("it-ticket"), 1);

  const float rested = Wheel("pass-popup").wheel->rotation;
  Play("expect visible pass-popup/VideoSpin\ntap pass-popup/VideoSpin\nwait 2.5");
  EXPECT_EQ(Owned("it-ticket"), 1) << "the third video spin is refused";
  EXPECT_FLOAT_EQ(Wheel("pass-popup").wheel->rotation, rested);
  EXPECT_EQ(Wheel("pass-popup").RewardedClickCount(), 2);

  Play("tap pass-popup/NoThanks\nuntil LevelPopupController/Play");
  EXPECT_EQ(The<Preferences>().GetInt("PlayerPrefsLWPopupsRewardNumb", 0), 2);
  EXPECT_EQ(game.Faults(), 0);
}

}  // namespace
}  // namespace quorbit
