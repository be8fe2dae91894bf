#pragma once

#include "engine/text/text.h"
#include "engine/ui/pointer.h"
#include "sdk/framework/popups/view.h"

namespace quorbit {

// The game's own consent popup, an instance of the asset catalog: it opens its window at start, and either answer
// stores the consent, closes the window and gives the popup back to the catalog.
class AdConsentControls : public Component {
 public:
  static void Describe(Type<AdConsentControls>& type);

  void EnableAdConsent() { Answer(true); }
  void DisableAdConsent() { Answer(false); }

 protected:
  void OnStart() override;

 private:
  void Answer(bool consent);

  Handle<OrteliaGames::BasaltoCore::View<>> popupPanel;
};

// The consent text of that popup. It takes the clicks on the text, so that they do nothing.
class AdConsentLinkControls : public Component, public IPressHandler {
 public:
  static void Describe(Type<AdConsentLinkControls>& type) { type.Field("infoText", &AdConsentLinkControls::infoText); }

 private:
  Handle<Text> infoText;
};

}  // namespace quorbit
