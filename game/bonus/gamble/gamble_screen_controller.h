#pragma once

#include <string>

#include "game/analytics/analytics_manager.h"
#include "game/bonus/gamble/gamble.h"
#include "game/bonus/gamble/gamble_screen_view.h"
#include "game/screens/popups/game_popup_controller.h"

namespace quorbit {

// The screen of one game of chance, `T`, over the shared view. The gamble manager mounts it hidden and shows it, which
// wires it; each screen adds its own buttons and hears the game's prizes in OnPrizeGained. Exit, no-thanks, the back
// key and each screen's own timed close after a prize all end in Close, which unmounts the screen and takes the
// player on to the map and the next level's popup. A screen closes once.
template <class T>
class GambleScreenController : public GamePopupController<GambleScreenView> {
 public:
  static void Describe(Type<GambleScreenController>& type) {
    type.template Base<GamePopupController<GambleScreenView>>()
        .Field("CloseAfterPrizeDuration", &GambleScreenController::CloseAfterPrizeDuration)
        .Field("GambleController", &GambleScreenController::GambleController);
  }

  // Set by the manager as it shows the screen: the tag that analytics heard the showing under.
  std::string featureTag;

  void Close() override {
    if (std::exchange(closed, true)) return;
    // Only what this screen started: the rest of the game goes on as it was.
    StopAllTasks();
    View().StopAllTasks();
    if (GambleController) GambleController->StopAllTasks();
    LeaveScreen();
    if (!featureTag.empty()) AnalyticsManager::Instance()->OnFeatureClose(featureTag);
    PopupBase::Close();
    OrteliaGames::BasaltoCore::Unmount(*this);
    GameManager::Instance()->DefaultLevelEndRoutine();
  }

  bool IsClosed() const { return closed; }

  float CloseAfterPrizeDuration = 2;
  Handle<T> GambleController;

 protected:
  GambleScreenController() : GamePopupController<GambleScreenView>(UINames::GambleUI) {}

  void AddHandlers() override {
    View().ExitClicked.Subscribe(this, [this] { Close(); });
  }

  virtual void OnPrizeGained(int amount) = 0;
  // Called by OnPrizeGained or by a final miss.
  void CloseAfterPrize() {
    After(CloseAfterPrizeDuration, [this] { Close(); });
  }

 private:
  bool closed = false;
};

}  // namespace quorbit
