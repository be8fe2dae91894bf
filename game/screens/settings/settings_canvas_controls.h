#pragma once

#include <string>

#include "engine/render/image.h"
#include "engine/scene/scene_object.h"

namespace quorbit {

// The settings screen: the music, sound and vibration switches, the language button and the buttons for the home,
// rating, privacy, terms, ad consent, sharing and following. One copy is the last page of the home screen, another
// the overlay "SettingsInGame" that the gear opens during a level. Every switch is stored at once, so it holds from
// the next frame and over a restart.
class SettingsCanvasControls : public Component {
 public:
  static void Describe(Type<SettingsCanvasControls>& type);

  // Each switch shows its state; the ad-consent button shows only where the consent platform asks for consent.
  void SetUpUI();
  // Scripts that the game's title font cannot write show the plain title.
  void CheckLanguage();
  // The gear of the gameplay screen, which also shows this object.
  void PushSettingsUI();
  void OnLanguageButtonClicked();
  void OnBackButtonClicked(const std::string& uiName);
  void CloseSettingsInGameplayScreen();

  void ToggleMusic();
  void ToggleSound();
  void ToggleVibrate();
  void Home();
  void RateUs();
  void Privacy();
  void TermsAndConditions();
  void ShowAdConsent();
  void Share();
  void FollowUs();

  // The names of the languages for which CheckLanguage shows the plain title.
  static bool UsesPlainTitle(const std::string& language);

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowSwitch(const Handle<Image>& button, const PictureRef& on, const PictureRef& off, bool value) const;

  Handle<SceneObject> _languageButton;
  Handle<SceneObject> _privacyPolicyButton;
  Handle<SceneObject> _termsAndConditionsButton;
  Handle<SceneObject> _languagePanel;
  Handle<Image> musicButton;
  PictureRef musicOn, musicOff;
  Handle<Image> soundFXButton;
  PictureRef soundOn, soundOff;
  Handle<Image> vibrateButton;
  PictureRef vibrateOn, vibrateOff;
  Handle<SceneObject> adConsentButton;
  Handle<SceneObject> oldTitle;
  Handle<SceneObject> newTitle;
};

}  // namespace quorbit
