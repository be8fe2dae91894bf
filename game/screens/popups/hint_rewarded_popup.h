#pragma once

#include "engine/ui/button.h"
#include "game/screens/popups/game_popup_controller.h"
#include "sdk/framework/popups/lerp_view.h"

namespace quorbit {

struct GamePlayHintRewardedPopUpModel {};

class GamePlayHintRewardedPopUpView : public OrteliaGames::BasaltoCore::ScaledView<GamePlayHintRewardedPopUpModel> {
 public:
  static void Describe(Type<GamePlayHintRewardedPopUpView>& type) {
    type.Base<OrteliaGames::BasaltoCore::LerpView<GamePlayHintRewardedPopUpModel>>();
  }

 private:
  // It shows nothing that changes.
  void Bind() override {}
  void Unbind() override {}
};

// Offers the level's hint for a rewarded video, when the player has no hint to spend. Mounted by the hint button for
// each showing, and gone once it has shrunk. Its rays turn behind it while it is up.
class GamePlayHintRewardedPopUpController
    : public GamePopupController<GamePlayHintRewardedPopUpView, GamePlayHintRewardedPopUpModel> {
 public:
  static constexpr std::string_view kRewardedFrom = "GamePlayHintRewardedPopUp";
  static constexpr float kTurnPerFrame = 0.2f;

  static void Describe(Type<GamePlayHintRewardedPopUpController>& type);

  void Close() override { CloseAndUnmountAfterClosing(); }
  void WatchRewarded();

  Handle<Button> watchRewardedButton;
  Handle<Button> closeButton;
  Handle<SceneObject> backgroundImage;

 protected:
  void OnUpdate() override;

 private:
  void AddHandlers() override;
};

}  // namespace quorbit
