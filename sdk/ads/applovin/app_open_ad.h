#pragma once

#include "sdk/ads/applovin/max_full_screen_ad.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin {

// The one app-open unit. It asks for no bid, and the fast banner does not hold it back.
class AppOpenAd : public MaxFullScreenAd {
 public:
  AppOpenAd()
      : MaxFullScreenAd({.name = "APPOPEN",
                         .callbacks = &MaxSdkCallbacks::AppOpen,
                         .load = &IMaxSdk::LoadAppOpenAd,
                         .isReady = &IMaxSdk::IsAppOpenAdReady,
                         .show = &IMaxSdk::ShowAppOpenAd,
                         .recordsNetworkPlacement = false,
                         .callbackName = "OnAppOpenAd",
                         .displayFailedName = "OnAppOpenAdFailedToDisplay",
                         .invalidIdLine = "App Open ID is invalid"}) {}

  std::string UnitId() const override { return Settings().AppOpenID(); }

  void Load() override {
    if (!IsLoaded() && !IsLoading()) StartLoad();
  }
};

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin
