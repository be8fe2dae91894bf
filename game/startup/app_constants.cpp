/*
 * Builds the names that depend on a category and a level, and reads the addresses from the current
 * deployment at each call. The level names share LevelKey, so they differ only in their prefix.
 */
#include "game/startup/app_constants.h"

#include "engine/core/format.h"
#include "platform/deployment.h"

namespace quorbit {
namespace {

// The category's text is part of the result, so a change in how it is formatted would make entries
// stored under the old name unreachable.
std::string LevelKey(std::string_view prefix, FeatureType category, int levelNo) {
  return Format("{0}_{1}_{2:000}", prefix, category, levelNo);
}

}  // namespace

std::string AppConstants::AppInstagramUrl() { return Deployment::Current().socialPageUrl; }
std::string AppConstants::PlayStoreNoggora() { return Deployment::Current().promotedGameStoreUrl; }
std::string AppConstants::PlayStoreNoggoraImpression() { return Deployment::Current().promotedGameImpressionUrl; }

std::string AppConstants::PlayerPrefBonusLevelShow(FeatureType category, int levelNo) {
  return LevelKey(PlayerPrefBonusLevelShowPrefix, category, levelNo);
}

std::string AppConstants::PlayerPrefBonusLevelComplete(FeatureType category, int levelNo) {
  return LevelKey(PlayerPrefBonusLevelCompletePrefix, category, levelNo);
}

std::string AppConstants::DailyQuestChestOpened(FeatureType category, int levelNo) {
  return LevelKey(DailyQuestChestOpenedPrefix, category, levelNo);
}

std::string AppConstants::DailyQuestXpReached(FeatureType category, int levelNo) {
  return LevelKey(DailyQuestXpReachedPrefix, category, levelNo);
}

}  // namespace quorbit
