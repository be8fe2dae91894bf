/*
 * Shows the wheel's badge when a spin item is added and hides it when a wheel spins. Both events
 * are followed only while the component is enabled. OnEnable also picks the image that the two
 * handlers work on, and without an image they do nothing.
 */
#include "game/features/wheel/lucky_wheel_notify.h"

#include "engine/motion/tweens.h"
#include "game/features/wheel/lucky_wheel_view.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/inventory/duskel_item_ids.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;

constexpr std::size_t kWithoutBonusLevelButton = 1;

}  // namespace

void LuckyWheelNotify::Describe(Type<LuckyWheelNotify>& type) {
  type.Field("notifyImageObjects", &LuckyWheelNotify::notifyImageObjects);
}

void LuckyWheelNotify::OnEnable() {
  if (!notifyImageObjects.empty()) {
    // Two or more images give index 1; a single one gives min(1, 0) = 0.
    notifyImage = notifyImageObjects[std::min(kWithoutBonusLevelButton, notifyImageObjects.size() - 1)];
  }
  Duskel::ItemAdded().Subscribe(this, &LuckyWheelNotify::OnItemAdded);
  LuckyWheelView::Spin().Subscribe(this, &LuckyWheelNotify::OnSpin);
}

void LuckyWheelNotify::OnDisable() {
  Duskel::ItemAdded().UnsubscribeAll(this);
  LuckyWheelView::Spin().UnsubscribeAll(this);
}

void LuckyWheelNotify::OnItemAdded(const std::string& itemid, int /*quantity*/) {
  if (itemid != DuskelItemIds::Spin || !notifyImage) return;
  // OnSpin deactivates the badge's object, so it has to be active again before the fade.
  notifyImage->Owner().SetActive(true);
  FadeTo(*notifyImage, 1, kFadeTime);
}

void LuckyWheelNotify::OnSpin() {
  if (!notifyImage) return;
  FadeTo(*notifyImage, 0, kFadeTime);
  notifyImage->Owner().SetActive(false);
}

}  // namespace quorbit
