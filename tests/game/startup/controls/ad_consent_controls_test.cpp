/*
 * Answers a consent popup both ways and checks that the answer is stored, the card is hidden and
 * the instance goes back to the catalog. The popup must come from the catalog, because the use
 * count is part of the check.
 */
#include "game/startup/controls/ad_consent_controls.h"

#include "engine/scene/asset_catalog.h"
#include "game/startup/settings.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

class AdConsentControlsTest : public RuntimeTest {};

TEST_F(AdConsentControlsTest, EitherAnswerIsStoredAndGivesThePopupBackToTheCatalog) {
  SetContent("templates/consent", R"(
EmptyView: {contentRoot: Card}
AdConsentControls: {popupPanel: self}
children: {Card: {active: false}}
)");
  SetContent(std::string(AssetCatalog::kIndex), "{address: consent, guid: 00000000000000000000000000000001}");
  AssetCatalog& catalog = The<AssetCatalog>();
  for (const bool consent : {false, true}) {
    const auto instance = catalog.Instantiate("consent");
    Step(2);
    const Handle<SceneObject> popup = instance.Get();
    EXPECT_TRUE(popup->FindChild("Card")->IsActive());

    AdConsentControls& controls = popup->Get<AdConsentControls>();
    consent ? controls.EnableAdConsent() : controls.DisableAdConsent();
    EXPECT_EQ(Settings::AdConsent(), consent);
    // The card is hidden within the call itself, while the popup object is only gone after the
    // steps below.
    EXPECT_FALSE(popup->FindChild("Card")->IsActive());
    Step(2);
    EXPECT_FALSE(popup);
    EXPECT_EQ(catalog.UseCount("consent"), 0);
  }
}

}  // namespace
}  // namespace quorbit
