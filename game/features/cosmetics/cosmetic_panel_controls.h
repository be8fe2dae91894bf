#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/motion/skeleton.h"
#include "engine/render/graphic.h"
#include "game/features/cosmetics/cosmetic_item.h"
#include "sdk/framework/modules/singleton.h"

namespace quorbit {

class CosmeticOptionButton;

// The catalogue of what Tovan can wear, and two styles: the equipped one, which is kept in the player-data store,
// and a preview that the cosmetics page changes while the player browses. A style holds an item's place in its
// layer's list for each layer, or -1 for none. Every feature reaches the catalogue through Instance(); Tovan's
// figures follow the six events and read the new state back through the queries.
class CosmeticPanelControls : public OrteliaGames::Toolery::SingletonBehaviour<CosmeticPanelControls> {
 public:
  using ChangeCosmeticItemActions = Event<>;
  static constexpr std::string_view kStyleKey = "CurrentTovanStyleIndexes";

  static void Describe(Type<CosmeticPanelControls>& type);

  // The catalogue that has woken, without making one: empty before then, and after it is gone.
  static Handle<CosmeticPanelControls> Existing() { return Events().awake; }

  // A layer of the equipped style was set.
  static ChangeCosmeticItemActions& OnHairItemChange() { return Events().change[0]; }
  static ChangeCosmeticItemActions& OnEyesItemChange() { return Events().change[1]; }
  static ChangeCosmeticItemActions& OnMouthItemChange() { return Events().change[2]; }
  static ChangeCosmeticItemActions& OnItemChange(CosmeticLayer layer);
  // A layer of the preview style was set.
  static ChangeCosmeticItemActions& OnHairItemPreview() { return Events().preview[0]; }
  static ChangeCosmeticItemActions& OnEyesItemPreview() { return Events().preview[1]; }
  static ChangeCosmeticItemActions& OnMouthItemPreview() { return Events().preview[2]; }
  static ChangeCosmeticItemActions& OnItemPreview(CosmeticLayer layer);

  // Set a second after the catalogue and the style are first loaded, and true for the rest of the run.
  static bool startCosmetic() { return Events().startCosmetic; }

  // Null when the layer is empty, or when its entry is no place in the layer's list (as before loading).
  const CosmeticItem* CurrentHairItem() const { return CurrentItem(CosmeticLayer::Hair); }
  const CosmeticItem* CurrentEyesItem() const { return CurrentItem(CosmeticLayer::Eyes); }
  const CosmeticItem* CurrentMouthItem() const { return CurrentItem(CosmeticLayer::Mouth); }
  const CosmeticItem* CurrentItem(CosmeticLayer layer) const { return ItemIn(CurrentTovanStyleIndexes, layer); }
  const CosmeticItem* PreviewHairItem() const { return PreviewItem(CosmeticLayer::Hair); }
  const CosmeticItem* PreviewEyesItem() const { return PreviewItem(CosmeticLayer::Eyes); }
  const CosmeticItem* PreviewMouthItem() const { return PreviewItem(CosmeticLayer::Mouth); }
  const CosmeticItem* PreviewItem(CosmeticLayer layer) const { return ItemIn(PreviewIndexes, layer); }

  // Puts the button's item on (`imageAlpha`) or takes the layer off, in the preview style or the equipped one,
  // then raises that layer's preview or change event. Without a button, putting on keeps the layer as it was.
  void ChangeHairImage(CosmeticOptionButton* button, bool imageAlpha, bool preview);
  void ChangeEyesImage(CosmeticOptionButton* button, bool imageAlpha, bool preview);
  void ChangeMouthImage(CosmeticOptionButton* button, bool imageAlpha, bool preview);
  void ChangeLayerImage(CosmeticOptionButton* button, CosmeticLayer layer, bool imageAlpha, bool preview);
  // The same without an event. Every change of the equipped style writes it whole, changed or not.
  void ChangeImage(CosmeticOptionButton* button, CosmeticLayer layer, bool imageAlpha, bool preview);

  // Reads the equipped style, [-1, -1, -1] when none was ever stored, and copies it into the preview.
  void LoadData();

  const CosmeticItemList* ListOf(CosmeticLayer layer) const;
  // The panel's button of the equipped item of that layer, or null.
  Handle<CosmeticOptionButton>& EquippedButton(CosmeticLayer layer);

  Handle<CosmeticItemList> hairList, eyesList, mouthList;

  // Both empty until the catalogue is loaded.
  std::vector<int> CurrentTovanStyleIndexes;
  std::vector<int> PreviewIndexes;

  Handle<CosmeticOptionButton> EquippedHairButton, EquippedEyesButton, EquippedMouthButton;
  Handle<CosmeticOptionButton> FocusedCosmeticButton;

  // The page: three tabs over the lists of the three layers, and Tovan trying on what the player taps.
  // The sound cues, by their place in soundTransitions.
  static constexpr int kFirstPageSound = 0;
  static constexpr int kFirstPreviewSound = 1;
  static constexpr int kFirstEquipSound = 4;
  static constexpr int kPurchaseSound = 7;
  static constexpr int kUnequipSound = 8;

  static void DescribePage(Type<CosmeticPanelControls>& type);
  void OpenHairPanel();
  void OpenEyesPanel();
  void OpenMouthPanel();
  // Brings the layer's list over the other two and lights its tab.
  void OpenPanel(SceneObject* panel);
  // Heard from the pager; a preview calls it too, with soundNumb set.
  void PlayTovanOpenAnimation(int fromPage, int toPage, int soundNumb);
  Handle<SceneObject> GetHairPanel() const { return hairPanel; }
  void PlaySoundTransition(int cue);

  Handle<Skeleton> tovanOpenAnimator;
  std::vector<std::string> soundTransitions;
  Handle<SceneObject> hairPanel, eyesPanel, mouthPanel;
  std::vector<Handle<Graphic>> panelTabImages;
  int currentPageIndex = 0;
  bool vuzedSFXControl = true;

 protected:
  void OnCreate() override;
  void OnEnable() override { vuzedSFXControl = true; }
  void OnDestroy() override;

 private:
  struct Record {
    std::array<ChangeCosmeticItemActions, kCosmeticLayerCount> change;
    std::array<ChangeCosmeticItemActions, kCosmeticLayerCount> preview;
    bool startCosmetic = false;
    Handle<CosmeticPanelControls> awake;
  };

  static Record& Events() { return The<Record>(); }
  const CosmeticItem* ItemIn(const std::vector<int>& style, CosmeticLayer layer) const;
  Task LoadCatalogue();
  void WakePage();
  void PopulateLists();

  static constexpr double kLoadDelay = 0.5;
  static constexpr double kFirstLevelLoadDelay = 1;
  static constexpr double kStartDelay = 1;
};

}  // namespace quorbit
