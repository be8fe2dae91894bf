#include "game/startup/app_manager.h"

#include "engine/core/preferences.h"
#include "sdk/framework/managers/global_events_manager.h"

namespace quorbit {

void GiftRow::Describe(Type<GiftRow>& type) {
  type.Field("Level", &GiftRow::Level).Field("GiftIndex", &GiftRow::GiftIndex);
}

void Gift::Describe(Type<Gift>& type) { type.Field("Amount", &Gift::Amount).Field("GiftType", &Gift::GiftType); }

void MapGifts::Describe(Type<MapGifts>& type) { type.Field("Rows", &MapGifts::Rows).Field("Gifts", &MapGifts::Gifts); }

void AppManager::Describe(Type<AppManager>& type) { type.Field("isAuthStateChange", &AppManager::isAuthStateChange); }

void AppManager::OnApplicationFocus(bool focused) {
  if (!focused) OrteliaGames::Toolery::GlobalEventsManager::Save().Raise();
}

void AppManager::OnApplicationPause(bool paused) {
  // A set-up that failed before opening the pool has nothing to write.
  if (paused && QuestionsStorix()) QuestionsStorix()->Save();
  The<Preferences>().Save();
}

}  // namespace quorbit
