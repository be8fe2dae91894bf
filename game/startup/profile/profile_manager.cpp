/*
 * Loads, repairs and saves the player's profile. One held object, m_user, is what User hands out,
 * and changes are made in it and then passed to SetUser, which raises the version and writes to
 * the store. Initialize has to come before C_LoadUserProfile, and the ProfileDataStore must have
 * opened its store before that. FixLocalProfile brings the level lists into line with a question
 * pool, and the methods that clear or open levels end with it.
 */
#include "game/startup/profile/profile_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/startup/app_constants.h"
#include "game/startup/app_manager.h"
#include "game/startup/profile/profile_data_store.h"
#include "sdk/services/inventory/duskel.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;

// Keeps the first of equal levels, in the order of first appearance.
void RemoveDuplicates(std::vector<Level>& levels) {
  std::vector<Level> unique;
  for (const Level& level : levels) {
    if (std::find(unique.begin(), unique.end(), level) == unique.end()) unique.push_back(level);
  }
  levels = std::move(unique);
}

// Each level shows the question that the pool gives its place in the sequence.
void Remap(std::vector<Level>& levels, const std::vector<Question>& questions) {
  for (Level& level : levels) {
    // LN counts from 1, so a pool of 3 questions accepts 1 to 3. An empty pool throws as soon as
    // the list holds a level.
    if (level.LN < 1 || level.LN > static_cast<int>(questions.size())) {
      throw Error("The question pool has no level {0}", level.LN);
    }
    const int number = questions[level.LN - 1].No;
    if (number != level.LQ) level = {level.LN, number};
  }
}

}  // namespace

void ProfileManager::Initialize() {
  isInitialized = true;
  profileStorix = ProfileDataStore::Instance()->GetStorix({});
}

Task ProfileManager::C_LoadUserProfile() {
  std::shared_ptr<UserProfile> profile;
  try {
    if (!profileStorix) throw Error("the profile store is not open");
    profile = profileStorix->Get<std::shared_ptr<UserProfile>>(std::string(ProfileKey), {});
    if (!profile) profile = std::make_shared<UserProfile>(CreateProfile());
    // SetUser raises Version at each save, so the starting amounts are not handed out again at
    // later loads.
    if (profile->Version == 0) AddInitialValues();
  } catch (const std::exception& error) {
    LogError("The profile could not be read, so a new one begins: {0}", error.what());
    profile = std::make_shared<UserProfile>(CreateProfile());
    AddInitialValues();
  }
  Hold(std::move(profile));
  // Passing the held object itself skips the copy in SetUser, so this just raises the version and
  // saves.
  SetUser(*m_user);
  co_return;
}

UserProfile& ProfileManager::User() {
  if (!m_user) m_user = std::make_shared<UserProfile>(CreateProfile());
  return *m_user;
}

void ProfileManager::SetUser(const UserProfile& profile) {
  if (!m_user) m_user = std::make_shared<UserProfile>();
  // Callers often edit User() in place and pass it back. Another profile is copied into the held
  // object, so references from User() stay valid.
  if (&profile != m_user.get()) *m_user = profile;
  ++m_user->Version;
  // The change and the raised version remain in memory even though nothing is stored.
  if (!profileStorix) return LogError("The profile store is not open, so the profile was not saved");
  profileStorix->Set(std::string(ProfileKey), m_user);
  if (!profileStorix->autoSave) profileStorix->Save();
}

void ProfileManager::Hold(std::shared_ptr<UserProfile> profile) { m_user = std::move(profile); }

void ProfileManager::AddInitialValues() {
  const std::pair<std::string_view, int> startAmounts[] = {
      {OrteliaGames::DuskelModule::DuskelItemIds::Brainpoint, AppConstants::GameDataStartUpCoin},
      {OrteliaGames::DuskelModule::DuskelItemIds::Hint, AppConstants::GameDataStartUpHint},
      {OrteliaGames::DuskelModule::DuskelItemIds::Skip, AppConstants::GameDataStartUpSkip},
  };
  for (const auto& [item, amount] : startAmounts) {
    // Whatever is owned goes first, so the result is the starting amount: 7 owned and a start of 3
    // leaves 3, not 10.
    Duskel::RemoveItem(item, Duskel::GetOwnedQuantity(item));
    Duskel::AddItem(item, amount);
  }
}

void ProfileManager::FixLocalProfile(const QuestionPool& pool) {
  UserProfile& user = User();
  RemoveDuplicates(user.SkippedLevels);
  RemoveDuplicates(user.PassedLevels);
  for (const Level& passed : user.PassedLevels) {
    const auto skipped = std::find_if(user.SkippedLevels.rbegin(), user.SkippedLevels.rend(),
                                      [&](const Level& level) { return level.LN == passed.LN; });
    // A reverse iterator's base() is one element further on, so next() is needed to erase the
    // entry that was found, the last with this LN.
    if (skipped != user.SkippedLevels.rend()) user.SkippedLevels.erase(std::next(skipped).base());
  }
  const std::vector<Question> none;
  const std::vector<Question>& questions = pool.Questions ? *pool.Questions : none;
  Remap(user.PassedLevels, questions);
  Remap(user.SkippedLevels, questions);

  int furthest = 0;
  for (const auto* levels : {&user.PassedLevels, &user.SkippedLevels}) {
    for (const Level& level : *levels) furthest = std::max(furthest, level.LN);
  }
  // Passed levels 1, 2 and 4 with 3 skipped open level 5; with both lists empty it is level 1.
  user.OpenedLevel = furthest + 1;
  if (user.LevelIndex == 0) user.LevelIndex = user.OpenedLevel;
  SetUser(user);
}

void ProfileManager::ClearAllProgress() {
  // The held profile is the one that later saves write, so it is the one that starts over.
  User() = CreateProfile();
  SetUser(User());
}

QuestionPool ProfileManager::StoredPool() {
  const AppManager::StorixPtr& store = AppManager::QuestionsStorix();
  return store ? store->Get<QuestionPool>(std::string(AppConstants::LocalFileQuestionPool), {}) : QuestionPool{};
}

void ProfileManager::ClearAllLevels() {
  UserProfile& user = User();
  user.PassedLevels.clear();
  // FixLocalProfile fills in only a LevelIndex of 0, so this 1 stays. Skipped levels are kept and
  // still count towards OpenedLevel.
  user.LevelIndex = 1;
  SetUser(user);
  FixLocalProfile(StoredPool());
}

void ProfileManager::OpenAllLevels() {
  const QuestionPool pool = StoredPool();
  UserProfile& user = User();
  user.PassedLevels.clear();
  if (pool.Questions) {
    for (std::size_t i = 0; i < pool.Questions->size(); ++i) {
      user.PassedLevels.push_back({static_cast<int>(i) + 1, (*pool.Questions)[i].No});
    }
  }
  SetUser(user);
  // Takes the levels just marked as passed out of the skipped list and moves OpenedLevel one past
  // the last question.
  FixLocalProfile(pool);
}

void ProfileManager::OnApplicationFocus(bool focused) {
  // A phone may end an application in the background without notice, so the store is written when
  // focus is lost.
  if (!focused && profileStorix) profileStorix->Save();
}

}  // namespace quorbit
