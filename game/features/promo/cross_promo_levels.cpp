/*
 * Keeps the list of levels after which a promo card is due, read from JSON text in the
 * configuration. Inject loads the packaged configuration, starts the manager and then registers
 * the configuration for remote values. OnInitialize and UpdateLatestConfig both go through
 * ReadInto, which replaces crossPromoLevels from CrossPromoComplimentLevels.
 */
#include "game/features/promo/cross_promo_levels.h"

#include <functional>

#include "engine/core/json.h"
#include "engine/core/text_utilities.h"
#include "sdk/framework/utilities/og_utility.h"
#include "sdk/services/remote/orbisk.h"

namespace quorbit {
namespace {

using OrteliaGames::OrbiskModule::Orbisk;
using OrteliaGames::Toolery::InitializationResult;
using Remote = OrteliaGames::OrbiskModule::RemoteSettingAttribute;

constexpr std::size_t kHashFactor = 397;

// The text is read whole before the list is replaced.
void ReadInto(const std::string& json, std::vector<CrossPromoLevels>& levels) {
  // Blank text means that no list was sent, so the packaged one stays; valid JSON with an empty
  // list does clear it.
  if (Trim(json).empty()) return;
  levels = FromJson<CrossPromoLevelsCollection>(json).crosPromoLevels;
}

}  // namespace

void CrossPromoLevels::Describe(Type<CrossPromoLevels>& type) {
  type.Field("level", &CrossPromoLevels::level)
      .Field("gameNumb", &CrossPromoLevels::gameNumb)
      .Field("isBig", &CrossPromoLevels::isBig);
}

// Covers the same three fields as operator==, so equal entries hash alike; a field added to the
// struct belongs here too if it should tell entries apart. Where std::hash returns the int itself,
// {5, 1, 1} gives 1985 ^ 1 = 1984, then 1984 * 397 ^ 1 = 787649.
std::size_t CrossPromoLevelsHash::operator()(const CrossPromoLevels& entry) const {
  const std::size_t level = std::hash<int>{}(entry.level);
  return ((level * kHashFactor) ^ static_cast<std::size_t>(entry.gameNumb)) * kHashFactor ^
         static_cast<std::size_t>(entry.isBig);
}

void CrossPromoLevelsCollection::Describe(Type<CrossPromoLevelsCollection>& type) {
  // The key's spelling is part of the JSON format; changing it here alone would stop existing
  // lists from being found.
  type.Field("crosPromoLevels", &CrossPromoLevelsCollection::crosPromoLevels);
}

void CrossPromoLevelConfig::Describe(Type<CrossPromoLevelConfig>& type) {
  using C = CrossPromoLevelConfig;
  // The two fields marked Remote can be set remotely; crossPromoLevels is filled from the text
  // instead.
  type.Field("CrossPromoComplimentActive", &C::CrossPromoComplimentActive, Remote{"CrossPromoComplimentActive"})
      .Field("CrossPromoComplimentLevels", &C::CrossPromoComplimentLevels, Remote{"CrossPromoComplimentLevels"})
      .Field("crossPromoLevels", &C::crossPromoLevels);
}

std::string CrossPromoLevelConfig::ToJson() const {
  // Wrapped in the collection so that the output has the shape ReadInto expects.
  return quorbit::ToJson(CrossPromoLevelsCollection{.crosPromoLevels = crossPromoLevels});
}

void CrossPromoLevelManager::Inject() {
  CrossPromoLevelManager& manager = Instance();
  // Must come before Initialize, because OnInitialize reads the configuration.
  manager.config = OrteliaGames::Toolery::OGUtility::LoadConfig<CrossPromoLevelConfig>();
  // Started before the registration, so the start sees the packaged values; UpdateLatestConfig takes the remote ones.
  manager.Initialize();
  if (manager.config) Orbisk::RegisterConfig(manager.config);
}

void CrossPromoLevelManager::OnInitialize(OrteliaGames::Toolery::ResultCallback setResult) {
  // Active is also false without a configuration, which protects the dereferences below.
  if (!Active()) return setResult(InitializationResult::FailedToInitialize);
  ReadInto(config->CrossPromoComplimentLevels, config->crossPromoLevels);
  setResult(InitializationResult::Initialized);
}

std::vector<CrossPromoLevels> CrossPromoLevelManager::UpdateLatestConfig() {
  // Checks for the configuration but not the switch, so a list can come back even when the cards
  // are off. The caller gets a copy.
  if (!config) return {};
  ReadInto(config->CrossPromoComplimentLevels, config->crossPromoLevels);
  return config->crossPromoLevels;
}

}  // namespace quorbit
