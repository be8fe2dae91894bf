#pragma once

#include <optional>
#include <string>

#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "sdk/engagement/promotion/cross_promo.h"
#include "sdk/framework/modules/package.h"

namespace quorbit {

// The game's own card for one of our other games: a picture of it, which opens its store page on a tap. It shows
// nothing until Vantrel is ready. A card that loads on enable picks its game by itself; the others wait to be told
// which (the map's button and the level-complete panel tell them).
class CrossPromoCardWithSprite : public Component {
 public:
  using CrossPromo = OrteliaGames::VantrelModule::CrossPromo;
  using Resolution = OrteliaGames::VantrelModule::Resolution;

  static void Describe(Type<CrossPromoCardWithSprite>& type);

  // For a card that does not load on enable and has not loaded yet: loads as soon as Vantrel is ready.
  void Load();
  // Loads a promo now: the pinned one, the one that `promoMap` names, or with a blank map a random one.
  void InternalLoad();
  // The level-complete panel's call, with "noggora" followed by the game's number in the series.
  void ComplimentChangePromo(const std::string& promo, Resolution resolutionImages);
  // A picture that did not come is not shown.
  void ImageTextureControl();

  bool LoadOnEnable() const { return loadOnEnable; }
  Resolution GetResolution() const { return resolution; }
  void SetResolution(Resolution value) { resolution = value; }
  bool ShowPinnedPromo() const { return showPinnedPromo; }
  void SetShowPinnedPromo(bool value) { showPinnedPromo = value; }
  const std::string& PromoMap() const { return promoMap; }
  void SetPromoMap(std::string value) { promoMap = std::move(value); }

  // Empty while none is loaded.
  const std::optional<CrossPromo>& Promo() const { return crossPromo; }
  bool Loaded() const { return loaded; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen();
  void OnStateChanged(bool init, const OrteliaGames::Toolery::InitializationResult& state);
  std::optional<CrossPromo> ChoosePromo() const;
  std::optional<CrossPromo> RandomPromo() const;
  void OnTap();

  Handle<SceneObject> content;
  Handle<Image> rawImage;
  Handle<Button> button;
  Resolution resolution = Resolution::HighResolution;
  bool loadOnEnable = true;
  bool showPinnedPromo = false;
  std::string promoMap;
  bool rawImageActive = true;

  std::optional<CrossPromo> crossPromo;
  bool loaded = false;
};

}  // namespace quorbit
