/*
 * Runs the consent popup: puts the product's name in the headline, records Yes when the button is
 * tapped, and opens the privacy policy or the terms from links in the text. Initialize subscribes
 * Accept to the button and OnDisable takes it off again. Accept only starts the closing animation;
 * the popup counts as dismissed when the template calls OnClose.
 */
#include "sdk/services/consent/detailed_consent_view.h"

#include "engine/scene/application.h"
#include "sdk/services/consent/data_usage_consent_manager.h"
#include "sdk/services/privacy/privacy_policy.h"

namespace quorbit::OrteliaGames::DataUsageConsent {

using PrivacyPolicyPopup::PrivacyPolicy;

void DetailedConsentView::Describe(Type<DetailedConsentView>& type) {
  type.Field("popupAnimator", &DetailedConsentView::popupAnimator)
      .Field("thanksForDownloadingText", &DetailedConsentView::thanksForDownloadingText)
      .Field("consentText", &DetailedConsentView::consentText)
      .Field("okButton", &DetailedConsentView::okButton)
      .Handler("OnClose", &DetailedConsentView::OnClose)
      .Handler("OpenPrivacyPolicy", &DetailedConsentView::OpenPrivacyPolicy)
      .Handler("OpenTermsAndConditions", &DetailedConsentView::OpenTermsAndConditions);
}

void DetailedConsentView::CheckContent() const {
  // The headline is the one part that may be missing, and Initialize skips it then; the others are
  // used without a check.
  if (!thanksForDownloadingText) LogWarning("thanksForDownloadingText is null, is there a missing reference?");
  if (!consentText) throw Error("consentText cannot be null.");
  if (!okButton) throw Error("okButton; 'Confirm Button' cannot be null.");
  if (!popupAnimator) throw Error("popupAnimator component is missing.");
}

void DetailedConsentView::Initialize() {
  if (const auto headline = thanksForDownloadingText) {
    // The text is its own pattern, so after the first call no placeholder is left to fill.
    headline->text = Format(headline->text, The<Application>().Config().productName);
  }
  okButton->onTap.Subscribe(this, &DetailedConsentView::Accept);
}

void DetailedConsentView::OnDisable() {
  if (okButton) okButton->onTap.Unsubscribe(this, &DetailedConsentView::Accept);
}

void DetailedConsentView::Accept() {
  DataUsageConsentManager::SetUserConsent(UserResponse::Yes);
  popupAnimator->SetBool("close", true);
}

void DetailedConsentView::OnPointerClick(const PointerEvent& event) {
  // A tap beside the links, or on one with another name, does nothing.
  const auto link = consentText->LinkAt(PointIn(consentText->Owner(), event.position));
  if (link == "privacy") OpenPrivacyPolicy();
  if (link == "terms") OpenTermsAndConditions();
}

void DetailedConsentView::OpenPrivacyPolicy() { PrivacyPolicy::DisplayPrivacyPolicy(); }

void DetailedConsentView::OpenTermsAndConditions() { PrivacyPolicy::DisplayTermsAndConditions(); }

}  // namespace quorbit::OrteliaGames::DataUsageConsent
