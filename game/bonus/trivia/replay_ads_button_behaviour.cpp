/*
 * Gives the player two ways on: continue for a rewarded video, or start over. Initialize stores
 * the ad source and one action for each button, and OnEnable and OnDisable hook the buttons up and
 * let them go. WatchAds runs its checks and shows the video; a finished one leads to
 * OnRewardedSuccess, which reports it and runs the continue action.
 */
#include "game/bonus/trivia/replay_ads_button_behaviour.h"

#include "engine/core/log.h"
#include "game/ads/ad_manager.h"
#include "game/analytics/game_events.h"
#include "game/bonus/bonus_level_manager.h"
#include "game/flow/game_manager.h"
#include "game/startup/app_constants.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/inventory/duskel_item_ids.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;

// The snapshot comes from the GameManager, so without one the event is dropped.
void SendWithSnapShot(std::string_view event) {
  if (GameManager::IsCreated() && GameManager::Instance()) {
    SendToFirebase(event, GameManager::Instance()->GetProfileSnapShot());
  }
}

}  // namespace

void ReplayAdsButtonBehaviour::Describe(Type<ReplayAdsButtonBehaviour>& type) {
  type.Field("_wantContinueButton", &ReplayAdsButtonBehaviour::_wantContinueButton)
      .Field("_startOverButton", &ReplayAdsButtonBehaviour::_startOverButton)
      .Handler("WatchAds", &ReplayAdsButtonBehaviour::WatchAds)
      .Handler("OnStartOverDelegate", &ReplayAdsButtonBehaviour::OnStartOverDelegate);
}

// The last argument, onContinue, is what the start-over button runs; onRwSuccess is what follows a
// finished video.
void ReplayAdsButtonBehaviour::Initialize(std::string source, Action onRwSuccess, Action onContinue) {
  _source = std::move(source);
  OnWantContinueClickRwSuccess = std::move(onRwSuccess);
  OnStartOverClick = std::move(onContinue);
}

void ReplayAdsButtonBehaviour::SetIsEnabled(bool enabled) { Owner().SetActive(enabled); }

void ReplayAdsButtonBehaviour::OnEnable() {
  if (_wantContinueButton) {
    _wantContinueButton->Owner().SetActive(true);
    _wantContinueButton->onTap.Subscribe(this, &ReplayAdsButtonBehaviour::WatchAds);
  }
  if (_startOverButton) _startOverButton->onTap.Subscribe(this, &ReplayAdsButtonBehaviour::OnStartOverDelegate);
}

void ReplayAdsButtonBehaviour::OnDisable() {
  // This undoes OnEnable, so that enabling the object again does not pile a second subscription on
  // the first.
  if (_wantContinueButton) _wantContinueButton->onTap.UnsubscribeAll(this);
  if (_startOverButton) _startOverButton->onTap.UnsubscribeAll(this);
}

void ReplayAdsButtonBehaviour::WatchAds() {
  // A ticket stands in for the video, offline too; each failed check shows its own popup.
  if (!Duskel::HasItem(DuskelItemIds::Ticket)) {
    // The test stops at the first failed check, so the loaded check is made only when online and
    // one popup at most comes of it.
    if (!GameManager::IsInternetConnection() || !GameManager::IsRewardedLoaded(_source)) return;
  }
  const Handle<AdManager> ads = AdManager::Instance();
  if (!ads) return;
  const Handle<ReplayAdsButtonBehaviour> self = this;
  ads->ShowRewardedVideo(
      _source,
      [self] {
        // The video can outlast this object, so the handle is tested before use.
        if (self) self->OnRewardedSuccess();
      },
      [] {
        SendWithSnapShot(AppConstants::FIRRewardedShow);
        SendWithSnapShot(AppConstants::FIRRewardedFailed);
        LogInfo("Ads not finished, no reward");
      },
      std::string(kRewardedTag));
}

void ReplayAdsButtonBehaviour::OnRewardedSuccess() {
  SendWithSnapShot(AppConstants::FIRRewardedShow);
  SendWithSnapShot(AppConstants::FIRRewardedComplete);
  SendToAdjust("rw_trivia");
  if (OnWantContinueClickRwSuccess) OnWantContinueClickRwSuccess();
  // Read after the continue action has run, so the event carries the level that is active by then.
  const BonusLevelData& level = BonusLevelManager::Instance().activeLevelData;
  SendToFirebase("ev_spec_level_rw_continue",
                 EventParameters{{std::string(AppConstants::FIRParamSpNo), std::to_string(level.levelNo)},
                                 {std::string(AppConstants::FIRParamSpQcode), level.prefabName}});
}

void ReplayAdsButtonBehaviour::OnStartOverDelegate() {
  if (OnStartOverClick) OnStartOverClick();
}

}  // namespace quorbit
