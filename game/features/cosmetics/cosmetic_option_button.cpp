#include "game/features/cosmetics/cosmetic_option_button.h"

namespace quorbit {

void CosmeticOptionButton::Describe(Type<CosmeticOptionButton>& type) {
  type.Field("equippedText", &CosmeticOptionButton::equippedText)
      .Field("equippedImage", &CosmeticOptionButton::equippedImage)
      .Field("itemIndex", &CosmeticOptionButton::itemIndex);
}

void CosmeticOptionButton::ShowUnequipped() {
  Equipped = false;
  if (equippedText) equippedText->SetKey(std::string(kEquipKey));
  if (equippedImage) equippedImage->SetActive(false);
}

}  // namespace quorbit
