/*
 * Offers a rewarded ad and passes the outcome to the opener. The start runs two timers, one for
 * the panel and one for the no-thanks button, and isShowNoThanks lets a claim stop the second from
 * showing its button. The answer then comes either from the ad manager, through closures made in
 * WatchRewarded, or at once as false from ClosePanel. The opener has to set rewardCallback before
 * a button is pressed, because a claim copies it at that moment.
 */
#include "game/screens/popups/rewarded_ads_panel_controls.h"

#include "game/ads/ad_manager.h"
#include "game/analytics/game_events.h"
#include "game/flow/game_manager.h"
#include "game/startup/app_constants.h"
#include "game/startup/app_manager.h"
#include "game/startup/catalog/asset_catalog_extensions.h"
#include "game/startup/init.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/inventory/duskel_item_ids.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;

// In seconds, as is the delay below.
constexpr float kPanelDelay = 1;
constexpr float kReleaseDelay = 1;

void SetText(const Handle<Text>& text, const std::string& value) {
  if (!text) return;
  text->text = value;
  AppManager::Instance()->CheckAndFixRTL(*text, value);
}

void SendWithSnapShot(std::string_view event) { SendToFirebase(event, GameManager::Instance()->GetProfileSnapShot()); }

}  // namespace

void RewardedAdsPanelControls::Describe(Type<RewardedAdsPanelControls>& type) {
  type.Base<BaseControls>()
      .Field("offerText", &RewardedAdsPanelControls::offerText)
      .Field("popupPanel", &RewardedAdsPanelControls::popupPanel)
      .Field("noThanksButton", &RewardedAdsPanelControls::noThanksButton)
      .Field("claimButtonText", &RewardedAdsPanelControls::claimButtonText)
      .Handler("WatchRewarded", &RewardedAdsPanelControls::WatchRewarded)
      .Handler("ClosePanel", &RewardedAdsPanelControls::ClosePanel);
}

void RewardedAdsPanelControls::SetOfferText(const std::string& text) { SetText(offerText, text); }

void RewardedAdsPanelControls::SetButtonText(const std::string& text) { SetText(claimButtonText, text); }

void RewardedAdsPanelControls::OnStart() {
  BaseControls::OnStart();
  StartTask(C_Start());
}

Task RewardedAdsPanelControls::C_Start() {
  // Set before the task starts: a claim clears it, and the task reads it only after its wait.
  isShowNoThanks = true;
  // Not awaited, so both delays count from the same start: with a button delay of 3 seconds the
  // panel shows after 1 second and the button after 3, not 4.
  StartTask(ShowNoThanks());
  co_await Seconds(kPanelDelay);
  if (popupPanel) popupPanel->SetActive(true);
}

Task RewardedAdsPanelControls::ShowNoThanks() {
  if (noThanksButton) noThanksButton->SetActive(false);
  const Handle<AppConfig>& config = Init::Instance()->Config;
  co_await Seconds(config ? config->ButtonDelaySeconds() : 0);
  // A claim pressed in the meantime keeps it hidden for good.
  if (noThanksButton && isShowNoThanks) noThanksButton->SetActive(true);
}

void RewardedAdsPanelControls::WatchRewarded() {
  isShowNoThanks = false;
  if (popupPanel) popupPanel->SetActive(false);
  // A ticket is enough by itself: with one owned, neither the connection nor a loaded ad is asked
  // about.
  const bool ownsTicket = Duskel::GetOwnedQuantity(DuskelItemIds::Ticket) > 0;
  if (!ownsTicket &&
      !(GameManager::IsInternetConnection() && GameManager::IsRewardedLoaded(std::string(kRewardedFrom)))) {
    return;
  }
  // The panel is given back a second from now, long before the ad ends: the answer must not go with it.
  const std::function<void(bool)> callback = rewardCallback;
  // Both closures hold the copied callback and not the panel, so they can run after it is gone.
  // The show event goes out with either outcome, just ahead of the event that tells which it was.
  const auto succeeded = [callback] {
    SendWithSnapShot(AppConstants::FIRRewardedShow);
    SendWithSnapShot(AppConstants::FIRRewardedComplete);
    if (callback) callback(true);
  };
  const auto failed = [callback] {
    SendWithSnapShot(AppConstants::FIRRewardedShow);
    SendWithSnapShot(AppConstants::FIRRewardedFailed);
    if (callback) callback(false);
  };
  AdManager::Instance()->ShowRewardedVideo(std::string(kRewardedFrom), succeeded, failed, "");
  DisableAndRelease();
}

void RewardedAdsPanelControls::ClosePanel() {
  if (popupPanel) popupPanel->SetActive(false);
  // The test matters for an opener that set no callback, as calling an empty std::function throws
  // std::bad_function_call.
  if (rewardCallback) rewardCallback(false);
  DisableAndRelease();
}

void RewardedAdsPanelControls::DisableAndRelease() {
  AssetCatalogExtensions::DisableAndReleaseWithDelay(&Owner(), 0, kReleaseDelay);
}

}  // namespace quorbit
