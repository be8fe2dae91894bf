/*
 * Joins the model, view and controller of the ticket popup. The view turns the model's variant
 * into one of two panels and each tap into a named action; the controller maps those names to
 * closing or to a rewarded video. Either outcome of a video leads to Close, which does its work
 * once and leaves the popup gate alone when another popup's flow holds it.
 */
#include "game/screens/popups/ticket_popup.h"

#include "engine/ui/button.h"
#include "game/ads/ad_manager.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/inventory/duskel_item_ids.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;

constexpr int kCounterLayout = 1;

// A missing object and an object without a button both give null, so callers need one test.
Button* ButtonOf(const Handle<SceneObject>& object) { return object ? object->Find<Button>() : nullptr; }

}  // namespace

void TicketPopUpView::Describe(Type<TicketPopUpView>& type) {
  type.Base<CurveScaleView<TicketPopUpModel>>()
      .Field("variantPanel0", &TicketPopUpView::variantPanel0)
      .Field("variantPanel1", &TicketPopUpView::variantPanel1)
      .Field("closeButton", &TicketPopUpView::closeButton)
      .Field("watchButton", &TicketPopUpView::watchButton)
      .Field("closeButton1", &TicketPopUpView::closeButton1)
      .Field("watchButton1", &TicketPopUpView::watchButton1);
}

void TicketPopUpView::Bind() {
  Model().variant.Subscribe(this, &TicketPopUpView::ShowVariant);
  // The lambda keeps only a view of the action name. That holds until a tap comes because the
  // names are constants with static storage.
  const auto wire = [this](const Handle<SceneObject>& object, std::string_view action) {
    if (Button* button = ButtonOf(object)) button->onTap.Subscribe(this, [this, action] { Act(std::string(action)); });
  };
  wire(watchButton, TicketPopUpController::WatchAction);
  wire(watchButton1, TicketPopUpController::WatchActionNew);
  wire(closeButton, TicketPopUpController::CloseAction);
  wire(closeButton1, TicketPopUpController::CloseAction);
}

void TicketPopUpView::Unbind() {
  Model().variant.UnsubscribeAll(this);
  // Has to name the same buttons as Bind, or one left out would keep its subscription to this
  // view.
  for (const Handle<SceneObject>* object : {&watchButton, &watchButton1, &closeButton, &closeButton1}) {
    if (Button* button = ButtonOf(*object)) button->onTap.UnsubscribeAll(this);
  }
}

void TicketPopUpView::ShowVariant(bool, int variant) {
  // Any variant but 1 falls back to panel 0: a variant of 2 shows panel 0 and hides panel 1.
  const bool counter = variant == kCounterLayout;
  if (variantPanel0) variantPanel0->SetActive(!counter);
  if (variantPanel1) variantPanel1->SetActive(counter);
}

void TicketPopUpController::AddHandlers() {
  HandleAction(std::string(CloseAction), [this] { HandleClose(); });
  HandleAction(std::string(WatchAction), [this] { HandleWatch(); });
  HandleAction(std::string(WatchActionNew), [this] { HandleWatchNew(); });
}

void TicketPopUpController::Open() {
  GamePopupController::Open();
  // Set on every opening, even inside another popup's flow; only the clearing in Close depends on
  // calledFromPopUp.
  SetPopupGate(true);
}

void TicketPopUpController::Close() {
  // The exchange returns the old value, so the first call gets false and goes on, and later ones
  // get true and stop. A tap on the close button followed by the end of a video thus unmounts the
  // popup once.
  if (std::exchange(closing, true)) return;
  CloseAndUnmountAfterClosing();
  if (!calledFromPopUp) SetPopupGate(false);
}

void TicketPopUpController::HandleWatch() {
  const Handle<TicketPopUpController> self = this;
  AdManager::Instance()->ShowRewardedVideoFromTicketPopup(
      [self] {
        if (!self) return;
        // Runs before Close, so the popup gate has not yet been cleared by this popup while the
        // callback works.
        if (self->successCallBack) self->successCallBack();
        self->Close();
      },
      [self] {
        if (!self) return;
        if (self->failCallBack) self->failCallBack();
        self->Close();
      });
}

void TicketPopUpController::HandleWatchNew() {
  const Handle<TicketPopUpController> self = this;
  AdManager::Instance()->ShowRewardedVideoFromTicketPopup(
      [self] {
        // Added before the handle is tested, so the ticket is earned even if the popup has gone by
        // the time the video ends.
        Duskel::AddItem(DuskelItemIds::Ticket, 1);
        if (self) self->Close();
      },
      [self] {
        if (self) self->Close();
      });
}

}  // namespace quorbit
