/*
 * Keeps one text showing an owned quantity, of tickets or of keys. OnEnable finds the text,
 * subscribes UpdateText to both inventory events and then calls it once itself for the first
 * count; OnDisable takes the subscriptions back. ShowsTickets decides afresh, at each call, which
 * of the two items is counted.
 */
#include "game/screens/widgets/key_ui_controls.h"

#include "engine/core/format.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/inventory/duskel_item_ids.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;

}  // namespace

void KeyUIControls::Describe(Type<KeyUIControls>& type) {
  type.Field("ticketIcon", &KeyUIControls::ticketIcon)
      .Field("keyIcon", &KeyUIControls::keyIcon)
      .Handler("UpdateText", &KeyUIControls::UpdateText);
}

void KeyUIControls::OnEnable() {
  keyText = Owner().Find<Text>();
  Duskel::ItemAdded().Subscribe(this, &KeyUIControls::UpdateText);
  Duskel::ItemRemoved().Subscribe(this, &KeyUIControls::UpdateText);
  if (ShowsTickets()) {
    UpdateText(std::string(DuskelItemIds::Ticket), 0);
  } else {
    UpdateText(std::string(DuskelItemIds::Key), 0);
  }
}

void KeyUIControls::OnDisable() {
  Duskel::ItemAdded().Unsubscribe(this, &KeyUIControls::UpdateText);
  Duskel::ItemRemoved().Unsubscribe(this, &KeyUIControls::UpdateText);
}

bool KeyUIControls::ShowsTickets() const { return ticketIcon && Duskel::HasItem(DuskelItemIds::Ticket); }

// The event's quantity is ignored because ShowCount reads the total from the inventory, which is
// also why OnEnable can pass 0. A ticket event redraws even when no ticket is left: the text then
// turns to keys and the icons swap back.
void KeyUIControls::UpdateText(const std::string& itemid, int /*quantity*/) {
  if (itemid == DuskelItemIds::Ticket && ticketIcon) {
    const bool tickets = ShowsTickets();
    ShowCount(tickets ? DuskelItemIds::Ticket : DuskelItemIds::Key);
    ShowTicketIcon(tickets);
  } else if (itemid == DuskelItemIds::Key && !ShowsTickets()) {
    // While tickets are shown, a key count would stand under the ticket icon.
    ShowCount(DuskelItemIds::Key);
  }
}

void KeyUIControls::ShowCount(std::string_view itemid) {
  if (keyText) keyText->text = ToText(Duskel::GetOwnedQuantity(itemid));
}

// Needs ticketIcon to be set, which UpdateText has checked before it calls; only keyIcon may be
// missing here.
void KeyUIControls::ShowTicketIcon(bool tickets) {
  if (keyIcon) keyIcon->SetActive(!tickets);
  ticketIcon->SetActive(tickets);
}

}  // namespace quorbit
