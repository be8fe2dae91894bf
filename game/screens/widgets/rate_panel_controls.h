#pragma once

#include "game/startup/controls/base_controls.h"
#include "sdk/framework/popups/view.h"

namespace quorbit {

// The game's own request for a rating: a panel that opens a second after it appears and sends the player to the
// game's page in the store. Going there needs the network; offline, the game says so and the panel stays.
class RatePanelControls : public BaseControls {
 public:
  static constexpr float kOpenDelay = 1;
  static constexpr float kReleaseDelay = 1;

  static void Describe(Type<RatePanelControls>& type);

  void RateUs();
  void NotNow() { ClosePanel(); }
  void ClosePanel();

  Handle<OrteliaGames::BasaltoCore::View<>> popupPanel;

 protected:
  void OnStart() override;

 private:
  Task OpenSoon();
};

}  // namespace quorbit
