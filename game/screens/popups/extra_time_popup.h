#pragma once

#include "game/screens/popups/game_popup_controller.h"
#include "sdk/framework/popups/lerp_view.h"

namespace quorbit {

class CanvasCellController;
class WaterSortBonusLevelManager;

struct ExtraTimePopUpControllerModel {};

class ExtraTimePopUpControllerView : public OrteliaGames::BasaltoCore::CurveScaleView<ExtraTimePopUpControllerModel> {
 public:
  static void Describe(Type<ExtraTimePopUpControllerView>& type) {
    type.Base<OrteliaGames::BasaltoCore::AlongCurve<
        OrteliaGames::BasaltoCore::LerpScaleView<ExtraTimePopUpControllerModel>>>();
  }

 private:
  // It shows nothing that changes.
  void Bind() override {}
  void Unbind() override {}
};

// Offers another go at a draw-one-line level whose hearts or time have run out, or more time for the water-sort bonus
// level, for a rewarded video; or the way back to the map. Mounted by the level's cell for each showing, and gone once
// it has shrunk. It leaves the popup gate and the screen history alone.
class ExtraTimePopUpControllerController
    : public GamePopupController<ExtraTimePopUpControllerView, ExtraTimePopUpControllerModel> {
 public:
  static constexpr std::string_view kHeartFrom = "ExtraHeartPopUp";
  static constexpr std::string_view kTimeFrom = "ExtraTimePopUp";

  static void Describe(Type<ExtraTimePopUpControllerController>& type);

  // Shows the layout of the hearts or of the stopwatch, as the levels are set to run out.
  void Open() override;
  void Close() override;

  void CloseClicked();
  void ShowRewardedFromExtraHeartPopUp();
  void ShowRewardedFromExtraTimePopUp();

  Handle<CanvasCellController> cellController;
  // The water-sort bonus level that ran out of time; the popup then shows the stopwatch.
  Handle<WaterSortBonusLevelManager> waterSortBonusController;
  Handle<SceneObject> heartVariant;
  Handle<SceneObject> timeVariant;

 private:
  void AddHandlers() override {}
  // Back to the map. A water-sort bonus level is left for good, its stopwatch and its screen with it.
  void ReturnToMap();
  void ShowRewarded(std::string_view from, std::string_view clickEvent, std::string_view completeEvent,
                    std::string_view failedEvent);
};

}  // namespace quorbit
