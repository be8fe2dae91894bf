#pragma once

#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "sdk/engagement/promotion/cross_promo_views.h"
#include "sdk/framework/modules/package.h"

namespace quorbit::OrteliaGames::VantrelModule::Views {

// Shows a promo as an image or a video while Vantrel is ready, sends its impression once it can be seen, and opens
// its link on a tap. Each time it is enabled it picks a promo anew.
class CrossPromoCard : public Component {
 public:
  static void Describe(Type<CrossPromoCard>& type);

  // For a card that loads manually; any other ignores it.
  void Load();
  bool LoadManually() const { return loadManually; }

  // These take effect at the next load.
  VantrelModule::Resolution Resolution = VantrelModule::Resolution::HighResolution;
  bool ShowPinnedPromo = false;
  bool PlayVideo = false;
  std::string PromoMap;  // A key of the catalogue. Blank for a random promo.

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { Clear(); }

 private:
  void Listen();
  void Clear();
  void OnStateChanged(bool init, const Toolery::InitializationResult& state);
  std::optional<CrossPromo> ChoosePromo() const;
  void LoadPromo();
  Task DownloadAndPlay(CrossPromo promo);
  void Reveal();
  void OnVideoError(std::string message);
  void OnTap();

  Handle<SceneObject> content;
  Handle<CrossPromoImageView> image;
  Handle<CrossPromoVideoView> video;
  Handle<Text> titleText;
  Handle<Button> button;
  bool loadManually = false;

  std::optional<CrossPromo> crossPromo;  // Empty while none is loaded.
  bool showVideo = false;
  bool sentImpression = false;
  TaskHandle download;
};

}  // namespace quorbit::OrteliaGames::VantrelModule::Views
