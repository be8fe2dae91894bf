/*
 * Both buttons of the consent popup end in one routine, so they differ only in the flag that is
 * stored.
 */
#include "game/startup/controls/ad_consent_controls.h"

#include "game/startup/catalog/asset_catalog_extensions.h"
#include "game/startup/settings.h"

namespace quorbit {

void AdConsentControls::Describe(Type<AdConsentControls>& type) {
  type.Field("popupPanel", &AdConsentControls::popupPanel)
      .Handler("EnableAdConsent", &AdConsentControls::EnableAdConsent)
      .Handler("DisableAdConsent", &AdConsentControls::DisableAdConsent);
}

void AdConsentControls::OnStart() {
  if (popupPanel) popupPanel->Open();
}

void AdConsentControls::Answer(bool consent) {
  Settings::SetAdConsent(consent);
  if (popupPanel) popupPanel->Close();
  // Comes last, because it gives up the very object that this component sits on.
  AssetCatalogExtensions::ReleaseWithDelay(Owner(), 0);
}

}  // namespace quorbit
