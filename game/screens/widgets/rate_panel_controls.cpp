/*
 * Opens the rating popup after a delay and handles its buttons. RateUs, NotNow and ClosePanel all
 * end by closing the popup and handing the owner to a delayed release; RateUs also records the tap
 * and opens the store page.
 */
#include "game/screens/widgets/rate_panel_controls.h"

#include "engine/core/preferences.h"
#include "game/flow/game_manager.h"
#include "game/startup/app_constants.h"
#include "game/startup/catalog/asset_catalog_extensions.h"
#include "platform/browser.h"
#include "platform/deployment.h"

namespace quorbit {

void RatePanelControls::Describe(Type<RatePanelControls>& type) {
  type.Base<BaseControls>()
      .Field("popupPanel", &RatePanelControls::popupPanel)
      .Handler("RateUs", &RatePanelControls::RateUs)
      .Handler("NotNow", &RatePanelControls::NotNow)
      .Handler("ClosePanel", &RatePanelControls::ClosePanel);
}

void RatePanelControls::OnStart() {
  BaseControls::OnStart();
  StartTask(OpenSoon());
}

Task RatePanelControls::OpenSoon() {
  co_await Seconds(kOpenDelay);
  // Tested after the wait, since the popup may have gone in the meantime.
  if (popupPanel) popupPanel->Open();
}

void RatePanelControls::RateUs() {
  // Leaving before the preference is written means that an offline tap is not recorded.
  if (!GameManager::IsInternetConnection()) return;
  // Records the tap, not a rating given, and does so even when no store page is set.
  The<Preferences>().SetInt(AppConstants::PlayerPrefKeyRateUsClicked, 1);
  if (popupPanel) popupPanel->Close();
  // The store's page for this game is a deployment setting; while it is empty the button leads nowhere.
  if (const std::string& page = Deployment::Current().storePageUrl; !page.empty()) The<IBrowser>().OpenUrl(page);
  AssetCatalogExtensions::DisableAndReleaseWithDelay(Owner(), 0, kReleaseDelay);
}

void RatePanelControls::ClosePanel() {
  if (popupPanel) popupPanel->Close();
  AssetCatalogExtensions::DisableAndReleaseWithDelay(Owner(), 0, kReleaseDelay);
}

}  // namespace quorbit
