#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/resources.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/track.h"
#include "game/features/cosmetics/cosmetic_item.h"

namespace quorbit {

class CosmeticOptionButton;

// The list of one layer on the cosmetics page: a tile for each item of the layer, and what the tiles' action
// buttons do: buy for brain points or keys, watch a video towards an item that videos unlock, put on, take off.
class CosmeticOptionList : public Component {
 public:
  static constexpr std::string_view kRewardedFrom = "CosmeticItem";
  static constexpr std::string_view kRewardedTag = "admostEventKey";
  static constexpr std::string_view kPurchaseEvent = "ev_cr_cosmetic";

  static void Describe(Type<CosmeticOptionList>& type);

  // Raised when the player looks at an item that another feature gave, so that the tabs put their marks out.
  static Event<>& OnRewardNotified() { return The<Events>().rewardNotified; }

  // Builds the tiles again, one for each item of the layer, as the template loads.
  void Populate();
  // The action button of a tile.
  void Buy(CosmeticOptionButton& button, const CosmeticItem& item);
  void OnPurchase(const CosmeticItem& item, CosmeticOptionButton& button);
  void WatchRewardedCosmetic(CosmeticOptionButton& button, const CosmeticItem& item);
  void SetItemEquipped(const CosmeticItem& item, CosmeticOptionButton& button);
  void SetItemUnequipped(const CosmeticItem& item, CosmeticOptionButton& button);
  static void RemoveEquippedButton(CosmeticOptionButton* button);
  // A tile took the focus: the page's Tovan tries the item on.
  static void Preview(CosmeticOptionButton& button, const CosmeticItem& item);
  // Another feature gave the item away.
  void OnRewardGiven(const std::string& itemId);
  // Keep a bar and the list in step: the list's position moves the bar, the bar's value moves the list.
  void UpdateScrollBar(float position);
  void UpdateScrollRect(float value);

  Handle<CosmeticItemList> cosmeticItemList;
  Handle<SceneObject> listRoot;
  TemplateRef itemEntry;
  Handle<ScrollView> scrollRect;
  Handle<ScrollBar> scrollBar;
  int layerIndex = 0;
  // Played when brain points are paid, and when an item is bought or unlocked.
  Handle<SceneObject> vuzedIconAnim;
  Handle<SceneObject> mirrorAnim;

  std::vector<Handle<CosmeticOptionButton>> cosmeticButtonList;

 protected:
  // Listens to the features that give cosmetics away.
  void OnCreate() override;

 private:
  struct Events {
    Event<> rewardNotified;
  };

  // Owning, the end of a purchase and of an unlock alike.
  void ShowOwned(CosmeticOptionButton& button);
  void AddButton(SceneObject& entry, const CosmeticItem& item, int index);

  int generation = 0;  // Loads started by an earlier Populate are dropped.
};

// The "new" mark on a layer's tab.
class CosmeticTabNotify : public Component {
 public:
  static void Describe(Type<CosmeticTabNotify>& type);

  void OnRewardGiven();
  void OnRewardNotified();

  Handle<SceneObject> notification;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace quorbit
