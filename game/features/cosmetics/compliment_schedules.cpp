/*
 * Reads two lists of levels, one for cosmetic offers and one for key rewards, out of configuration
 * assets whose remote fields can bring a replacement list as JSON text. Inject loads the asset,
 * registers it with the remote settings and starts the manager, whose OnInitialize parses the text
 * into the collection kept inside the config. UpdateLatestConfig parses the current text again on
 * each call, so text that changed after the start is picked up too.
 */
#include "game/features/cosmetics/compliment_schedules.h"

#include "engine/core/json.h"
#include "engine/core/text_utilities.h"
#include "sdk/framework/utilities/og_utility.h"
#include "sdk/services/remote/orbisk.h"

namespace quorbit {
namespace {

using OrteliaGames::OrbiskModule::Orbisk;
using OrteliaGames::Toolery::InitializationResult;
using Remote = OrteliaGames::OrbiskModule::RemoteSettingAttribute;

bool IsBlank(const std::string& text) { return Trim(text).empty(); }

// The text is read whole before the list is replaced, so a text that does not parse leaves the list as it was.
template <class Collection>
void ReadInto(const std::string& json, Collection& collection) {
  // Blank text means that no list was sent, so the collection keeps what it held. Otherwise the
  // new list takes the place of the old one and is not merged: two entries sent over a built-in
  // list of ten leave two.
  if (!IsBlank(json)) collection = FromJson<Collection>(json);
}

// Registered before the start, so that the start reads what the remote cache has brought.
template <class Manager, class Config>
void InjectManager() {
  Manager& manager = Manager::Instance();
  manager.config = OrteliaGames::Toolery::OGUtility::LoadConfig<Config>();
  // A missing asset skips only the registration. The manager is started all the same, and
  // OnInitialize answers the null config with FailedToInitialize.
  if (manager.config) Orbisk::RegisterConfig(manager.config);
  manager.Initialize();
}

}  // namespace

void ComplimentCosmeticModel::Describe(Type<ComplimentCosmeticModel>& type) {
  type.Field("lv", &ComplimentCosmeticModel::lv).Field("giftType", &ComplimentCosmeticModel::giftType);
}

void ComplimentCosmeticCollection::Describe(Type<ComplimentCosmeticCollection>& type) {
  type.Field("ComplimentCosmeticModels", &ComplimentCosmeticCollection::ComplimentCosmeticModels);
}

void ComplimentCosmeticConfig::Describe(Type<ComplimentCosmeticConfig>& type) {
  using C = ComplimentCosmeticConfig;
  // The collection has no Remote mark of its own: a remote list arrives as text in
  // ComplimentCosmeticData and reaches the collection through ReadInto.
  type.Field("ComplimentCosmeticActive", &C::ComplimentCosmeticActive, Remote{"ComplimentCosmeticActive"})
      .Field("ComplimentCosmeticPanelType", &C::ComplimentCosmeticPanelType, Remote{"ComplimentCosmeticPanelType"})
      .Field("ComplimentCosmeticData", &C::ComplimentCosmeticData, Remote{"ComplimentCosmeticData"})
      .Field("complimentCosmeticCollection", &C::complimentCosmeticCollection);
}

void KeyRewardedModel::Describe(Type<KeyRewardedModel>& type) { type.Field("lv", &KeyRewardedModel::lv); }

void KeyRewardedCollection::Describe(Type<KeyRewardedCollection>& type) {
  type.Field("KeyRewardedModels", &KeyRewardedCollection::KeyRewardedModels);
}

void KeyRewardedConfig::Describe(Type<KeyRewardedConfig>& type) {
  type.Field("KeyRewardedActive", &KeyRewardedConfig::KeyRewardedActive, Remote{"KeyRewardedActive"})
      .Field("KeyRewardedData", &KeyRewardedConfig::KeyRewardedData, Remote{"KeyRewardedData"})
      .Field("keyRewardedCollection", &KeyRewardedConfig::keyRewardedCollection);
}

void ComplimentCosmeticManager::Inject() { InjectManager<ComplimentCosmeticManager, ComplimentCosmeticConfig>(); }

void ComplimentCosmeticManager::OnInitialize(OrteliaGames::Toolery::ResultCallback setResult) {
  // With the offer switched off the text is not parsed here, so the collection stays as loaded
  // until UpdateLatestConfig is called.
  if (!config || !config->ComplimentCosmeticActive) return setResult(InitializationResult::FailedToInitialize);
  ReadInto(config->ComplimentCosmeticData, config->complimentCosmeticCollection);
  setResult(InitializationResult::Initialized);
}

// Does not look at ComplimentCosmeticActive, so a caller that cares about the switch must check
// it. The result is a copy, which can be changed without touching the config, and it is empty when
// no config was loaded.
std::vector<ComplimentCosmeticModel> ComplimentCosmeticManager::UpdateLatestConfig() {
  if (!config) return {};
  ReadInto(config->ComplimentCosmeticData, config->complimentCosmeticCollection);
  return config->complimentCosmeticCollection.ComplimentCosmeticModels;
}

void KeyRewardedManager::Inject() { InjectManager<KeyRewardedManager, KeyRewardedConfig>(); }

void KeyRewardedManager::OnInitialize(OrteliaGames::Toolery::ResultCallback setResult) {
  if (!config || !config->KeyRewardedActive) return setResult(InitializationResult::FailedToInitialize);
  ReadInto(config->KeyRewardedData, config->keyRewardedCollection);
  setResult(InitializationResult::Initialized);
}

std::vector<KeyRewardedModel> KeyRewardedManager::UpdateLatestConfig() {
  if (!config) return {};
  ReadInto(config->KeyRewardedData, config->keyRewardedCollection);
  return config->keyRewardedCollection.KeyRewardedModels;
}

}  // namespace quorbit
