#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/framework/modules/async_singleton.h"
#include "sdk/framework/storage/storix.h"

namespace quorbit::OrteliaGames::GameUtilities {

// Small facts about the player that outlive the process, one type to a key. Before it has been started, reads give
// their default and writes are lost, each with an error in the log. After a damaged load it fails, and works on empty.
class PlayerDataManager : public AsyncSingleton<PlayerDataManager> {
 public:
  template <class T>
  static T Get(const std::string& key, T defaultValue = {}) {
    auto* store = Store("Storix is null, returning defaultValue for ", key);
    return store ? store->Get<T>(key, std::move(defaultValue)) : defaultValue;
  }

  static void Set(const std::string& key, Value value);
  static bool Has(const std::string& key);
  // Reaches storage with the next save, even where every Set saves.
  static void Remove(const std::string& key);
  static void Save();

 protected:
  void OnInitialize(ResultCallback setResult) override;

 private:
  // Null, with the complaint logged, while there is no store.
  static StorixModule::Storix* Store(std::string_view complaint, std::string_view key);
  static void CheckIfNewVersionIsInstalled();

  StorixModule::Storix::Ptr storix;
  bool loadFailed = false;
};

// What the SDK itself knows of the player.
class PlayerData {
 public:
  static std::uint64_t Level() { return PlayerDataManager::Get<std::uint64_t>("Level", 1); }
  static void SetLevel(std::uint64_t level) { PlayerDataManager::Set("Level", level); }

  // The version that last ran.
  static std::string AppVersion();
  static void SetAppVersion(const std::string& version) { PlayerDataManager::Set("AppVersion", version); }

  // These are facts of this launch. FirstSession throws until the store has a result.
  static bool FirstSession();
  static std::optional<bool> TryGetFirstSession();
  static void SetFirstSession(bool value) { The<PlayerData>().firstSession = value; }
  static bool IsGameUpdated() { return PreviousVersion().has_value(); }
  static std::optional<std::string>& PreviousVersion() { return The<PlayerData>().previousVersion; }

  static void SaveManually() { PlayerDataManager::Save(); }

 private:
  bool firstSession = false;
  std::optional<std::string> previousVersion;
};

}  // namespace quorbit::OrteliaGames::GameUtilities
