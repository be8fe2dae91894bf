/*
 * Builds the tiles of one cosmetic layer and carries out what their action buttons ask: buy,
 * watch, put on or take off. Populate loads one entry per item, and AddButton ties the tile to its
 * item and to Buy. Buy pays through the inventory or hands over to the rewarded video, and both
 * ways end in ShowOwned. What is worn is held by the panel, which the lists share, so equipping
 * goes through its slot for the layer. Gifts from other features come in by OnRewardGiven, which
 * marks the tile and the tab; the first tap on that tile clears the marks through the static
 * OnRewardNotified.
 */
#include "game/features/cosmetics/cosmetic_option_list.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/motion/transition.h"
#include "engine/scene/asset_catalog.h"
#include "game/ads/ad_manager.h"
#include "game/features/cosmetics/cosmetic_gift_popup.h"
#include "game/features/cosmetics/cosmetic_option_button.h"
#include "game/features/cosmetics/cosmetic_panel_controls.h"
#include "game/features/cosmetics/cosmetic_rw_manager.h"
#include "game/features/cosmetics/random_cosmetic_popup.h"
#include "game/features/daily/daily_reward_control.h"
#include "game/features/party/tovans_party_manager.h"
#include "game/features/wheel/lucky_wheel_view.h"
#include "game/flow/game_manager.h"
#include "game/screens/panel/win_panel_controls.h"
#include "sdk/analytics/firebase_analytics_service.h"
#include "sdk/analytics/kestrune.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/inventory/duskel_item_ids.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;
using OrteliaGames::KestruneModule::IFirebaseAnalyticsService;
using OrteliaGames::KestruneModule::Kestrune;

// The first is sent with either of the other two, once the outcome of the video is known.
constexpr std::string_view kRewardedShow = "ev_rewarded_show";
constexpr std::string_view kRewardedComplete = "ev_rewarded_complete";
constexpr std::string_view kRewardedFailed = "ev_rewarded_failed";
// The shop opens at its offers of brain points, for keys as for points.
constexpr int kShopAtBrainPoints = 0;

void Send(std::string_view event) {
  auto* firebase = Kestrune::Service<IFirebaseAnalyticsService>();
  // An event is dropped without notice while there is no analytics service or no game manager,
  // since the profile snapshot comes from the latter.
  if (firebase && GameManager::IsCreated() && GameManager::Instance()) {
    firebase->SendCustom(std::string(event), GameManager::Instance()->GetProfileSnapShot());
  }
}

void GoToShop() {
  if (GameManager::IsCreated() && GameManager::Instance()) {
    GameManager::Instance()->ShowShopPopupFromMainMenu(kShopAtBrainPoints);
  }
}

void Play(const Handle<SceneObject>& transitions) {
  if (transitions) Transition::PlayAll(*transitions);
}

}  // namespace

void CosmeticOptionList::Describe(Type<CosmeticOptionList>& type) {
  type.Field("cosmeticItemList", &CosmeticOptionList::cosmeticItemList)
      .Field("listRoot", &CosmeticOptionList::listRoot)
      .Field("itemEntry", &CosmeticOptionList::itemEntry)
      .Field("scrollRect", &CosmeticOptionList::scrollRect)
      .Field("scrollBar", &CosmeticOptionList::scrollBar)
      .Field("layerIndex", &CosmeticOptionList::layerIndex)
      .Field("vuzedIconAnim", &CosmeticOptionList::vuzedIconAnim)
      .Field("mirrorAnim", &CosmeticOptionList::mirrorAnim)
      .Handler("UpdateScrollBar", &CosmeticOptionList::UpdateScrollBar)
      .Handler("UpdateScrollRect", &CosmeticOptionList::UpdateScrollRect);
}

// Every feature that gives a cosmetic away tells the lists, so that its tile and tab are marked new.
void CosmeticOptionList::OnCreate() {
  LuckyWheelView::OnRewardGiven().Subscribe(this, &CosmeticOptionList::OnRewardGiven);
  DailyRewardControl::OnRewardGiven().Subscribe(this, &CosmeticOptionList::OnRewardGiven);
  WinPanelControls::OnCosmeticGiven().Subscribe(this, &CosmeticOptionList::OnRewardGiven);
  CosmeticGiftPopupController::OnRewardGiven().Subscribe(this, &CosmeticOptionList::OnRewardGiven);
  RandomCosmeticPopUpController::OnRewardGiven().Subscribe(this, &CosmeticOptionList::OnRewardGiven);
  // The weekend party's gifts.
  TovansPartyManager::OnRewardGiven().Subscribe(this, &CosmeticOptionList::OnRewardGiven);
}

// These events belong to the features, not to the list, so each subscription made in OnCreate is
// taken back here. A source added there needs its line here too.
void CosmeticOptionList::OnDestroy() {
  LuckyWheelView::OnRewardGiven().UnsubscribeAll(this);
  DailyRewardControl::OnRewardGiven().UnsubscribeAll(this);
  WinPanelControls::OnCosmeticGiven().UnsubscribeAll(this);
  CosmeticGiftPopupController::OnRewardGiven().UnsubscribeAll(this);
  RandomCosmeticPopUpController::OnRewardGiven().UnsubscribeAll(this);
  TovansPartyManager::OnRewardGiven().UnsubscribeAll(this);
}

void CosmeticOptionList::Populate() {
  if (!listRoot || !cosmeticItemList) return;
  for (SceneObject* child : listRoot->Children()) child->Destroy();
  cosmeticButtonList.clear();
  // Marks this filling. An entry that finishes loading after a later Populate finds a different
  // generation and is destroyed, so tiles of two fillings don't mix in one list.
  const int run = ++generation;
  const Handle<CosmeticOptionList> self = this;
  const auto& items = cosmeticItemList->cosmeticItems;
  for (int index = 0; index < std::ssize(items); ++index) {
    const Handle<CosmeticItem> item = items[index];
    const std::string name = itemEntry.name;
    // Holds handles and copies rather than references, because the list may be gone by the time
    // the entry is loaded.
    The<AssetCatalog>().Instantiate(name, listRoot.Get()).Then([self, run, item, index, name](const auto& entry) {
      if (!self || self->generation != run || !item) {
        if (entry.Succeeded() && entry.Get()) entry.Get()->Destroy();
        return;
      }
      if (!entry.Succeeded() || !entry.Get()) {
        LogWarning("Unable to load cosmetic list {0}.", name);
        return;
      }
      self->AddButton(*entry.Get(), *item, index);
    });
  }
  if (scrollRect) scrollRect->SetNormalizedPosition(kVertical, 1);
}

void CosmeticOptionList::AddButton(SceneObject& entry, const CosmeticItem& item, int index) {
  CosmeticOptionButton* button = entry.Find<CosmeticOptionButton>();
  if (!button) return;
  // Each tile answers to its item's name, as the lists' tiles are all alike.
  entry.name = item.ItemId();
  const Handle<CosmeticPanelControls> panel = CosmeticPanelControls::Existing();
  // The style holds one item place per layer. With layerIndex 1 and a style of 4, 2, 0, the tile
  // at index 2 is the worn one. A layerIndex outside the style leaves every tile unworn.
  if (panel && layerIndex >= 0 && layerIndex < std::ssize(panel->CurrentTovanStyleIndexes) &&
      panel->CurrentTovanStyleIndexes[layerIndex] == index) {
    button->Equipped = true;
    panel->EquippedButton(static_cast<CosmeticLayer>(layerIndex)) = button;
  }
  button->Initialize(item);
  // Tiles join cosmeticButtonList as their entries finish loading, so this index, not the position
  // there, gives the item's place in the layer.
  button->itemIndex = index;
  const Handle<CosmeticOptionList> self = this;
  const Handle<CosmeticOptionButton> tile = button;
  const Handle<CosmeticItem> kept = const_cast<CosmeticItem*>(&item);
  if (button->buyButton) {
    button->buyButton->onTap.Subscribe(this, [self, tile, kept] {
      // The handles are tested at the tap, as the list, the tile or the item may have gone since.
      if (self && tile && kept) self->Buy(*tile, *kept);
    });
  }
  // Passes the tile's own event on to the static one, which CosmeticTabNotify listens to.
  button->OnRewardNotified.Subscribe(this, [] {
    if (OnRewardNotified().HasSubscribers()) OnRewardNotified().Raise();
  });
  cosmeticButtonList.push_back(button);
}

// The order of the tests matters: an owned item is only put on or taken off and can't be charged
// again, and a rewarded item must leave before the price is paid, because its currency id is
// empty.
void CosmeticOptionList::Buy(CosmeticOptionButton& button, const CosmeticItem& item) {
  if (button.Purchased) {
    if (button.Equipped) {
      SetItemUnequipped(item, button);
    } else {
      SetItemEquipped(item, button);
    }
    button.PlayClick();
    return;
  }
  if (item.isRewardedItem) return WatchRewardedCosmetic(button, item);
  const CosmeticPrice price = CosmeticPrice::Of(item);
  const std::string currency(price.CurrencyId());
  // Short of the price, nothing is taken: the shop is where more comes from.
  if (Duskel::GetOwnedQuantity(currency) < price.amount) return GoToShop();
  // An item priced 170 costs 3 keys: with 2 the player has already been sent to the shop, with 3
  // all are taken here and the item follows in OnPurchase.
  Duskel::RemoveItem(currency, price.amount);
  if (price.currency == CosmeticPrice::Currency::BrainPoints) Play(vuzedIconAnim);
  OnPurchase(item, button);
}

void CosmeticOptionList::OnPurchase(const CosmeticItem& item, CosmeticOptionButton& button) {
  // Sent after the price is taken and before the item is added, so the profile snapshot is made
  // between the two.
  Send(kPurchaseEvent);
  Duskel::AddItem(item.ItemId(), 1);
  ShowOwned(button);
}

// Shared by a paid purchase and the last needed watch. It doesn't put the item on; that takes
// another tap on the action button.
void CosmeticOptionList::ShowOwned(CosmeticOptionButton& button) {
  button.ShowPurchased();
  if (const Handle<CosmeticPanelControls> panel = CosmeticPanelControls::Existing()) {
    panel->PlaySoundTransition(CosmeticPanelControls::kPurchaseSound);
  }
  Play(mirrorAnim);
  button.PlayPurchaseEffect();
  button.PlayClick();
}

void CosmeticOptionList::WatchRewardedCosmetic(CosmeticOptionButton& button, const CosmeticItem& item) {
  if (button.Purchased || !item.isRewardedItem) return;
  // A ticket stands in for the video, offline too.
  if (Duskel::GetOwnedQuantity(DuskelItemIds::Ticket) <= 0) {
    // Without a ticket, a missing connection or an unloaded video ends the tap with nothing
    // changed and no event sent.
    if (!GameManager::IsInternetConnection()) return;
    if (!GameManager::IsRewardedLoaded(std::string(kRewardedFrom))) return;
  }
  const Handle<AdManager> ads = AdManager::Instance();
  if (!ads) return;
  const Handle<CosmeticOptionList> self = this;
  const Handle<CosmeticOptionButton> tile = &button;
  const Handle<CosmeticItem> kept = const_cast<CosmeticItem*>(&item);
  ads->ShowRewardedVideo(
      std::string(kRewardedFrom),
      [self, tile, kept] {
        Send(kRewardedShow);
        Send(kRewardedComplete);
        if (!kept) return;
        // The watch is recorded even if the page has closed meanwhile; it needs the item alone,
        // while the tile and the list are needed just for the display.
        const CosmeticRW& entry = CosmeticRWManager::Instance().RecordWatch(*kept);
        if (tile && tile->priceText)
          tile->priceText->text = CosmeticRWManager::Instance().GetRewardedItemState(kept->itemNumb);
        // With 3 watches needed, the first and second stop here and the third adds the item.
        // Testing for equality keeps a count beyond 3 from adding it again.
        if (entry.watchCount != entry.requiredNumb) return;
        Duskel::AddItem(kept->ItemId(), 1);
        if (self && tile) self->ShowOwned(*tile);
      },
      [] {
        // A failed video records no watch, so the count on the tile stays as it was.
        Send(kRewardedShow);
        Send(kRewardedFailed);
      },
      std::string(kRewardedTag));
}

void CosmeticOptionList::SetItemEquipped(const CosmeticItem& item, CosmeticOptionButton& button) {
  const Handle<CosmeticPanelControls> panel = CosmeticPanelControls::Existing();
  if (!panel) return;
  const CosmeticLayer layer = item.Layer();
  panel->ChangeLayerImage(&button, layer, true, false);
  // A reference to the panel's own slot, so the assignment below changes what the panel holds for
  // this layer.
  Handle<CosmeticOptionButton>& equipped = panel->EquippedButton(layer);
  if (equipped) RemoveEquippedButton(equipped.Get());
  equipped = &button;
  panel->PlaySoundTransition(CosmeticPanelControls::kFirstEquipSound + The<Random>().Range(0, 3));
  // Comes after the old tile was shown as unworn, so that the tile ends up worn even if the slot
  // already held this same one.
  button.ShowEquipped();
}

void CosmeticOptionList::SetItemUnequipped(const CosmeticItem& item, CosmeticOptionButton& button) {
  const Handle<CosmeticPanelControls> panel = CosmeticPanelControls::Existing();
  if (!panel) return;
  panel->ChangeLayerImage(&button, item.Layer(), false, false);
  panel->PlaySoundTransition(CosmeticPanelControls::kUnequipSound);
  // Only the tile's display is reset here; the picture on Tovan was changed by ChangeLayerImage
  // above.
  RemoveEquippedButton(&button);
}

void CosmeticOptionList::RemoveEquippedButton(CosmeticOptionButton* button) {
  if (button) button->ShowUnequipped();
}

// Called by the tile on its tap. It touches neither the tile's Equipped nor the panel's slot, so
// trying an item on doesn't make it the worn one.
void CosmeticOptionList::Preview(CosmeticOptionButton& button, const CosmeticItem& item) {
  const Handle<CosmeticPanelControls> panel = CosmeticPanelControls::Existing();
  if (!panel) return;
  panel->PlayTovanOpenAnimation(1, 1, true);
  // The last argument is true for a preview and false when an item is really put on or taken off.
  panel->ChangeLayerImage(&button, item.Layer(), true, true);
}

// Each list hears of every gift, and one without a tile for the id does nothing. A gift that comes
// before its tile is loaded gets no mark, but Initialize will find it in the inventory and show it
// as owned.
void CosmeticOptionList::OnRewardGiven(const std::string& itemId) {
  for (const Handle<CosmeticOptionButton>& button : cosmeticButtonList) {
    if (!button || !button->localItem || button->localItem->ItemId() != itemId) continue;
    button->OnRewardGiven();
    // Inactive objects are searched too, so a tab can be marked while its notifier is switched
    // off.
    if (CosmeticTabNotify* tab = Owner().FindInChildren<CosmeticTabNotify>(Search::IncludeInactive)) {
      tab->OnRewardGiven();
    }
    return;
  }
}

void CosmeticOptionList::UpdateScrollBar(float position) {
  // Set silently, so that the bar doesn't report the change back and move the list again through
  // UpdateScrollRect.
  if (scrollBar) scrollBar->SetValueSilently(position);
}

void CosmeticOptionList::UpdateScrollRect(float value) {
  if (scrollRect) scrollRect->SetNormalizedPosition(kVertical, value);
}

void CosmeticTabNotify::Describe(Type<CosmeticTabNotify>& type) {
  type.Field("notification", &CosmeticTabNotify::notification);
}

// The list calls this directly, so it works on a disabled notifier as well, unlike
// OnRewardNotified, which is heard only between OnEnable and OnDisable.
void CosmeticTabNotify::OnRewardGiven() {
  if (notification) notification->SetActive(true);
}

void CosmeticTabNotify::OnRewardNotified() {
  if (notification) notification->SetActive(false);
}

void CosmeticTabNotify::OnEnable() {
  CosmeticOptionList::OnRewardNotified().Subscribe(this, &CosmeticTabNotify::OnRewardNotified);
}

void CosmeticTabNotify::OnDisable() {
  CosmeticOptionList::OnRewardNotified().Unsubscribe(this, &CosmeticTabNotify::OnRewardNotified);
}

}  // namespace quorbit
