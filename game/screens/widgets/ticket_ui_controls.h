#pragma once

#include <string>

#include "engine/text/text.h"

namespace quorbit {

// The ticket counter. It shows only where tickets are switched on in the game's configuration; there a tap on it is
// meant to open the ticket popup.
class TicketUIControls : public Component {
 public:
  static void Describe(Type<TicketUIControls>& type);

  void UpdateText(const std::string& itemid, int quantity);
  void ShowTicketPopUpFromIndicator();

  Handle<Text> ticketText;
  Handle<SceneObject> ticketIcon;  // Kept for the scene; the counter does not change it.
  Handle<SceneObject> ticketIndicator;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace quorbit
