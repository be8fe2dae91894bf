/*
 * Sends taps on the two buttons to the controller as named actions: one takes the dialog down, the
 * other quits the game. Opening also asks the ad manager for the exit banner, and each action
 * deals with that banner before anything else.
 */
#include "game/screens/popups/exit_banner_dialog_screen.h"

#include "engine/scene/application.h"
#include "game/ads/ad_manager.h"

namespace quorbit {

void ExitBannerDialogScreenView::Describe(Type<ExitBannerDialogScreenView>& type) {
  type.Base<View<>>()
      .Field("yesButton", &ExitBannerDialogScreenView::yesButton)
      .Field("noButton", &ExitBannerDialogScreenView::noButton)
      .Field("tovanImage", &ExitBannerDialogScreenView::tovanImage);
}

// Subscribing with this as the owner lets Unbind drop the lambdas without keeping them.
void ExitBannerDialogScreenView::Bind() {
  if (noButton)
    noButton->onTap.Subscribe(this, [this] { Act(std::string(ExitBannerDialogScreenController::CloseAction)); });
  if (yesButton)
    yesButton->onTap.Subscribe(this, [this] { Act(std::string(ExitBannerDialogScreenController::ExitAction)); });
}

void ExitBannerDialogScreenView::Unbind() {
  if (noButton) noButton->onTap.UnsubscribeAll(this);
  if (yesButton) yesButton->onTap.UnsubscribeAll(this);
}

void ExitBannerDialogScreenController::AddHandlers() {
  HandleAction(std::string(CloseAction), [this] { HandleClose(); });
  HandleAction(std::string(ExitAction), [this] { HandleExit(); });
}

void ExitBannerDialogScreenController::Open() {
  GamePopupController::Open();
  // The dialog may be unmounted before the callback runs, so it tests a handle. The image stays up
  // until then.
  const Handle<ExitBannerDialogScreenController> self = this;
  AdManager::Instance()->ShowExitBanner([self] {
    if (self && self->View().tovanImage) self->View().tovanImage->SetActive(false);
  });
}

void ExitBannerDialogScreenController::HandleClose() {
  AdManager::Instance()->HideExitBanner();
  Close();
}

// Leaves the banner itself alone, so HandleClose hides it first.
void ExitBannerDialogScreenController::Close() {
  CloseAndUnmount();
  if (AdManager::IsCreated()) AdManager::Instance()->SetIsExitPopUpOpen(false);
}

void ExitBannerDialogScreenController::HandleExit() {
  AdManager::Instance()->DestroyExitBanner();
  The<Application>().RequestQuit();
}

}  // namespace quorbit
