#include "game/startup/profile/profile_data_store.h"

#include "engine/core/log.h"

namespace quorbit {

using OrteliaGames::StorixModule::Storix;
using OrteliaGames::StorixModule::StorixError;

void ProfileDataStore::Initialize() {
  // A damaged store starts empty and keeps its bytes beside it as "profileStorix.damaged": say so, since a player
  // who lost progress should leave a trace.
  const auto onError = [](StorixError error) {
    LogError("The profile store could not be read ({0}); its bytes are kept beside it", error);
  };
  profileStorix = Storix::PersistentPath(std::string(StoreId), onError, true);
}

Storix::Ptr ProfileDataStore::GetStorix(OrteliaGames::StorixModule::StorixErrorHandler /*error*/) {
  return profileStorix;
}

}  // namespace quorbit
