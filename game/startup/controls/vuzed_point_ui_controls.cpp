/*
 * Mirrors the inventory's brain point balance into a text. Both inventory signals lead to
 * UpdateText, which uses the item id only as a filter and asks the inventory for the total.
 */
#include "game/startup/controls/vuzed_point_ui_controls.h"

#include "sdk/services/inventory/duskel.h"

namespace quorbit {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;

void VuzedPointUIControls::Describe(Type<VuzedPointUIControls>& type) {
  type.Field("pointText", &VuzedPointUIControls::pointText).Handler("UpdateText", &VuzedPointUIControls::UpdateText);
}

void VuzedPointUIControls::UpdateText(const std::string& itemId, int /*quantity*/) {
  if (itemId != DuskelItemIds::Brainpoint || !pointText) return;
  pointText->text = ToText(Duskel::GetOwnedQuantity(DuskelItemIds::Brainpoint));
}

void VuzedPointUIControls::OnEnable() {
  // Looked up at each enabling, in place of whatever the scene had set.
  pointText = Owner().Find<Text>();
  Duskel::ItemAdded().Subscribe(this, &VuzedPointUIControls::UpdateText);
  Duskel::ItemRemoved().Subscribe(this, &VuzedPointUIControls::UpdateText);
  // Catches up with changes made while disabled; the 0 is ignored.
  UpdateText(std::string(DuskelItemIds::Brainpoint), 0);
}

void VuzedPointUIControls::OnDisable() {
  Duskel::ItemAdded().Unsubscribe(this, &VuzedPointUIControls::UpdateText);
  Duskel::ItemRemoved().Unsubscribe(this, &VuzedPointUIControls::UpdateText);
}

}  // namespace quorbit
