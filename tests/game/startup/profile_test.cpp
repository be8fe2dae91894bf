/*
 * Checks how question pools are built from remote keys, and how the player's profile is loaded,
 * repaired, cleared and kept over launches. The profile tests open the store first, then the
 * inventory on top of it, then the profile. They compare the live profile held by the manager with
 * the copy in the store, since a change to the first is not yet a save. Relaunch followed by Load
 * plays a second start on the same data folder.
 */
#include <filesystem>

#include "engine/core/files.h"
#include "game/startup/app_manager.h"
#include "game/startup/profile/profile_data_store.h"
#include "game/startup/profile/profile_manager.h"
#include "game/startup/questions/question_pool_update.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/player/player_data.h"
#include "tests/support/sdk_test.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::StorixModule::Storix;

// Keeps the order, so that a comparison also checks which level each question landed on.
std::vector<int> Numbers(const std::vector<Question>& questions) {
  std::vector<int> numbers;
  for (const Question& question : questions) numbers.push_back(question.No);
  return numbers;
}

// JSON needs the types of a runtime.
class QuestionPoolUpdateTest : public RuntimeTest {};

TEST_F(QuestionPoolUpdateTest, FirebaseKeysGiveAPoolInLevelOrder) {
  // The keys come as 2, 5, 1 and are sorted by level; the gap at 3 and 4 closes up, so Level5 is
  // found at index 2. A value is either a bare question number or a whole question as JSON.
  const std::vector<Question> questions =
      QuestionsFromFirebase({{"Level2", "30"}, {"Level5", R"({"No": 44, "Type": 1, "Text": "?"})"}, {"Level1", "7"}});
  EXPECT_THAT(Numbers(questions), ElementsAre(7, 30, 44));
  EXPECT_EQ(questions[2].Type, static_cast<int>(QuestionTypes::PercentText));

  // In turn: a level that is no number, one level named twice (7 and 07), broken JSON, and a value
  // that is neither number nor JSON object.
  const std::vector<std::vector<std::pair<std::string, std::string>>> broken = {
      {{"LevelX", "3"}}, {{"Level7", "1"}, {"Level07", "2"}}, {{"Level1", "{not json"}}, {{"Level1", "three"}}};
  for (const auto& keys : broken)
    EXPECT_THAT(ErrorFrom([&] { QuestionsFromFirebase(keys); }), Not("nothing was thrown"));
  // Levels count from 1. The second key holds the smallest 32-bit integer, from which 1 cannot be
  // subtracted without overflow.
  for (const char* key : {"Level0", "Level-2147483648"})
    EXPECT_THAT(ErrorFrom([&] { QuestionsFromFirebase({{key, "3"}}); }), HasSubstr("names no level")) << key;
}

TEST_F(QuestionPoolUpdateTest, AdmostOverridesWhereItHasANumberAndFailsPastTheOldPool) {
  const std::vector<Question> previous = {{.No = 11}, {.No = 12}, {.No = 13}};
  // An answer of 0 means no override, so levels 1 and 2 keep 11 and 12 while level 3 turns from 13
  // into 120.
  const auto admost = [](const std::string& key) { return key == "Level3" ? std::string("120") : std::string("0"); };
  EXPECT_THAT(Numbers(QuestionsFromAdmost(previous, 3, admost)), ElementsAre(11, 12, 120));
  // Level 4 has neither an override nor an old question to fall back on.
  EXPECT_THAT(ErrorFrom([&] { QuestionsFromAdmost(previous, 4, admost); }), HasSubstr("Level 4"));
  EXPECT_THAT(QuestionsFromAdmost({}, 0, admost), IsEmpty());
}

class ProfileTest : public SdkTest {
 protected:
  // The store, the inventory and the profile, as the boot opens them.
  ProfileManager& Load() {
    // The inventory is handed the store, so the store must be open before it. The profile loads in
    // a task, which is run to its end before anyone reads User().
    ProfileDataStore::Instance()->Initialize();
    Duskel::Instance().Initialize(*ProfileDataStore::Instance());
    ProfileManager& profiles = *ProfileManager::Instance();
    profiles.Initialize();
    StartTaskAndFinish(profiles.C_LoadUserProfile());
    return profiles;
  }

  void StartTaskAndFinish(Task task) {
    const TaskHandle handle = ProfileManager::Instance()->StartTask(std::move(task));
    RunUntil([&] { return !handle.IsRunning(); });
  }

  // Reads the copy in the store, not the live profile, to tell what was really saved.
  static UserProfile Stored() { return ProfileDataStore::Instance()->GetStorix({})->Get<UserProfile>("UserProfile"); }

  static QuestionPool Pool(const std::vector<int>& numbers) {
    // Both lists are set, though empty: an empty pool is not the same as one whose lists are
    // absent, and push_back needs a list to be there.
    QuestionPool pool{.DailyQuestions = std::vector<DailyQuestion>{}, .Questions = std::vector<Question>{}};
    for (const int number : numbers) pool.Questions->push_back({.No = number});
    return pool;
  }
};

TEST_F(ProfileTest, TheRepairDropsDuplicatesAndFollowsThePool) {
  ProfileManager& profiles = Load();
  UserProfile& user = profiles.User();
  // Entries are a level and its question number. The pool's second question is 9, so {2, 7}
  // becomes {2, 9} and its double goes. Among the skipped levels, 2 is dropped because it is
  // passed, and 3 stays once. Levels 1 to 3 are then done, which opens 4.
  user.PassedLevels = {{2, 7}, {2, 7}, {1, 4}};
  user.SkippedLevels = {{3, 8}, {2, 7}, {3, 8}};
  user.LevelIndex = 0;
  profiles.FixLocalProfile(Pool({4, 9, 8}));
  EXPECT_THAT(user.PassedLevels, ElementsAre(Level{2, 9}, Level{1, 4}));
  EXPECT_THAT(user.SkippedLevels, ElementsAre(Level{3, 8}));
  EXPECT_EQ(user.OpenedLevel, 4);
  EXPECT_EQ(user.LevelIndex, 4);
  EXPECT_EQ(Stored().PassedLevels, user.PassedLevels);

  // The pool has three questions, so level 5 cannot be matched. The stored version is read
  // beforehand to show that the failure came before any save.
  user.PassedLevels = {{5, 1}};
  const int version = Stored().Version;
  EXPECT_THAT(ErrorFrom([&] { profiles.FixLocalProfile(Pool({4, 9, 8})); }), HasSubstr("no level 5"));
  EXPECT_EQ(Stored().Version, version) << "a failed repair stores nothing";

  user = {};
  // With no progress and no questions the first level is still open, so neither number falls to 0.
  profiles.FixLocalProfile(Pool({}));
  EXPECT_EQ(user.OpenedLevel, 1);
  EXPECT_EQ(user.LevelIndex, 1);
}

TEST_F(ProfileTest, ClearingProgressLastsThroughTheNextSave) {
  ProfileManager& profiles = Load();
  profiles.User().PassedLevels = {{1, 4}, {2, 9}};
  profiles.User().LevelIndex = 3;
  profiles.SetUser(profiles.User());
  // The passed levels were saved just before. Saving the live profile again after the clearing
  // must not bring them back.
  profiles.ClearAllProgress();
  profiles.User().LevelIndex = 1;
  profiles.SetUser(profiles.User());
  EXPECT_THAT(Stored().PassedLevels, IsEmpty());
  EXPECT_THAT(profiles.User().PassedLevels, IsEmpty());
}

TEST_F(ProfileTest, AnUnreadableProfileIsLoggedAndKeptAside) {
  Load();
  Duskel::RemoveItem("it-brainpoint", 30);
  Relaunch();
  const std::filesystem::path file = dataFolder.Path() / "profileStorix.storix";
  // Written between the relaunch and the second load, so that this load is the one to meet the
  // damage.
  WriteFileAtomically(file, "not a store at all, but somebody's progress");
  Load();
  // 20 were left before the relaunch; 50 shows that the inventory began afresh, as the version of
  // 1 does for the profile.
  EXPECT_EQ(Duskel::GetOwnedQuantity("it-brainpoint"), 50);
  EXPECT_EQ(ProfileManager::Instance()->User().Version, 1);
  EXPECT_EQ(ReadFile(dataFolder.Path() / "profileStorix.storix.damaged"),
            "not a store at all, but somebody's progress");
  EXPECT_THAT(log, Contains(HasSubstr("The profile store could not be read")));
}

TEST_F(ProfileTest, TheSecondLaunchKeepsTheInventory) {
  Load();
  Duskel::RemoveItem("it-brainpoint", 30);
  Relaunch();
  ProfileManager& profiles = Load();
  // 50 - 30 = 20 survives the relaunch, and the second load raises the version to 2.
  EXPECT_EQ(Duskel::GetOwnedQuantity("it-brainpoint"), 20);
  EXPECT_EQ(profiles.User().Version, 2);
}

}  // namespace
}  // namespace quorbit
