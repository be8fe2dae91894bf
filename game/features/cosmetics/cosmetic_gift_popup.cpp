/*
 * Runs a popup that gives a random cosmetic after a rewarded video. Opening it takes the popup
 * gate and starts listening to the inventory; a successful WatchRewarded swaps in the get button,
 * and Get then grants the item, tells the listeners, goes to the cosmetics page and closes. The
 * view turns taps on close and get into named actions that AddHandlers ties to the controller.
 * Close, Get and the video callback share the closing flag, so that none of them acts on a popup
 * that is on its way out.
 */
#include "game/features/cosmetics/cosmetic_gift_popup.h"

#include "engine/ui/button.h"
#include "game/ads/ad_manager.h"
#include "game/analytics/game_events.h"
#include "game/features/cosmetics/cosmetic_grant.h"
#include "game/features/cosmetics/cosmetic_panel_controls.h"
#include "game/screens/home/fixed_scroll_rect.h"
#include "game/screens/home/scroll_controller.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/inventory/duskel_item_ids.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;

constexpr std::string_view kRewardedClick = "ev_cosmetic_popup_rewarded_click";
constexpr std::string_view kRewardedComplete = "ev_cosmetic_popup_rewarded_complete";
constexpr std::string_view kRewardedFailed = "ev_cosmetic_popup_rewarded_failed";

void SendWithSnapShot(std::string_view event) { SendToFirebase(event, GameManager::Instance()->GetProfileSnapShot()); }

// Null both for an unset handle and for an object without a Button, so callers need a single
// check.
Button* ButtonOf(const Handle<SceneObject>& object) { return object ? object->Find<Button>() : nullptr; }

void SetActive(const Handle<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void ShowGivenCosmetic(const std::string& itemId) {
  ScrollController::Instance()->ScrollToPage(FixedScrollRect::kCosmeticsPage);
  const Handle<CosmeticPanelControls> panel = CosmeticPanelControls::Existing();
  if (!panel) return;
  // The kind is found by substring, eyes before hair, and any id with neither word opens the mouth
  // panel. A further kind of cosmetic would need its own branch here.
  if (itemId.find("eyes") != std::string::npos) {
    panel->OpenEyesPanel();
  } else if (itemId.find("hair") != std::string::npos) {
    panel->OpenHairPanel();
  } else {
    panel->OpenMouthPanel();
  }
}

void CosmeticGiftPopupView::Describe(Type<CosmeticGiftPopupView>& type) {
  type.Base<CurveScaleView<CosmeticGiftPopupModel>>()
      .Field("closeButton", &CosmeticGiftPopupView::closeButton)
      .Field("ticketSprite", &CosmeticGiftPopupView::ticketSprite)
      .Field("watchIcon", &CosmeticGiftPopupView::watchIcon)
      .Field("getButtonContainer", &CosmeticGiftPopupView::getButtonContainer)
      .Field("getButton", &CosmeticGiftPopupView::getButton)
      .Field("watchButton", &CosmeticGiftPopupView::watchButton);
}

void CosmeticGiftPopupView::Bind() {
  if (Button* button = ButtonOf(closeButton)) {
    button->onTap.Subscribe(this, [this] { Act(std::string(CosmeticGiftPopupController::CloseAction)); });
  }
  if (Button* button = ButtonOf(getButton)) {
    button->onTap.Subscribe(this, [this] { Act(std::string(CosmeticGiftPopupController::GetAction)); });
  }
}

void CosmeticGiftPopupView::Unbind() {
  // Must name the same buttons that Bind subscribes. The watch button is in neither, since its tap
  // does not pass through Act.
  for (const Handle<SceneObject>* object : {&closeButton, &getButton}) {
    if (Button* button = ButtonOf(*object)) button->onTap.UnsubscribeAll(this);
  }
}

void CosmeticGiftPopupView::ShowGetButton() {
  SetActive(getButtonContainer, true);
  SetActive(watchButton, false);
}

void CosmeticGiftPopupView::ShowTicketIcon() {
  if (watchIcon && ticketSprite) watchIcon->art = ticketSprite;
}

void CosmeticGiftPopupController::Describe(Type<CosmeticGiftPopupController>& type) {
  type.Base<OrteliaGames::BasaltoCore::Controller<CosmeticGiftPopupView>>().Handler(
      "WatchRewarded", &CosmeticGiftPopupController::WatchRewarded);
}

void CosmeticGiftPopupController::AddHandlers() {
  HandleAction(std::string(CloseAction), [this] { Close(); });
  HandleAction(std::string(GetAction), [this] { Get(); });
}

void CosmeticGiftPopupController::Open() {
  ShowObject();
  // The inventory events tell only of later changes, so a ticket that is already held has to be
  // looked for here.
  if (Duskel::HasItem(DuskelItemIds::Ticket)) View().ShowTicketIcon();
  GamePopupController::Open();
  SetPopupGate(true);
  ListenToInventory(true);
}

void CosmeticGiftPopupController::Close() {
  // The exchange sets the flag and returns its former value: the first call gets false and goes
  // on, a repeated one gets true and stops. Without it a second tap would release the gate and
  // start the unmounting again.
  if (std::exchange(closing, true)) return;
  ListenToInventory(false);
  SetPopupGate(false);
  CloseAndUnmountAfterClosing();
}

void CosmeticGiftPopupController::ListenToInventory(bool listen) {
  for (Duskel::InventoryEventDelegate* event : {&Duskel::ItemAdded(), &Duskel::ItemRemoved()}) {
    if (listen) {
      event->Subscribe(this, &CosmeticGiftPopupController::OnInventoryChanged);
    } else {
      event->Unsubscribe(this, &CosmeticGiftPopupController::OnInventoryChanged);
    }
  }
}

void CosmeticGiftPopupController::OnInventoryChanged(const std::string&, int) {
  if (Duskel::HasItem(DuskelItemIds::Ticket)) View().ShowTicketIcon();
}

void CosmeticGiftPopupController::WatchRewarded() {
  // The video can end after the popup has begun to close, so the callback holds a handle and tests
  // it and the closing flag before touching the view. The analytics events go out regardless, in
  // pairs once the outcome is known: click and complete, or click and failed.
  const Handle<CosmeticGiftPopupController> self = this;
  AdManager::Instance()->ShowRewardedVideo(
      std::string(kRewardedFrom),
      [self] {
        SendWithSnapShot(kRewardedClick);
        SendWithSnapShot(kRewardedComplete);
        if (self && !self->closing) self->View().ShowGetButton();
      },
      [] {
        SendWithSnapShot(kRewardedClick);
        SendWithSnapShot(kRewardedFailed);
      });
}

void CosmeticGiftPopupController::Get() {
  // A tap while the popup shrinks away stops here and grants nothing more, because Close has set
  // the flag by then.
  if (closing) return;
  const Handle<CosmeticPanelControls> panel = CosmeticPanelControls::Instance();
  const CosmeticGrant grant =
      panel ? CosmeticGifts::GrantRandom({panel->mouthList.Get(), panel->eyesList.Get(), panel->hairList.Get()})
            : CosmeticGifts::GrantRandom({});
  // A grant that is no item raises no event and leaves the page as it is; the popup closes either
  // way.
  if (grant.IsItem()) {
    OnRewardGiven().Raise(grant.itemId);
    ShowGivenCosmetic(grant.itemId);
  }
  Close();
}

}  // namespace quorbit
