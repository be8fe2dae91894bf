#pragma once

#include "engine/core/task.h"
#include "engine/render/image.h"
#include "game/features/cosmetics/cosmetic_panel_controls.h"

namespace quorbit {

// Dresses one figure of Tovan: a picture slot for each layer shows the item of that layer, or hides. It also keeps
// the rule of covered layers: an item takes off the layers it covers, and putting an item on takes off a worn item
// that covers the new one's layer. The three members below differ in which style they follow and in what else a
// change touches.
class TovanCosmeticLayers : public Component {
 public:
  static void Describe(Type<TovanCosmeticLayers>& type);

  // Shows the style's item of the layer, then takes off what it covers and what covers it.
  void SetLayerImage(CosmeticLayer layer);
  // Takes `layer` off when the last item applied on `wornLayer` covers it.
  void CheckItem(CosmeticLayer wornLayer, CosmeticLayer layer);
  void CheckHairItem(CosmeticLayer layer) { CheckItem(CosmeticLayer::Hair, layer); }
  void CheckEyesItem(CosmeticLayer layer) { CheckItem(CosmeticLayer::Eyes, layer); }
  void CheckMouthItem(CosmeticLayer layer) { CheckItem(CosmeticLayer::Mouth, layer); }
  // Shows a button of the equipped style as no longer worn, when there is one.
  static void RemoveEquippedButton(CosmeticOptionButton* button);

  Handle<Image> hairImage, eyesImage, mouthImage;
  // What anything on his head hides: his antenna would poke through it.
  Handle<SceneObject> antenna;

 protected:
  // The preview style, or the equipped one.
  virtual bool FollowsPreview() const { return false; }
  virtual bool DoesNothing() const { return false; }
  virtual void AfterPutOn(const CosmeticItem& /*item*/) {}

  void OnCreate() override;
  void OnStart() override { StartTask(DelayedStart()); }
  void OnDestroy() override;

  // The item applied last on each layer, the same as the one shown.
  const CosmeticItem* applied[kCosmeticLayerCount] = {};

 private:
  Handle<Image>& SlotOf(CosmeticLayer layer);
  void TakeOff(CosmeticPanelControls& panel, CosmeticLayer layer);
  Task DelayedStart();

  static constexpr double kStartRetry = 0.25;
};

// On Tovan inside the levels: follows the equipped style and, as an item goes on, moves its own object among its
// siblings to the item's `order`.
class TovanCosmeticControl : public TovanCosmeticLayers {
 public:
  static void Describe(Type<TovanCosmeticControl>& type) { type.Base<TovanCosmeticLayers>(); }

  void SetCurrentHairImage() { SetLayerImage(CosmeticLayer::Hair); }
  void SetCurrentEyesImage() { SetLayerImage(CosmeticLayer::Eyes); }
  void SetCurrentMouthImage() { SetLayerImage(CosmeticLayer::Mouth); }

 protected:
  void AfterPutOn(const CosmeticItem& item) override { Owner().SetSiblingIndex(item.order); }
};

// On Tovan in the menus: follows the equipped style, unless told to leave him as he is drawn.
class TovanCosmeticControlUI : public TovanCosmeticLayers {
 public:
  static void Describe(Type<TovanCosmeticControlUI>& type);

  void SetCurrentHairImage() { SetLayerImage(CosmeticLayer::Hair); }
  void SetCurrentEyesImage() { SetLayerImage(CosmeticLayer::Eyes); }
  void SetCurrentMouthImage() { SetLayerImage(CosmeticLayer::Mouth); }

  bool doNotLoadCosmetics = false;

 protected:
  bool DoesNothing() const override { return doNotLoadCosmetics; }
};

// On Tovan of the cosmetics page: follows the preview style, and takes covered layers off the preview only.
class TovanCosmeticPreview : public TovanCosmeticLayers {
 public:
  static void Describe(Type<TovanCosmeticPreview>& type) { type.Base<TovanCosmeticLayers>(); }

  void SetPreviewHairImage() { SetLayerImage(CosmeticLayer::Hair); }
  void SetPreviewEyesImage() { SetLayerImage(CosmeticLayer::Eyes); }
  void SetPreviewMouthImage() { SetLayerImage(CosmeticLayer::Mouth); }

 protected:
  bool FollowsPreview() const override { return true; }
};

}  // namespace quorbit
