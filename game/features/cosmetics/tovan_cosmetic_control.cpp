/*
 * Keeps the pictures on a figure in step with a style held by CosmeticPanelControls. OnCreate
 * subscribes one setter per layer, and DelayedStart polls until the style can be shown, then
 * applies each layer once; style events run the same SetLayerImage. Taking off a conflicting layer
 * goes back through the panel, whose event enters SetLayerImage again for that layer. The conflict
 * checks read `applied`, so it has to be written before they run.
 */
#include "game/features/cosmetics/tovan_cosmetic_control.h"

#include "game/features/cosmetics/cosmetic_option_button.h"
#include "game/flow/game_manager.h"

namespace quorbit {
namespace {

constexpr CosmeticLayer kLayers[] = {CosmeticLayer::Hair, CosmeticLayer::Eyes, CosmeticLayer::Mouth};

}  // namespace

void TovanCosmeticLayers::Describe(Type<TovanCosmeticLayers>& type) {
  type.Field("hairImage", &TovanCosmeticLayers::hairImage)
      .Field("eyesImage", &TovanCosmeticLayers::eyesImage)
      .Field("mouthImage", &TovanCosmeticLayers::mouthImage)
      .Field("antenna", &TovanCosmeticLayers::antenna);
}

void TovanCosmeticControlUI::Describe(Type<TovanCosmeticControlUI>& type) {
  type.Base<TovanCosmeticLayers>().Field("doNotLoadCosmetics", &TovanCosmeticControlUI::doNotLoadCosmetics);
}

void TovanCosmeticLayers::SetLayerImage(CosmeticLayer layer) {
  const Handle<CosmeticPanelControls> panel = CosmeticPanelControls::Existing();
  if (!panel || DoesNothing()) return;
  const CosmeticItem* item = FollowsPreview() ? panel->PreviewItem(layer) : panel->CurrentItem(layer);
  applied[static_cast<int>(layer)] = item;
  // Comes before the return for an empty layer, so that taking the Hair item off brings the
  // antenna back.
  if (layer == CosmeticLayer::Hair && antenna) antenna->SetActive(!item);
  Handle<Image>& slot = SlotOf(layer);
  if (!item) {
    if (slot) slot->Owner().SetActive(false);
    return;
  }
  if (slot) {
    slot->Owner().SetActive(true);
    // The button's picture stands in only for an item that has no picture of its own.
    slot->art = item->buttonImage && !item->itemImage ? item->buttonImage : item->itemImage;
  }
  // An item may list its own layer, which is skipped or it would take itself off. A Hair item
  // listing Hair and Eyes takes off Eyes alone.
  for (const CosmeticLayer covered : item->Layers) {
    if (covered != layer) TakeOff(*panel, covered);
  }
  AfterPutOn(*item);
  // Then whether what is worn on the other layers covers the new item's.
  switch (layer) {
    case CosmeticLayer::Hair:
      CheckEyesItem(layer);
      CheckMouthItem(layer);
      break;
    case CosmeticLayer::Eyes:
      CheckHairItem(layer);
      CheckMouthItem(layer);
      break;
    case CosmeticLayer::Mouth:
      CheckEyesItem(layer);
      CheckHairItem(layer);
      break;
  }
}

void TovanCosmeticLayers::RemoveEquippedButton(CosmeticOptionButton* button) {
  if (button) button->ShowUnequipped();
}

// What comes off is `wornLayer`, not `layer`. With a Hair item on that covers Eyes, putting on an
// Eyes item calls CheckItem(Hair, Eyes), and the Hair item goes.
void TovanCosmeticLayers::CheckItem(CosmeticLayer wornLayer, CosmeticLayer layer) {
  const CosmeticItem* worn = applied[static_cast<int>(wornLayer)];
  if (!worn || !worn->Covers(layer)) return;
  if (const Handle<CosmeticPanelControls> panel = CosmeticPanelControls::Existing()) TakeOff(*panel, wornLayer);
}

void TovanCosmeticLayers::OnCreate() {
  for (const CosmeticLayer layer : kLayers) {
    auto& event =
        FollowsPreview() ? CosmeticPanelControls::OnItemPreview(layer) : CosmeticPanelControls::OnItemChange(layer);
    // `layer` is captured by value because the callback outlives the loop.
    event.Subscribe(this, [this, layer] { SetLayerImage(layer); });
  }
}

// Clears both events without asking which one the figure followed; a subscription left behind
// would call into a destroyed object.
void TovanCosmeticLayers::OnDestroy() {
  for (const CosmeticLayer layer : kLayers) {
    CosmeticPanelControls::OnItemPreview(layer).UnsubscribeAll(this);
    CosmeticPanelControls::OnItemChange(layer).UnsubscribeAll(this);
  }
}

Handle<Image>& TovanCosmeticLayers::SlotOf(CosmeticLayer layer) {
  switch (layer) {
    case CosmeticLayer::Eyes: return eyesImage;
    case CosmeticLayer::Mouth: return mouthImage;
    case CosmeticLayer::Hair: break;
  }
  return hairImage;
}

// The event runs every figure's setter of that layer at once, so each hides the slot before this one goes on.
void TovanCosmeticLayers::TakeOff(CosmeticPanelControls& panel, CosmeticLayer layer) {
  const bool preview = FollowsPreview();
  panel.ChangeLayerImage(nullptr, layer, false, preview);
  if (preview) return;
  RemoveEquippedButton(panel.EquippedButton(layer).Get());
}

Task TovanCosmeticLayers::DelayedStart() {
  // In a level, the figure waits for the catalogue rather than show him bare and dress him a moment later.
  for (;;) {
    // The wait comes first, so even a style that is ready is applied a quarter of a second after
    // the start at the earliest.
    co_await Seconds(kStartRetry);
    const bool playing =
        GameManager::IsCreated() && GameManager::Instance() && GameManager::Instance()->State() == GameState::Playing;
    // Nor does he dress from a catalogue whose style is not read yet, as on the map straight after a launch.
    const Handle<CosmeticPanelControls> panel = CosmeticPanelControls::Existing();
    const bool loaded = panel && panel->CurrentTovanStyleIndexes.size() == kCosmeticLayerCount;
    // Outside a level a loaded style is enough; during play startCosmetic() must hold as well.
    if ((!playing || CosmeticPanelControls::startCosmetic()) && loaded) break;
  }
  for (Handle<Image>* slot : {&hairImage, &eyesImage, &mouthImage}) {
    if (*slot) (*slot)->tint = Color{};
  }
  for (const CosmeticLayer layer : kLayers) SetLayerImage(layer);
}

}  // namespace quorbit
