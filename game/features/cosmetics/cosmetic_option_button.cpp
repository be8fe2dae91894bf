/*
 * Draws one cosmetic tile and handles the tap that gives it the focus. Initialize fills it from
 * the item, its price and the inventory; after that the flags Purchased, Equipped and focused
 * decide what it shows. The focus is shared through the panel's FocusedCosmeticButton, so a tile
 * that takes it first makes the previous one give it up. Buying and wearing are not decided here:
 * the list does that and calls the Show methods with the outcome. While enabled, the tile also
 * follows the language and the ticket count.
 */
#include "game/features/cosmetics/cosmetic_option_button.h"

#include "engine/motion/transition.h"
#include "engine/text/localization.h"
#include "game/features/cosmetics/cosmetic_option_list.h"
#include "game/features/cosmetics/cosmetic_panel_controls.h"
#include "game/features/cosmetics/cosmetic_rw_manager.h"
#include "game/screens/vibration/vibration.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/inventory/duskel_item_ids.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;

// The tile's parts are optional, so a missing one is passed over.
void Show(const Handle<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void CosmeticOptionButton::Describe(Type<CosmeticOptionButton>& type) {
  type.Field("priceContainer", &CosmeticOptionButton::priceContainer)
      .Field("priceText", &CosmeticOptionButton::priceText)
      .Field("equippedText", &CosmeticOptionButton::equippedText)
      .Field("optionImage", &CosmeticOptionButton::optionImage)
      .Field("cosmeticImage", &CosmeticOptionButton::cosmeticImage)
      .Field("vuzedImage", &CosmeticOptionButton::vuzedImage)
      .Field("equippedImage", &CosmeticOptionButton::equippedImage)
      .Field("rewardedIcon", &CosmeticOptionButton::rewardedIcon)
      .Field("keyImage", &CosmeticOptionButton::keyImage)
      .Field("buyButton", &CosmeticOptionButton::buyButton)
      .Field("buyButtonImage", &CosmeticOptionButton::buyButtonImage)
      .Field("ticketSprite", &CosmeticOptionButton::ticketSprite)
      .Field("notificationImage", &CosmeticOptionButton::notificationImage)
      .Field("itemIndex", &CosmeticOptionButton::itemIndex)
      .Field("buyEffectAnim", &CosmeticOptionButton::buyEffectAnim)
      .Field("buttonAnim", &CosmeticOptionButton::buttonAnim)
      .Handler("OnFocus", &CosmeticOptionButton::OnFocus);
}

void CosmeticOptionButton::Initialize(const CosmeticItem& item) {
  localItem = const_cast<CosmeticItem*>(&item);
  itemImage = item.itemImage;
  if (cosmeticImage) cosmeticImage->art = item.buttonImage ? item.buttonImage : item.itemImage;
  Show(keyImage, false);
  const CosmeticPrice price = CosmeticPrice::Of(item);
  // The icon is held as an Image, so its owner is what gets switched; without an icon an empty
  // handle goes in and Show does nothing.
  Show(rewardedIcon ? Handle<SceneObject>(&rewardedIcon->Owner()) : Handle<SceneObject>(),
       price.currency == CosmeticPrice::Currency::RewardedVideos);
  Show(vuzedImage, price.currency == CosmeticPrice::Currency::BrainPoints);
  Show(keyImage, price.currency == CosmeticPrice::Currency::Keys);
  if (priceText) {
    priceText->text =
        price.currency == CosmeticPrice::Currency::RewardedVideos ? WatchText() : std::to_string(price.amount);
    priceText->Owner().SetActive(true);
  }
  // A new tile starts without the focus, so its action button starts faded.
  FadeActionButton();
  if (Duskel::HasItem(item.ItemId())) {
    if (optionImage) optionImage->tint = openImageColor;
    Show(priceContainer, false);
    Purchased = true;
    // Ownership is read from the inventory, but Equipped must already be set by now, or a worn
    // item would come up without its mark.
    if (Equipped) {
      Show(equippedImage, true);
      SetEquippedText(true);
    }
  }
}

std::string CosmeticOptionButton::WatchText() const {
  if (!localItem) return {};
  // An empty state means that no watches are on record for this item, so the count starts from
  // zero.
  std::string state = CosmeticRWManager::Instance().GetRewardedItemState(localItem->itemNumb);
  return state.empty() ? "0/" + std::to_string(localItem->requiredRWNumb) : state;
}

void CosmeticOptionButton::OnFocus() {
  Vibration::Vibrate(VibrationTypes::ImpactLight);
  Show(notificationImage, false);
  const Handle<CosmeticPanelControls> panel = CosmeticPanelControls::Existing();
  const Handle<CosmeticOptionButton> self = this;
  // Up to the flip further down, focused still holds the state before this tap: true means that
  // the tap puts the action button away.
  if (Purchased) {
    Show(priceContainer, false);
    if (focused) {
      FadeActionButton();
      if (equippedText) equippedText->Owner().SetActive(false);
    } else {
      ShowActionButton();
      if (equippedText) equippedText->Owner().SetActive(true);
      SetEquippedText(Equipped);
    }
  } else if (focused) {
    FadeActionButton();
    if (priceText) priceText->tint = itemPriceBlack;
  } else {
    ShowActionButton();
    if (priceText) priceText->tint = opaque;
  }
  const bool unfocus = focused;
  if (panel && panel->FocusedCosmeticButton && panel->FocusedCosmeticButton != self) {
    panel->FocusedCosmeticButton->RemoveFocus();
  }
  // Written after RemoveFocus, because an owned tile empties this slot as it gives up the focus;
  // the other order would lose the new entry.
  if (panel) panel->FocusedCosmeticButton = unfocus ? Handle<CosmeticOptionButton>() : self;
  focused = !unfocus;
  OnNotify();
  // OnNotify switches the mark on again for a newly given item, so it has to be hidden a second
  // time.
  Show(notificationImage, false);
  // Runs on the tap that drops the focus too, not just on the one that takes it.
  if (localItem) CosmeticOptionList::Preview(*this, *localItem);
}

void CosmeticOptionButton::RemoveFocus() {
  FadeActionButton();
  if (Purchased) {
    if (equippedText) equippedText->Owner().SetActive(false);
    const Handle<CosmeticPanelControls> panel = CosmeticPanelControls::Existing();
    // The slot is emptied only if it still names this tile, so another tile's focus is left alone.
    if (panel && panel->FocusedCosmeticButton == Handle<CosmeticOptionButton>(this)) {
      panel->FocusedCosmeticButton = {};
    }
  } else if (priceText) {
    priceText->tint = itemPriceBlack;
  }
  focused = false;
}

// Changes the display alone; the item itself is added to the inventory by the giver. IsRewardItem
// stays set until the next tap reaches OnNotify.
void CosmeticOptionButton::OnRewardGiven() {
  IsRewardItem = true;
  Show(notificationImage, true);
  if (optionImage) optionImage->tint = openImageColor;
  Show(priceContainer, false);
  Purchased = true;
}

void CosmeticOptionButton::OnNotify() {
  // The flag makes the event go out once per gift, however often the tile is tapped afterwards.
  if (!IsRewardItem) return;
  OnRewardNotified.Raise();
  Show(notificationImage, true);
  IsRewardItem = false;
}

void CosmeticOptionButton::ShowUnequipped() {
  Equipped = false;
  SetEquippedText(false);
  Show(equippedImage, false);
}

void CosmeticOptionButton::ShowEquipped() {
  Show(equippedImage, true);
  SetEquippedText(true);
  Equipped = true;
}

void CosmeticOptionButton::ShowPurchased() {
  Show(priceContainer, false);
  if (equippedText) equippedText->Owner().SetActive(true);
  // Owning is not wearing: the text offers EQUIP, and Equipped is left as it was.
  SetEquippedText(false);
  Purchased = true;
  if (optionImage) optionImage->tint = openImageColor;
}

void CosmeticOptionButton::UpdateKeyImages(const std::string& itemId, int /*amount*/) {
  // Called for any item that enters or leaves the inventory, but only tickets change the icon. The
  // amount is not needed, as ShowTicket reads the total.
  if (itemId == DuskelItemIds::Ticket) ShowTicket();
}

void CosmeticOptionButton::CheckLanguage() {
  if (!Equipped) SetEquippedText(false);
}

void CosmeticOptionButton::PlayClick() {
  if (buttonAnim) Transition::PlayAll(*buttonAnim);
}

void CosmeticOptionButton::PlayPurchaseEffect() {
  if (!buyEffectAnim) return;
  // Its sparkles start as it comes on.
  buyEffectAnim->SetActive(false);
  // Switched off just before, so that it comes on anew even if the last effect left it on.
  buyEffectAnim->SetActive(true);
}

void CosmeticOptionButton::OnEnable() {
  The<Localization>().changed.Subscribe(this, &CosmeticOptionButton::CheckLanguage);
  Duskel::ItemAdded().Subscribe(this, &CosmeticOptionButton::UpdateKeyImages);
  Duskel::ItemRemoved().Subscribe(this, &CosmeticOptionButton::UpdateKeyImages);
  // Tickets won or spent while the tile was disabled were not heard, so the icon is brought up to
  // date here.
  ShowTicket();
}

void CosmeticOptionButton::OnDisable() {
  The<Localization>().changed.Unsubscribe(this, &CosmeticOptionButton::CheckLanguage);
  Duskel::ItemAdded().Unsubscribe(this, &CosmeticOptionButton::UpdateKeyImages);
  Duskel::ItemRemoved().Unsubscribe(this, &CosmeticOptionButton::UpdateKeyImages);
}

// A faded action button lets a tap through to the tile, which takes the focus.
void CosmeticOptionButton::FadeActionButton() {
  if (!buyButtonImage) return;
  // Kept on the first fade only; on a later one the tint may already be transparent, and the real
  // colour would be lost.
  if (!actionColour) actionColour = buyButtonImage->tint;
  buyButtonImage->touchable = false;
  buyButtonImage->tint = transparent;
}

void CosmeticOptionButton::ShowActionButton() {
  if (!buyButtonImage) return;
  buyButtonImage->touchable = true;
  // The button's picture is its colour here: opaque is the colour it was made in.
  buyButtonImage->tint = actionColour.value_or(opaque);
}

void CosmeticOptionButton::SetEquippedText(bool worn) {
  // The text names what a tap will do, not the present state, so a worn item reads UNEQUIP.
  if (equippedText) equippedText->SetKey(std::string(worn ? kUnequipKey : kEquipKey));
}

// While the player holds a ticket, a video costs a ticket instead; the icon says so, and says so no longer once
// the tickets are spent.
void CosmeticOptionButton::ShowTicket() {
  if (!rewardedIcon) return;
  if (!rewardedPicture) rewardedPicture = rewardedIcon->art;
  const bool tickets = Duskel::GetOwnedQuantity(DuskelItemIds::Ticket) > 0;
  // Without a ticket picture the icon keeps its own, even while tickets are held.
  rewardedIcon->art = tickets && ticketSprite ? ticketSprite : rewardedPicture;
}

}  // namespace quorbit
