#pragma once

#include <string>

#include "engine/text/text.h"

namespace quorbit {

// The counter beside the key icon. While the player owns tickets it counts those instead, under a ticket icon; the
// keys come back when the last ticket is spent.
class KeyUIControls : public Component {
 public:
  static void Describe(Type<KeyUIControls>& type);

  // Reads the counts afresh for tickets and keys; other items leave the counter alone.
  void UpdateText(const std::string& itemid, int quantity);

  Handle<SceneObject> ticketIcon;  // Without one, the counter always counts keys.
  Handle<SceneObject> keyIcon;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool ShowsTickets() const;
  void ShowCount(std::string_view itemid);
  void ShowTicketIcon(bool tickets);

  Handle<Text> keyText;
};

}  // namespace quorbit
