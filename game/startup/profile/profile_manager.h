#pragma once

#include <memory>

#include "game/startup/profile/user_profile.h"
#include "game/startup/questions/question_pool.h"
#include "game/startup/scene_singletons.h"
#include "sdk/framework/storage/storix.h"

namespace quorbit {

// Loads, holds, saves and repairs the player's profile. The store keeps the held record itself, so every write of
// the store, the inventory's included, writes the profile as it then is. Whoever changes the profile assigns it
// back with SetUser to have it stored at once.
class ProfileManager : public SceneSingleton<ProfileManager> {
 public:
  static constexpr std::string_view ProfileKey = "UserProfile";

  // Takes the store that ProfileDataStore opened.
  void Initialize();
  bool IsInitialized() const { return isInitialized; }

  // Reads the stored profile, or starts a new one with the starting brain points, hints and skips. It ends in the
  // frame it starts.
  Task C_LoadUserProfile();

  // The held profile; before loading, a new one that is stored only when somebody assigns it.
  UserProfile& User();
  // Holds the profile, counts the assignment in its Version, and writes the store.
  void SetUser(const UserProfile& profile);

  // Against the pool: no duplicate levels, no level both passed and skipped, each level's question as the pool has
  // it, and the opened level just past the furthest one reached. Throws for a level that the pool lacks.
  void FixLocalProfile(const QuestionPool& pool);

  // Debug options. ClearAllProgress starts the player over, in the store and in the running game.
  void ClearAllProgress();
  void ClearAllLevels();
  void OpenAllLevels();

 protected:
  void OnApplicationFocus(bool focused) override;

 private:
  static UserProfile CreateProfile() { return {}; }
  static void AddInitialValues();
  static QuestionPool StoredPool();
  void Hold(std::shared_ptr<UserProfile> profile);

  bool isInitialized = false;
  OrteliaGames::StorixModule::Storix::Ptr profileStorix;
  std::shared_ptr<UserProfile> m_user;
};

}  // namespace quorbit
