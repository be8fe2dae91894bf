/*
 * Runs the popup that offers a rewarded ad, or a ticket in its place, and answers its opener
 * through rewardCallback with true or false. The origin set beforehand picks the analytics names
 * and the ad tag. WatchRewarded starts the ad and leaves the answer to one of two callbacks, while
 * ClosePanelNoThanks answers false at once. Both paths share hasClosed, which lets only the first
 * of them through, and both end in Close, which drops the callback and releases the popup.
 */
#include "game/screens/offers/shop_popup_panel_controls.h"

#include "game/ads/ad_manager.h"
#include "game/analytics/game_events.h"
#include "game/flow/game_manager.h"
#include "game/startup/app_constants.h"
#include "game/startup/app_manager.h"
#include "game/startup/catalog/asset_catalog_extensions.h"
#include "game/startup/init.h"
#include "game/startup/utilities/helpers.h"
#include "sdk/analytics/adjust_analytics_service.h"
#include "sdk/analytics/firebase_analytics_service.h"
#include "sdk/analytics/kestrune.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/inventory/duskel_item_ids.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;

constexpr float kReleaseDelay = 1;

// The names that go with one origin. The attribution name goes to Adjust and the ad tag to the ad
// request; the other three are Firebase events.
struct OriginNames {
  std::string_view click;
  std::string_view complete;
  std::string_view shown;
  std::string_view attribution;
  std::string_view adTag;
};

OriginNames NamesOf(ShopPopupPanelControls::PopupOrigin origin) {
  switch (origin) {
    case ShopPopupPanelControls::PopupOrigin::Hint:
      return {AppConstants::FIRRWHintClick, AppConstants::FIRRWHintComplete, AppConstants::FIRRWHintShow, "rw_hint",
              AppConstants::ShopPopupHintRW};
    case ShopPopupPanelControls::PopupOrigin::Skip:
      return {AppConstants::FIRRWSkipClick, AppConstants::FIRRWSkipComplete, AppConstants::FIRRWSkipShow, "rw_skip",
              AppConstants::ShopPopupSkipRW};
    // Leaves the switch for the return below it, which also serves as the result for a value
    // outside the listed origins.
    case ShopPopupPanelControls::PopupOrigin::Brainpoint: break;
  }
  return {AppConstants::FIRRWGamePlayClick, AppConstants::FIRRWGamePlayComplete, AppConstants::FIRRWGamePlayShow,
          "rw_brainpoint", AppConstants::ShopPopupGamePlayRW};
}

void SendWithSnapShot(std::string_view event) { SendToFirebase(event, GameManager::Instance()->GetProfileSnapShot()); }

bool OwnsTicket() { return Duskel::GetOwnedQuantity(DuskelItemIds::Ticket) > 0; }

}  // namespace

void ShopPopupPanelControls::Describe(Type<ShopPopupPanelControls>& type) {
  type.Base<BaseControls>()
      .Field("orText", &ShopPopupPanelControls::orText)
      .Field("rewardedAdButton", &ShopPopupPanelControls::rewardedAdButton)
      .Field("noThanksButton", &ShopPopupPanelControls::noThanksButton)
      .Field("backButton", &ShopPopupPanelControls::backButton)
      .Field("claimButtonText", &ShopPopupPanelControls::claimButtonText)
      .Field("popupPanel", &ShopPopupPanelControls::popupPanel)
      .Field("panelRectTransform", &ShopPopupPanelControls::panelRectTransform)
      .Field("rewardedAdIcon", &ShopPopupPanelControls::rewardedAdIcon)
      .Field("ticketSprite", &ShopPopupPanelControls::ticketSprite)
      .Handler("CloseButtonShowRewardedPanel", &ShopPopupPanelControls::CloseButtonShowRewardedPanel)
      .Handler("WatchRewarded", &ShopPopupPanelControls::WatchRewarded)
      .Handler("ClosePanelNoThanks", &ShopPopupPanelControls::ClosePanelNoThanks);
}

// Has to run before WatchRewarded, which reads the origin once when the ad is requested. Text that
// matches neither constant counts as Brainpoint.
void ShopPopupPanelControls::SetRewardedOrigin(const std::string& originText) {
  if (originText == AppConstants::GetMoreCoinFromHint) {
    popupOrigin = PopupOrigin::Hint;
  } else if (originText == AppConstants::GetMoreCoinFromSkip) {
    popupOrigin = PopupOrigin::Skip;
  } else {
    popupOrigin = PopupOrigin::Brainpoint;
  }
}

void ShopPopupPanelControls::SetClaimButtonText(const std::string& translation) {
  if (!claimButtonText) return;
  claimButtonText->text = translation;
  AppManager::Instance()->CheckAndFixRTL(*claimButtonText, translation);
}

void ShopPopupPanelControls::OnStart() {
  BaseControls::OnStart();
  // Covers a ticket owned before the popup started; the subscriptions below report only later
  // changes.
  if (OwnsTicket() && rewardedAdIcon) rewardedAdIcon->art = ticketSprite;
  Duskel::ItemAdded().Subscribe(this, &ShopPopupPanelControls::TicketControl);
  Duskel::ItemRemoved().Subscribe(this, &ShopPopupPanelControls::TicketControl);
  isShowNoThanks = true;
}

void ShopPopupPanelControls::OnDestroy() {
  Duskel::ItemAdded().Unsubscribe(this, &ShopPopupPanelControls::TicketControl);
  Duskel::ItemRemoved().Unsubscribe(this, &ShopPopupPanelControls::TicketControl);
}

void ShopPopupPanelControls::OnPointerDown(const PointerEvent&) {
  // Moves the pressed panel behind its siblings in order, so that it is drawn over them.
  if (panelRectTransform) panelRectTransform->SetAsLastSibling();
}

// Asks the inventory again instead of relying on the event, since the same handler hears both
// additions and removals.
void ShopPopupPanelControls::TicketControl(const std::string& itemId, int /*quantity*/) {
  // It never turns back: spending the last ticket leaves the ticket showing.
  if (itemId == DuskelItemIds::Ticket && OwnsTicket() && rewardedAdIcon) rewardedAdIcon->art = ticketSprite;
}

void ShopPopupPanelControls::CloseButtonShowRewardedPanel() {
  if (orText) orText->SetActive(true);
  if (rewardedAdButton) rewardedAdButton->SetActive(true);
  if (backButton) backButton->SetActive(false);
  StartTaskWhileActive(ShowNoThanks());
}

Task ShopPopupPanelControls::ShowNoThanks() {
  const Handle<AppConfig>& config = Init::Instance()->Config;
  // Without a config the delay is 0, so the refusal button is not held back.
  co_await Seconds(config ? config->ButtonDelaySeconds() : 0);
  if (noThanksButton) noThanksButton->SetActive(true);
}

void ShopPopupPanelControls::WatchRewarded() {
  if (hasClosed) return;
  if (popupPanel) popupPanel->SetActive(false);
  GameManager& game = *GameManager::Instance();
  // A ticket is enough by itself: the connection and the loaded ad are checked only for a player
  // who owns none.
  if (!OwnsTicket() &&
      !(GameManager::IsInternetConnection() && GameManager::IsRewardedLoaded(std::string(kRewardedFrom)))) {
    game.ExitNoVuzedPoint();
    return;
  }
  const OriginNames names = NamesOf(popupOrigin);
  shownEventKey = names.shown;
  sendEvent = true;
  SendWithSnapShot(names.click);
  // One answer for each request, however the ad reports.
  hasClosed = true;
  // The ad can report after the popup is gone. The handle then tests false and the callback does
  // nothing, where a plain pointer would dangle. The names are captured by value, so a later
  // change of origin cannot mix two sets of events in one ad.
  const Handle<ShopPopupPanelControls> self = this;
  const auto succeeded = [self, names] {
    if (!self) return;
    GameManager::Instance()->ExitNoVuzedPoint();
    SendWithSnapShot(AppConstants::FIRRewardedShow);
    SendWithSnapShot(AppConstants::FIRRewardedComplete);
    SendWithSnapShot(names.complete);
    SendToAdjust(names.attribution);
    SendWithSnapShot(names.shown);
    // The answer must go out before Close, which clears rewardCallback.
    Helpers::CallbackWithValue<bool>(self->rewardCallback, true);
    self->Close();
  };
  // A failed ad still counts as a rewarded show, followed by the failed event, but sends neither
  // the origin's complete and shown events nor the Adjust one.
  const auto failed = [self] {
    if (!self) return;
    self->sendEvent = false;
    SendWithSnapShot(AppConstants::FIRRewardedShow);
    SendWithSnapShot(AppConstants::FIRRewardedFailed);
    Helpers::CallbackWithValue<bool>(self->rewardCallback, false);
    self->Close();
    GameManager::Instance()->ExitNoVuzedPoint();
  };
  AdManager::Instance()->ShowRewardedVideo(std::string(kRewardedFrom), succeeded, failed, std::string(names.adTag));
}

void ShopPopupPanelControls::ClosePanelNoThanks() {
  // Sets the flag and tests its old value in one step, so a second tap, or a tap after the ad was
  // requested, cannot answer again.
  if (std::exchange(hasClosed, true)) return;
  if (popupPanel) popupPanel->SetActive(false);
  Helpers::CallbackWithValue<bool>(rewardCallback, false);
  Close();
  GameManager::Instance()->ExitNoVuzedPoint();
}

// Each answer is given once: the popup is hidden now and given back a second later.
void ShopPopupPanelControls::Close() {
  // Dropping the callback also lets go of whatever it captured, without waiting for the delayed
  // release.
  rewardCallback = nullptr;
  ShowBanner();
  AssetCatalogExtensions::DisableAndReleaseWithDelay(&Owner(), 0, kReleaseDelay);
}

}  // namespace quorbit
