#pragma once

#include "engine/ui/button.h"
#include "game/screens/popups/game_popup_controller.h"
#include "sdk/framework/popups/view.h"

namespace quorbit {

struct ExitBannerDialogScreenModel {};

// Asks whether to quit, over the exit banner ad. Tovan hides while the banner shows.
class ExitBannerDialogScreenView : public OrteliaGames::BasaltoCore::View<ExitBannerDialogScreenModel> {
 public:
  static void Describe(Type<ExitBannerDialogScreenView>& type);

  void ResetView() override {}

  Handle<Button> yesButton;
  Handle<Button> noButton;
  Handle<SceneObject> tovanImage;

 private:
  void Bind() override;
  void Unbind() override;
};

// Opened by the ad manager when the back key is held on the map while the exit banner is ready. Mounted for each
// showing; while it is up the popup gate and the ad manager's exit flag are set.
class ExitBannerDialogScreenController
    : public GamePopupController<ExitBannerDialogScreenView, ExitBannerDialogScreenModel> {
 public:
  static constexpr std::string_view CloseAction = "CloseAction";
  static constexpr std::string_view ExitAction = "ExitAction";

  void Open() override;
  void Close() override;
  void HandleClose();
  void HandleExit();

 private:
  void AddHandlers() override;
};

}  // namespace quorbit
