/*
 * Rotates the game advertised by the map's button. OnStart reads the shares, and OnUpdate calls
 * TargetDetectionCrossPromo whenever more than kRotationSeconds have passed. That draw sets the
 * button's picture and makes the card in crossPromoControl load the same target, whose promo
 * OnClick then opens.
 */
#include "game/features/promo/cross_promo_map_button.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "game/flow/game_manager.h"
#include "game/startup/init.h"
#include "sdk/engagement/promotion/vantrel.h"

namespace quorbit {

using OrteliaGames::VantrelModule::Resolution;
using OrteliaGames::VantrelModule::Vantrel;

void CrossPromoMapButton::Describe(Type<CrossPromoMapButton>& type) {
  type.Base<MapButtonClickManager>()
      .Field("crossPromoControl", &CrossPromoMapButton::crossPromoControl)
      .Field("sprites", &CrossPromoMapButton::sprites)
      .Field("spriteRender", &CrossPromoMapButton::spriteRender)
      .Handler("OnClick", &CrossPromoMapButton::OnClick);
}

void CrossPromoMapButton::OnStart() {
  // So that the first draw comes at the next frame.
  lastChoice = The<Clock>().Time() - kRotationSeconds;
  // Without Init or its configuration the button still works, on the default shares.
  const Handle<AppConfig> config = Init::IsCreated() ? Init::Instance()->Config : Handle<AppConfig>();
  distribution = config ? promo::ParseDistribution(config->crossPromoDistribution) : promo::kDefaultDistribution;
}

void CrossPromoMapButton::OnUpdate() {
  const double now = The<Clock>().Time();
  if (now - lastChoice <= kRotationSeconds) return;
  // Counts from the moment of this draw, so a long pause leads to one draw and not to a series
  // catching up.
  lastChoice = now;
  TargetDetectionCrossPromo();
}

void CrossPromoMapButton::TargetDetectionCrossPromo() {
  target = promo::ChooseTarget(distribution, The<Random>().Range(0, kDrawRange));
  // One index serves both lists, so sprites must follow the order of kMapTargets. ChooseTarget
  // stays within the four targets, but sprites may be shorter; the old picture then remains.
  const auto index = static_cast<std::size_t>(target);
  if (spriteRender && index < sprites.size()) spriteRender->art = sprites[index];
  if (!crossPromoControl) return;
  // The map and resolution must be set first, since InternalLoad reads both at once.
  crossPromoControl->SetPromoMap(std::string(promo::kMapTargets[index]));
  crossPromoControl->SetResolution(Resolution::HighResolution);
  crossPromoControl->InternalLoad();
}

void CrossPromoMapButton::OnClick() {
  // Until the card has found a promo there is nothing to open.
  if (!crossPromoControl || !crossPromoControl->Promo()) return;
  if (GameManager::IsCreated() && GameManager::Instance()->IsPopupActive()) return;
  Vantrel::Click(*crossPromoControl->Promo());
}

}  // namespace quorbit
