/*
 * Writes the owned ticket quantity into a text, or hides the indicator where the configuration has
 * tickets off. With tickets on, OnEnable subscribes UpdateText to both inventory events and calls
 * it once for the first count; OnDisable unsubscribes it.
 */
#include "game/screens/widgets/ticket_ui_controls.h"

#include "engine/core/format.h"
#include "game/flow/game_manager.h"
#include "game/startup/init.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/inventory/duskel_item_ids.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;

// Asks whether Init exists before using its instance; without Init or its configuration, tickets
// count as off.
bool TicketsEnabled() {
  // The conditional yields a temporary, which the const reference keeps alive until the function
  // returns.
  const Handle<AppConfig>& config = Init::IsCreated() ? Init::Instance()->Config : Handle<AppConfig>();
  return config && config->ticketEnabled;
}

}  // namespace

void TicketUIControls::Describe(Type<TicketUIControls>& type) {
  type.Field("ticketText", &TicketUIControls::ticketText)
      .Field("ticketIcon", &TicketUIControls::ticketIcon)
      .Field("ticketIndicator", &TicketUIControls::ticketIndicator)
      .Handler("UpdateText", &TicketUIControls::UpdateText)
      .Handler("ShowTicketPopUpFromIndicator", &TicketUIControls::ShowTicketPopUpFromIndicator);
}

void TicketUIControls::OnEnable() {
  if (!TicketsEnabled()) {
    if (ticketIndicator) ticketIndicator->SetActive(false);
    return;
  }
  Duskel::ItemAdded().Subscribe(this, &TicketUIControls::UpdateText);
  Duskel::ItemRemoved().Subscribe(this, &TicketUIControls::UpdateText);
  UpdateText(std::string(DuskelItemIds::Ticket), 0);
}

// Runs also after an OnEnable that returned before subscribing.
void TicketUIControls::OnDisable() {
  Duskel::ItemAdded().Unsubscribe(this, &TicketUIControls::UpdateText);
  Duskel::ItemRemoved().Unsubscribe(this, &TicketUIControls::UpdateText);
}

void TicketUIControls::UpdateText(const std::string& itemid, int /*quantity*/) {
  // Other items raise the same events and are passed over here.
  if (itemid != DuskelItemIds::Ticket || !ticketText) return;
  ticketText->text = ToText(Duskel::GetOwnedQuantity(DuskelItemIds::Ticket));
}

void TicketUIControls::ShowTicketPopUpFromIndicator() {
  // The setting is checked again on the tap, and Instance is reached only once a game manager is
  // known to exist.
  if (!TicketsEnabled() || !GameManager::IsCreated()) return;
  GameManager& game = *GameManager::Instance();
  game.ExitNoVuzedPoint();
  game.SetIsPopupActive(false);
  // The ticket popup itself comes with the ticket feature, which mounts and opens it here.
}

}  // namespace quorbit
