#pragma once

#include <vector>

#include "engine/render/image.h"
#include "game/features/map/map_button_click_manager.h"
#include "game/features/promo/cross_promo_card_with_sprite.h"
#include "game/features/promo/cross_promo_draw.h"

namespace quorbit {

// The map's button for our other games. Every ten seconds it draws again which of four it advertises, by the shares
// of the remote setting crossPromoDistribution, shows that game's icon and has its card load that game; a tap opens
// the game's store page.
class CrossPromoMapButton : public MapButtonClickManager {
 public:
  static constexpr double kRotationSeconds = 10;

  static void Describe(Type<CrossPromoMapButton>& type);

  void OnClick() override;
  // Draws the target once.
  void TargetDetectionCrossPromo();

  const promo::PromoDistribution& Distribution() const { return distribution; }
  // The target shown now, or -1 before the first draw.
  int Target() const { return target; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  static constexpr int kDrawRange = 100;

  Handle<CrossPromoCardWithSprite> crossPromoControl;
  std::vector<PictureRef> sprites;
  Handle<Image> spriteRender;
  promo::PromoDistribution distribution = promo::kDefaultDistribution;
  double lastChoice = 0;
  int target = -1;
};

}  // namespace quorbit
