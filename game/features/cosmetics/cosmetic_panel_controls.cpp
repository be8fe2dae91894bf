/*
 * Holds what Tovan wears and what is being tried on, as one list index per layer, and tells
 * listeners when a layer is set. On creation a task waits, reads the stored style, copies it into
 * the preview and fills the lists. ChangeLayerImage then has ChangeImage write the index, and
 * store it for the equipped style, before it raises the layer's event.
 */
#include "game/features/cosmetics/cosmetic_panel_controls.h"

#include "game/features/cosmetics/cosmetic_option_button.h"
#include "game/flow/game_manager.h"
#include "game/startup/profile/profile_manager.h"
#include "sdk/services/player/player_data.h"

namespace quorbit {

using OrteliaGames::GameUtilities::PlayerDataManager;

void CosmeticPanelControls::Describe(Type<CosmeticPanelControls>& type) {
  type.Field("hairList", &CosmeticPanelControls::hairList)
      .Field("eyesList", &CosmeticPanelControls::eyesList)
      .Field("mouthList", &CosmeticPanelControls::mouthList);
  DescribePage(type);
}

CosmeticPanelControls::ChangeCosmeticItemActions& CosmeticPanelControls::OnItemChange(CosmeticLayer layer) {
  // The layer's number is the index, so it must agree with the fixed 0, 1 and 2 behind
  // OnHairItemChange, OnEyesItemChange and OnMouthItemChange. A layer outside the array makes at()
  // throw.
  return Events().change.at(static_cast<int>(layer));
}

CosmeticPanelControls::ChangeCosmeticItemActions& CosmeticPanelControls::OnItemPreview(CosmeticLayer layer) {
  return Events().preview.at(static_cast<int>(layer));
}

void CosmeticPanelControls::ChangeHairImage(CosmeticOptionButton* button, bool imageAlpha, bool preview) {
  ChangeLayerImage(button, CosmeticLayer::Hair, imageAlpha, preview);
}

void CosmeticPanelControls::ChangeEyesImage(CosmeticOptionButton* button, bool imageAlpha, bool preview) {
  ChangeLayerImage(button, CosmeticLayer::Eyes, imageAlpha, preview);
}

void CosmeticPanelControls::ChangeMouthImage(CosmeticOptionButton* button, bool imageAlpha, bool preview) {
  ChangeLayerImage(button, CosmeticLayer::Mouth, imageAlpha, preview);
}

void CosmeticPanelControls::ChangeLayerImage(CosmeticOptionButton* button, CosmeticLayer layer, bool imageAlpha,
                                             bool preview) {
  // The style is set before the event is raised, so a listener that calls CurrentItem or
  // PreviewItem gets the new item.
  ChangeImage(button, layer, imageAlpha, preview);
  (preview ? OnItemPreview(layer) : OnItemChange(layer)).Raise();
}

void CosmeticPanelControls::ChangeImage(CosmeticOptionButton* button, CosmeticLayer layer, bool imageAlpha,
                                        bool preview) {
  std::vector<int>& style = preview ? PreviewIndexes : CurrentTovanStyleIndexes;
  const auto entry = static_cast<std::size_t>(layer);
  // Before LoadData both styles are empty, and no entry is written for any layer.
  if (entry < style.size()) {
    if (!imageAlpha) {
      // Taking the eyes off a style of [3, 5, 0] gives [3, -1, 0].
      style[entry] = -1;
    } else if (button) {
      style[entry] = button->itemIndex;
    }
  }
  if (!preview) PlayerDataManager::Set(std::string(kStyleKey), CurrentTovanStyleIndexes);
}

void CosmeticPanelControls::LoadData() {
  // A stored [4, 2] becomes [4, 2, -1] after the resize, and a longer record loses its tail.
  CurrentTovanStyleIndexes =
      PlayerDataManager::Get<std::vector<int>>(std::string(kStyleKey), std::vector<int>(kCosmeticLayerCount, -1));
  // A damaged record must not shorten the style that every layer indexes.
  CurrentTovanStyleIndexes.resize(kCosmeticLayerCount, -1);
  PreviewIndexes = CurrentTovanStyleIndexes;
  PopulateLists();
}

const CosmeticItemList* CosmeticPanelControls::ListOf(CosmeticLayer layer) const {
  switch (layer) {
    case CosmeticLayer::Hair: return hairList.Get();
    case CosmeticLayer::Eyes: return eyesList.Get();
    case CosmeticLayer::Mouth: return mouthList.Get();
  }
  // Reached only by a value outside the three layers; ItemIn treats it as a layer without items.
  return nullptr;
}

Handle<CosmeticOptionButton>& CosmeticPanelControls::EquippedButton(CosmeticLayer layer) {
  switch (layer) {
    case CosmeticLayer::Eyes: return EquippedEyesButton;
    case CosmeticLayer::Mouth: return EquippedMouthButton;
    case CosmeticLayer::Hair: break;
  }
  // A reference cannot be null, so hair also answers for a value outside the enum.
  return EquippedHairButton;
}

void CosmeticPanelControls::OnCreate() {
  // Existing() finds the catalogue from here on, although the item queries give null until
  // LoadData has run.
  Events().awake = this;
  WakePage();
  StartTask(LoadCatalogue());
}

const CosmeticItem* CosmeticPanelControls::ItemIn(const std::vector<int>& style, CosmeticLayer layer) const {
  const auto entry = static_cast<std::size_t>(layer);
  const CosmeticItemList* list = ListOf(layer);
  // This check keeps style[entry] within bounds while the style is still empty.
  if (entry >= style.size() || !list) return nullptr;
  return list->At(style[entry]);
}

Task CosmeticPanelControls::LoadCatalogue() {
  // A new player goes straight into the first level, which should not wait on the catalogue.
  const bool firstLevel =
      ProfileManager::IsCreated() && ProfileManager::Instance() && ProfileManager::Instance()->User().OpenedLevel == 1;
  // The store is polled only after this delay, so LoadData runs half a second after creation at
  // the earliest, or one second for a player on the first level.
  co_await Seconds(firstLevel ? kFirstLevelLoadDelay : kLoadDelay);
  while (!PlayerDataManager::Instance().IsReady()) co_await NextFrame();
  LoadData();
  co_await Seconds(kStartDelay);
  Events().startCosmetic = true;
}

}  // namespace quorbit
