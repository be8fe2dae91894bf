#include "sdk/services/player/player_data.h"

#include "engine/core/version.h"
#include "engine/scene/application.h"
#include "sdk/framework/logging/log_manager.h"
#include "sdk/framework/managers/global_events_manager.h"
#include "sdk/services/player/game_config.h"

namespace quorbit::OrteliaGames::GameUtilities {

using namespace StorixModule;

void PlayerDataManager::Set(const std::string& key, Value value) {
  if (auto* store = Store("Storix is null, couldn't save ", key)) store->Set(key, std::move(value));
}

bool PlayerDataManager::Has(const std::string& key) {
  const auto* store = Store("Storix is null, returning false for ", key);
  return store && store->Has(key);
}

void PlayerDataManager::Remove(const std::string& key) {
  if (auto* store = Store("Storix is null, couldn't remove ", key)) store->storedValues.erase(key);
}

void PlayerDataManager::Save() {
  if (auto* store = Store("Storix is null, couldn't save storix", "")) store->Save();
}

Storix* PlayerDataManager::Store(std::string_view complaint, std::string_view key) {
  const PlayerDataManager& self = Instance();
  if (!self.storix) LoggerOf(self).Error(std::string(complaint).append(key));
  return self.storix.get();
}

void PlayerDataManager::OnInitialize(ResultCallback setResult) {
  if (storix) return setResult(InitializationResult::Initialized);

  const GameConfig& config = GameConfig::Current();
  const auto onError = [this](StorixError error) {
    loadFailed = true;
    LoggerOf(*this).ErrorFormat("Error loading storix: {0}", error);
  };
  storix = config.DataType == DataType::PersistentData
               ? Storix::PersistentPath("playerData", onError, config.AutoSave)
               : Storix::Preferences(The<Application>().Identifier() + "_playerData", onError, config.AutoSave);
  if (!config.AutoSave) GlobalEventsManager::Save().Subscribe(&Save);

  if (loadFailed) return setResult(InitializationResult::FailedToInitialize);
  CheckIfNewVersionIsInstalled();
  setResult(InitializationResult::Initialized);
}

void PlayerDataManager::CheckIfNewVersionIsInstalled() {
  const std::string& runningText = The<Application>().Version();
  const auto stored = Version::Parse(PlayerData::AppVersion());
  const auto running = Version::Parse(runningText);
  if (!stored || !running) return;

  PlayerData::SetAppVersion(runningText);
  const bool first = Get("FirstSession", true);
  PlayerData::SetFirstSession(first);
  if (running > stored) PlayerData::PreviousVersion() = stored->ToText();
  if (first || running > stored) Set("FirstSession", false);
}

std::string PlayerData::AppVersion() { return PlayerDataManager::Get("AppVersion", The<Application>().Version()); }

bool PlayerData::FirstSession() {
  const auto first = TryGetFirstSession();
  if (!first) throw Error("Attempted to access PlayerData.FirstSession before initialization!");
  return *first;
}

std::optional<bool> PlayerData::TryGetFirstSession() {
  return PlayerDataManager::Instance().IsReady() ? std::optional(The<PlayerData>().firstSession) : std::nullopt;
}

}  // namespace quorbit::OrteliaGames::GameUtilities
