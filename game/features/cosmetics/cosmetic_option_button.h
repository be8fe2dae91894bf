#pragma once

#include <optional>
#include <string_view>

#include "engine/core/event.h"
#include "engine/render/image.h"
#include "engine/scene/scene_object.h"
#include "engine/text/localized_text.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/features/cosmetics/cosmetic_item.h"

namespace quorbit {

// One tile of a layer's list on the cosmetics page: an item, whether the player owns it and whether Tovan wears it.
// Its price reads in brain points, in keys, or as the videos watched of those needed. The first tap on it previews
// the item on the page's Tovan and brings out its action button; a second tap puts the button away again.
class CosmeticOptionButton : public Component {
 public:
  static constexpr std::string_view kEquipKey = "EQUIP";
  static constexpr std::string_view kUnequipKey = "UNEQUIP";

  static constexpr Color opaque{1, 1, 1, 1};
  static constexpr Color transparent{0, 0, 0, 0};
  static constexpr Color itemPriceBlack{0.25f, 0.25f, 0.25f, 1};
  static constexpr Color openImageColor{0.55f, 0.29f, 1, 1};

  static void Describe(Type<CosmeticOptionButton>& type);

  // Fills the tile for the item. The list sets Equipped before.
  void Initialize(const CosmeticItem& item);
  // The tile's own tap.
  void OnFocus();
  // Another tile took the focus.
  void RemoveFocus();
  // Another feature gave the item away: the tile shows it owned and new.
  void OnRewardGiven();
  // The player has seen the newly given item.
  void OnNotify();
  // Shows the tile as not worn: it offers to put the item on again.
  void ShowUnequipped();
  // Shows the tile as worn.
  void ShowEquipped();
  // Shows a tile just bought or unlocked: no price, and the offer to put it on.
  void ShowPurchased();
  void UpdateKeyImages(const std::string& itemId, int amount);
  void CheckLanguage();
  // The watches text of a rewarded item, "0/3" before the first.
  std::string WatchText() const;

  Handle<SceneObject> priceContainer;
  Handle<Text> priceText;
  Handle<LocalizedText> equippedText;
  Handle<Graphic> optionImage;
  Handle<Image> cosmeticImage;
  Handle<SceneObject> vuzedImage;
  Handle<SceneObject> equippedImage;
  PictureRef itemImage;
  Handle<Image> rewardedIcon;
  Handle<SceneObject> keyImage;
  Handle<Button> buyButton;
  Handle<Graphic> buyButtonImage;
  PictureRef ticketSprite;
  Handle<SceneObject> notificationImage;

  // The item's place in its layer's list.
  int itemIndex = 0;
  bool Purchased = false;
  bool Equipped = false;
  Event<> OnRewardNotified;
  bool focused = false;
  Handle<CosmeticItem> localItem;
  // Given by another feature and not looked at yet.
  bool IsRewardItem = false;
  // Shown for the purchase effect, which plays as it comes on, and the tile's own little bounce.
  Handle<SceneObject> buyEffectAnim;
  Handle<SceneObject> buttonAnim;

  // The tile's bounce after the action button did something.
  void PlayClick();
  void PlayPurchaseEffect();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FadeActionButton();
  void ShowActionButton();
  void SetEquippedText(bool worn);
  void ShowTicket();

  PictureRef rewardedPicture;
  std::optional<Color> actionColour;  // The rewarded icon's own picture, for when the tickets are gone.
};

}  // namespace quorbit
