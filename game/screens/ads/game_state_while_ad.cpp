/*
 * Mutes the playing audio sources when an ad shows, gives their volumes back when it closes, and
 * sends an analytics event for each end of an interstitial. The ad SDK's Shown and Closed signals
 * drive all of it, and only while the component is enabled. `sources` links the two halves: the
 * pause fills it with each source and its volume, and the resume empties it. Rewarded videos go
 * through the same muting but send no event.
 */
#include "game/screens/ads/game_state_while_ad.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/flow/game_manager.h"
#include "sdk/ads/halvane.h"
#include "sdk/analytics/firebase_analytics_service.h"
#include "sdk/analytics/kestrune.h"

namespace quorbit {
namespace {

using OrteliaGames::HalvaneModule::Halvane;
using OrteliaGames::KestruneModule::IFirebaseAnalyticsService;
using OrteliaGames::KestruneModule::Kestrune;

constexpr std::string_view kInterstitialShow = "ev_interstitial_show";
constexpr std::string_view kInterstitialComplete = "ev_interstitial_complete";

void SendToFirebase(std::string_view event) {
  auto* firebase = Kestrune::Service<IFirebaseAnalyticsService>();
  // The event carries the profile snapshot, which comes from the game manager, so without one the
  // event is dropped rather than sent bare.
  if (!firebase || !GameManager::IsCreated()) return;
  firebase->SendCustom(std::string(event), GameManager::Instance()->GetProfileSnapShot());
}

// Active and enabled: an inactive source is neither muted nor restored.
bool IsPlaying(const AudioSource& source) { return source.IsEnabled() && source.Owner().IsActiveInHierarchy(); }

}  // namespace

void GameStateWhileAd::Describe(Type<GameStateWhileAd>& type) {
  type.Handler("PauseGame", &GameStateWhileAd::PauseGame).Handler("ResumeGame", &GameStateWhileAd::ResumeGame);
}

void GameStateWhileAd::OnEnable() {
  auto& interstitial = Halvane::Interstitial();
  auto& rewarded = Halvane::RewardedVideo();
  interstitial.Shown.Subscribe(this, &GameStateWhileAd::OnAdShown);
  interstitial.Shown.Subscribe(this, &GameStateWhileAd::InterstitialShow);
  rewarded.Shown.Subscribe(this, &GameStateWhileAd::OnAdShown);
  interstitial.Closed.Subscribe(this, &GameStateWhileAd::OnAdClosed);
  interstitial.Closed.Subscribe(this, &GameStateWhileAd::InterstitialComplete);
  rewarded.Closed.Subscribe(this, &GameStateWhileAd::OnAdClosed);
}

void GameStateWhileAd::OnDisable() {
  auto& interstitial = Halvane::Interstitial();
  auto& rewarded = Halvane::RewardedVideo();
  // One call takes off both handlers that OnEnable put on this signal, the muting one and the
  // analytics one.
  interstitial.Shown.UnsubscribeAll(this);
  rewarded.Shown.UnsubscribeAll(this);
  interstitial.Closed.UnsubscribeAll(this);
  rewarded.Closed.UnsubscribeAll(this);
}

void GameStateWhileAd::PauseGame() {
  for (AudioSource* source : The<World>().FindAll<AudioSource>()) {
    if (!IsPlaying(*source)) continue;
    const bool recorded = std::ranges::any_of(sources, [source](const auto& entry) { return entry.first == source; });
    // A source muted by an earlier show already reads 0: its own volume is the one recorded then.
    if (!recorded) sources.emplace_back(source, source->volume);
    source->volume = 0;
  }
}

void GameStateWhileAd::ResumeGame() {
  for (const auto& [source, volume] : sources) {
    // The handle is tested before it is dereferenced, since a source can go away while the ad is
    // up.
    if (source && IsPlaying(*source)) source->volume = volume;
  }
  // Emptied so that the next show records volumes afresh: a leftover entry would count as already
  // recorded, and its outdated volume would be the one brought back.
  sources.clear();
}

void GameStateWhileAd::InterstitialShow(OrteliaGames::HalvaneModule::AdDTO::Ptr) { SendToFirebase(kInterstitialShow); }

void GameStateWhileAd::InterstitialComplete(bool) { SendToFirebase(kInterstitialComplete); }

}  // namespace quorbit
