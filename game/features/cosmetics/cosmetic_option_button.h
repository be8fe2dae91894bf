#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"
#include "engine/text/localized_text.h"
#include "game/features/cosmetics/cosmetic_item.h"

namespace quorbit {

// One tile of a layer's list on the cosmetics page: an item, whether the player owns it and whether Tovan wears it.
class CosmeticOptionButton : public Component {
 public:
  static constexpr std::string_view kEquipKey = "EQUIP";
  static constexpr std::string_view kUnequipKey = "UNEQUIP";

  static void Describe(Type<CosmeticOptionButton>& type);

  // Shows the tile as not worn: it offers to put the item on again.
  void ShowUnequipped();

  Handle<LocalizedText> equippedText;
  Handle<SceneObject> equippedImage;

  // The item's place in its layer's list.
  int itemIndex = 0;
  bool Purchased = false;
  bool Equipped = false;
  Handle<CosmeticItem> localItem;
};

}  // namespace quorbit
