#pragma once

#include "game/startup/scene_singletons.h"
#include "sdk/services/inventory/duskel.h"

namespace quorbit {

// Opens the store that the profile and the inventory share, so that both are written together.
class ProfileDataStore : public Singleton<ProfileDataStore>, public OrteliaGames::DuskelModule::IDuskelDataStore {
 public:
  static constexpr std::string_view StoreId = "profileStorix";

  // Opens "profileStorix" in the data folder, saving at every change.
  void Initialize();

  // The store that Initialize opened. The inventory reports its own errors, so the handler is not needed here.
  OrteliaGames::StorixModule::Storix::Ptr GetStorix(OrteliaGames::StorixModule::StorixErrorHandler error) override;

 private:
  OrteliaGames::StorixModule::Storix::Ptr profileStorix;
};

}  // namespace quorbit
