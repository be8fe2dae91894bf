#pragma once

#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "sdk/ads/ad_records.h"

namespace quorbit {

// Keeps the game quiet while an interstitial or a rewarded video covers the screen: every playing source is muted
// when the ad shows, and given back its own volume when the ad closes. It also tells analytics that an interstitial
// was shown and closed.
//
// A second show before the close keeps the volumes recorded at the first, so the close still brings the sound back;
// it only adds sources that have started since.
class GameStateWhileAd : public Component {
 public:
  static void Describe(Type<GameStateWhileAd>& type);

  void PauseGame();
  void ResumeGame();
  // How many sources wait for their volume to come back.
  std::size_t MutedCount() const { return sources.size(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnAdShown(OrteliaGames::HalvaneModule::AdDTO::Ptr) { PauseGame(); }
  void OnAdClosed(bool) { ResumeGame(); }
  void InterstitialShow(OrteliaGames::HalvaneModule::AdDTO::Ptr);
  void InterstitialComplete(bool);

  std::vector<std::pair<Handle<AudioSource>, float>> sources;
};

}  // namespace quorbit
