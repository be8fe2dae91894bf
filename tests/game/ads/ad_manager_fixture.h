#pragma once

#include "game/ads/ad_manager.h"
#include "game/flow/game_manager.h"
#include "game/startup/init.h"
#include "sdk/services/player/player_data.h"
#include "tests/sdk/ads/halvane_fixture.h"

namespace quorbit {

// The game's ad manager over the ad module on a scripted service, with the boot's switches loaded but no boot run.
class AdManagerFixture : public OrteliaGames::HalvaneModule::HalvaneFixture {
 protected:
  using ScriptedMediation = OrteliaGames::HalvaneModule::ScriptedMediation;

  // `appConfig` is the inside of content/config/AppConfig.yaml, `device` a device file.
  void StartGame(std::string_view appConfig = {}, const std::string& device = {}) {
    Relaunch(device, [&] {
      if (!appConfig.empty()) SetContent("config/AppConfig", appConfig);
      OrteliaGames::HalvaneModule::Halvane::RegisterService(Ads());
    });
    StartDependencies();
    auto& playerData = OrteliaGames::GameUtilities::PlayerDataManager::Instance();
    playerData.Initialize();
    RunUntil([&] { return playerData.IsReady(); });
    Start(OrteliaGames::HalvaneModule::Halvane::Instance());
    Spawn("Init: {enabled: false}");
    Init::Instance()->Config = OrteliaGames::Toolery::OGUtility::LoadConfig<AppConfig>();
    Init::Instance()->initializationDone = true;
    manager = AdManager::Instance();
    manager->PassInterstitial.Subscribe(Note("pass"));
    Step();
  }

  // Fills an interstitial when none is loaded, and asks for one.
  void AskForInterstitial() {
    if (!Ads().interstitial.IsLoaded()) Ads().interstitial.Fill();
    manager->ShowInterstitial("GamePlayInterstitial");
  }

  int Shows() const { return Ads().interstitial.shows; }

  Handle<AdManager> manager;
};

}  // namespace quorbit
