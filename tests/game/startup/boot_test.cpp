/*
 * Drives whole launches through the boot scene and checks when the game scene arrives and what has
 * been stored by then. Each launch takes a short device description and may run a callback that
 * prepares stored data. The test then runs time forward until the game scene is active and reads
 * the stores, preferences and singletons directly. Stored data carries over from one launch to the
 * next within a test, so the order of launches and of the edits between them is part of each case.
 */
#include "engine/core/clock.h"
#include "engine/core/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "game/startup/app_constants.h"
#include "game/startup/app_manager.h"
#include "game/startup/boot/check_for_update.h"
#include "game/startup/init.h"
#include "game/startup/profile/profile_manager.h"
#include "game/startup/settings.h"
#include "sdk/engagement/localization/lingova.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/player/player_data.h"
#include "tests/support/sdk_test.h"

namespace quorbit {
namespace {

using OrteliaGames::DataUsageConsent::Area;
using OrteliaGames::DataUsageConsent::UserResponse;
using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::StorixModule::Storix;

constexpr std::string_view kBrainPoints = "it-brainpoint";

// Launches into the boot scene, as the game does.
class BootTest : public SdkTest {
 protected:
  void Launch() override {
    // The hooks go in before the launch, so that they are already in place when the boot scene
    // loads.
    AddLoadHooks();
    The<Application>().Launch("Boot");
  }

  // A launch by a player who has answered the consent question before.
  void Boot(std::string_view deviceFile = {}, const std::function<void()>& prepare = {}) {
    // Consent is stored before prepare runs, since a launch without an answer stops at the consent
    // popup. An empty prepare counts as false and is skipped.
    Relaunch(deviceFile, [&] {
      RememberConsent(Area::Safe, UserResponse::Yes);
      if (prepare) prepare();
    });
  }

  bool InGame(double seconds = 60) {
    return RunUntil([] { return The<Scenes>().ActiveName() == Init::GameScene; }, seconds);
  }

  // How long after the boot's own start the game scene came.
  double EnterAndTime(double seconds = 60) {
    // A boot that never enters gives -1, which also fails a caller's lower bound such as 3.5, so
    // callers need no separate check for a timeout.
    if (!InGame(seconds)) return -1;
    return The<Clock>().Time() - Init::Instance()->gameStartTime;
  }

  // A question pool stored before the launch, as an earlier one would have left it.
  static void StorePool(const std::vector<int>& numbers) {
    // Questions needs a vector of its own here, because the loop below pushes through it.
    QuestionPool pool{.DailyQuestions = std::vector<DailyQuestion>{}, .Questions = std::vector<Question>{}};
    for (const int number : numbers) pool.Questions->push_back({.No = number});
    // The working pool and its backup start out identical, so a later difference between them
    // shows which one the boot changed.
    for (const char* id : {"QuestionPool", "QuestionPoolBackup"}) {
      const Storix::Ptr store = Storix::PersistentPath(id);
      store->Set("QuestionPool", pool);
      store->Save();
    }
    Settings::SetInitialConfigFileCopyDone(true);
  }

  // Keeps the stored order, which matters because a question's position stands for its level: the
  // third number belongs to level 3.
  static std::vector<int> Numbers(const AppManager::StorixPtr& store) {
    const QuestionPool pool = store->Get<QuestionPool>("QuestionPool");
    std::vector<int> numbers;
    for (const Question& question : *pool.Questions) numbers.push_back(question.No);
    return numbers;
  }
};

TEST_F(BootTest, AFreshInstallAsksForConsentOnceAndIsToldApartFromALaterLaunch) {
  Relaunch();
  Play("until Ok\ntap Ok");
  const double entered = EnterAndTime();
  EXPECT_GT(entered, 3.5);
  const Init& init = *Init::Instance();
  EXPECT_TRUE(init.initializationDone);
  EXPECT_EQ(init.latestSessionCount, 1);
  EXPECT_TRUE(init.firstOpen);
  EXPECT_EQ(Sent("firebase", "new_user").size(), 1u);
  EXPECT_EQ(Duskel::GetOwnedQuantity(kBrainPoints), AppConstants::GameDataStartUpCoin);
  EXPECT_EQ(ProfileManager::Instance()->User().Version, 2) << "stored once when loaded, once when repaired";
  // Spending 20 between the launches makes a repeated grant visible: the second launch must still
  // find the starting amount less 20.
  Duskel::RemoveItem(kBrainPoints, 20);
  const std::string firstLogin = The<Preferences>().GetString(Init::PlayerPrefFirstLoginTime);
  EXPECT_TRUE(firstLogin.starts_with('-')) << "a local time has its top bit set";

  Relaunch();
  ASSERT_TRUE(InGame()) << "the consent popup came again, and holds the boot";
  EXPECT_EQ(Init::Instance()->latestSessionCount, 2);
  EXPECT_FALSE(Init::Instance()->firstOpen);
  EXPECT_EQ(Sent("firebase", "new_user").size(), 1u);
  EXPECT_EQ(Duskel::GetOwnedQuantity(kBrainPoints), AppConstants::GameDataStartUpCoin - 20);
  EXPECT_EQ(The<Preferences>().GetString(Init::PlayerPrefFirstLoginTime), firstLogin);
}

TEST_F(BootTest, TheGameSceneComesOfflineAndWithEachVendorFailing) {
  const char* devices[] = {
      "reachability: none",           "services: {firebase: fail}", "services: {firebaseRemoteConfig: silent}",
      "services: {admost: silent}",   "services: {applovin: fail}", "services: {adjust: fail}",
      "services: {facebook: silent}", "services: {engine: fail}",   "services: {regulationLookup: silent}",
  };
  // The launches share their stored data, so the balance check in each round also shows that the
  // starting grant is not given again.
  for (const char* device : devices) {
    Boot(device);
    EXPECT_GT(EnterAndTime(90), 3.5) << device;
    EXPECT_EQ(Duskel::GetOwnedQuantity(kBrainPoints), AppConstants::GameDataStartUpCoin) << device;
  }
}

TEST_F(BootTest, AnOutdatedVersionWaitsOnThePrompt) {
  options.version = "1.0.3";
  Boot("remote: {firebase: {updateIsForce: true}}");
  EXPECT_FALSE(InGame(20)) << "a forced update must never enter";
  EXPECT_TRUE(Named("Yes").IsActiveInHierarchy());
  // The search must find nothing: FailureOf would report "nothing was thrown" had the tap worked,
  // so npos means that tapping No failed.
  EXPECT_EQ(FailureOf("tap No").find("nothing was thrown"), std::string::npos) << "no way past a forced update";

  Boot("remote: {firebase: {updateIsForce: false}}");
  Play("until No\nexpect visible Yes");
  // The optional prompt holds the boot too, until it is answered; only the tap on No below lets
  // the game scene come.
  EXPECT_FALSE(InGame(10));
  Play("tap No");
  EXPECT_TRUE(InGame(10));

  options.version = "1.0.4";
  Boot("remote: {firebase: {updateIsForce: true}}");
  // The check has to finish before its verdict is read on the next line.
  ASSERT_TRUE(RunUntil([] { return CheckForUpdate::GetIsCheckedForUpdated(); }));
  EXPECT_TRUE(CheckUpdateManager::Instance().checkForUpdate->isCorrectVersion);
  EXPECT_TRUE(InGame());
}

// Level 3 moves from question 13 to 120 in the working pool, while the backup keeps 13. The
// profile follows: passed {3, 13} becomes {3, 120}, and skipped {3, 13} goes because level 3 is
// also passed. Skipped {5, 15} stays, and the opened level is 6, one past the highest level in
// either list.
TEST_F(BootTest, AdmostReordersTheWorkingPoolAndTheProfileIsRepairedAgainstIt) {
  SetContent("config/AppConfig", "totalLevelCount: 6");
  Boot("remote: {admost: {Level3: 120}}", [] {
    StorePool({11, 12, 13, 14, 15, 16});
    UserProfile profile;
    profile.PassedLevels = {{1, 11}, {2, 12}, {3, 13}};
    profile.SkippedLevels = {{3, 13}, {5, 15}};
    profile.Version = 4;
    const Storix::Ptr store = Storix::PersistentPath("profileStorix");
    store->Set("UserProfile", profile);
    store->Save();
  });
  The<Resources>().LoadConfig<AppConfig>()->totalLevelCount = 6;
  ASSERT_TRUE(InGame());
  EXPECT_THAT(Numbers(AppManager::QuestionsStorix()), ElementsAre(11, 12, 120, 14, 15, 16));
  EXPECT_THAT(Numbers(AppManager::QuestionsStorixBackUp()), ElementsAre(11, 12, 13, 14, 15, 16));
  const UserProfile& user = ProfileManager::Instance()->User();
  EXPECT_THAT(user.SkippedLevels, ElementsAre(Level{5, 15}));
  EXPECT_THAT(user.PassedLevels, ElementsAre(Level{1, 11}, Level{2, 12}, Level{3, 120}));
  EXPECT_EQ(user.OpenedLevel, 6);
  EXPECT_EQ(Duskel::GetOwnedQuantity(kBrainPoints), 0) << "a stored profile gets no starting grant";
}

TEST_F(BootTest, ThePhoneLanguageChoosesTheGameLanguageAndTheSdkFollows) {
  const std::pair<const char*, const char*> phones[] = {
      {"tr", "Turkish"}, {"pt", "PortugueseBrazil"}, {"fi", "English"}};
  // Finnish has no match among the game's languages here and falls back to English.
  for (const auto& [code, language] : phones) {
    Boot(Format("device: {language: {0}}", code));
    ASSERT_TRUE(InGame()) << code;
    EXPECT_EQ(The<Localization>().CurrentLanguage(), language) << code;
  }
  Boot("device: {language: tr}");
  ASSERT_TRUE(InGame());
  EXPECT_EQ(The<Localization>().Translate("Loading"), "Yükleniyor");
  // The game names its language in full, while the SDK goes by the code, so both are checked for
  // the same choice.
  EXPECT_EQ(OrteliaGames::Localization::Lingova::ActiveLanguageCode(), "tr");

  // A choice of the player's outlasts the phone's language.
  The<Preferences>().SetString("SelectedLanguageByUser", "German");
  // The phone still reports Turkish, so German can only come from the stored choice.
  Boot("device: {language: tr}");
  ASSERT_TRUE(InGame());
  EXPECT_EQ(The<Localization>().CurrentLanguage(), "German");
}

TEST_F(BootTest, TheFirstLoginTimeReadsBackAcrossATimeZoneChange) {
  Boot();
  ASSERT_TRUE(InGame());
  const DateTime first = Init::FirstLoginDateTime();
  // Moving the zone between the launches leaves the stored instant alone and shifts only how it
  // reads: 09:00 at offset zero becomes 12:00. The difference is 3 because the clock starts out at
  // offset zero.
  options.virtualTime->zoneOffset = TimeSpan::FromHours(3);
  Boot();
  ASSERT_TRUE(InGame());
  EXPECT_EQ((Init::FirstLoginDateTime() - first).TotalHours(), 3) << "the same instant, in the new zone";
}

}  // namespace
}  // namespace quorbit
