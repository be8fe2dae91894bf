#pragma once

#include "engine/motion/animator.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "sdk/services/consent/consent_prompt_view_base.h"

namespace quorbit::OrteliaGames::DataUsageConsent {

// Thanks the player for downloading, links to the privacy policy and the terms, and has one way out: accepting them.
class DetailedConsentView : public ConsentPromptViewBase, public IPressHandler {
 public:
  static void Describe(Type<DetailedConsentView>& type);
  void CheckContent() const override;

  void Initialize() override;
  void OnPointerClick(const PointerEvent& event) override;

  // For the template to call: at the end of its closing animation, and from buttons.
  void OnClose() { NotifyPromptDismissed(); }
  void OpenPrivacyPolicy();
  void OpenTermsAndConditions();

 protected:
  void OnDisable() override;

 private:
  void Accept();

  Handle<Animator> popupAnimator;
  Handle<Text> thanksForDownloadingText;  // Its {0} stands for the product's name.
  Handle<Text> consentText;
  Handle<Button> okButton;
};

}  // namespace quorbit::OrteliaGames::DataUsageConsent
