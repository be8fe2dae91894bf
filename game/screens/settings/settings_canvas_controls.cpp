/*
 * Drives the settings screen, in the home page and as an overlay in a level. A tap on a switch
 * writes to Settings and then repaints the button from it, so the pictures hold no state of their
 * own. Enabling repaints everything and subscribes to the language and the back button; disabling
 * takes the subscriptions back. Opening and closing panels goes through the history shared by the
 * whole interface, whose page names decide which copy of the screen answers a back press. The
 * other buttons hand over to the services for rating, privacy, consent and sharing.
 */
#include "game/screens/settings/settings_canvas_controls.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "game/ads/ad_manager.h"
#include "game/analytics/analytics_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/popup_manager.h"
#include "game/screens/navigation/ui_manager.h"
#include "game/screens/navigation/ui_names.h"
#include "game/screens/vibration/vibration.h"
#include "game/startup/app_constants.h"
#include "game/startup/audio/audio_manager.h"
#include "game/startup/settings.h"
#include "platform/browser.h"
#include "platform/deployment.h"
#include "sdk/analytics/firebase_analytics_service.h"
#include "sdk/analytics/kestrune.h"
#include "sdk/engagement/rating/wexley.h"
#include "sdk/services/consent/data_usage_consent_manager.h"
#include "sdk/services/privacy/privacy_policy.h"

namespace quorbit {
namespace {

using OrteliaGames::DataUsageConsent::DataUsageConsentManager;
using OrteliaGames::DataUsageConsent::UserResponse;
using OrteliaGames::KestruneModule::IFirebaseAnalyticsService;
using OrteliaGames::KestruneModule::Kestrune;
using OrteliaGames::PrivacyPolicyPopup::PrivacyPolicy;
using OrteliaGames::WexleyModule::Wexley;

// Matched exactly, capitals included, against the current language name: "Korean" gets the plain
// title, while "korean" or a name not listed gets the other one.
constexpr std::array<std::string_view, 6> kPlainTitleLanguages = {"Arabic", "Hindu",     "Japanese",
                                                                  "Korean", "Taiwanese", "Hebrew"};
constexpr std::string_view kClickLocation = "SettingsCanvasControls";
constexpr std::string_view kShareText = "Hey ✋ I found a game full of clever riddles! Get it here: ";
constexpr std::string_view kShareEvent = "ev_cr_share";
constexpr std::string_view kFollowEvent = "ev_cr_followus";
constexpr int kMenuMusic = 1;

// Null when there is no game manager, so that OnDisable can run while the game is being torn down.
GameManager* Game() { return GameManager::IsCreated() ? GameManager::Instance().Get() : nullptr; }

bool IsPlayingState() {
  const GameManager* game = Game();
  return game && game->IsPlaying();
}

UIHistory& History() { return UIManager::Instance()->History; }

void SendToFirebase(std::string_view event) {
  auto* firebase = Kestrune::Service<IFirebaseAnalyticsService>();
  // The event carries the profile snapshot, which comes from the game manager, so without a
  // manager or a Firebase service it is dropped.
  if (firebase && Game()) firebase->SendCustom(std::string(event), Game()->GetProfileSnapShot());
}

void Show(const Handle<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void SettingsCanvasControls::Describe(Type<SettingsCanvasControls>& type) {
  type.Field("_languageButton", &SettingsCanvasControls::_languageButton)
      .Field("_privacyPolicyButton", &SettingsCanvasControls::_privacyPolicyButton)
      .Field("_termsAndConditionsButton", &SettingsCanvasControls::_termsAndConditionsButton)
      .Field("_languagePanel", &SettingsCanvasControls::_languagePanel)
      .Field("musicButton", &SettingsCanvasControls::musicButton)
      .Field("musicOn", &SettingsCanvasControls::musicOn)
      .Field("musicOff", &SettingsCanvasControls::musicOff)
      .Field("soundFXButton", &SettingsCanvasControls::soundFXButton)
      .Field("soundOn", &SettingsCanvasControls::soundOn)
      .Field("soundOff", &SettingsCanvasControls::soundOff)
      .Field("vibrateButton", &SettingsCanvasControls::vibrateButton)
      .Field("vibrateOn", &SettingsCanvasControls::vibrateOn)
      .Field("vibrateOff", &SettingsCanvasControls::vibrateOff)
      .Field("adConsentButton", &SettingsCanvasControls::adConsentButton)
      .Field("oldTitle", &SettingsCanvasControls::oldTitle)
      .Field("newTitle", &SettingsCanvasControls::newTitle)
      .Handler("PushSettingsUI", &SettingsCanvasControls::PushSettingsUI)
      .Handler("OnLanguageButtonClicked", &SettingsCanvasControls::OnLanguageButtonClicked)
      .Handler("CloseSettingsInGameplayScreen", &SettingsCanvasControls::CloseSettingsInGameplayScreen)
      .Handler("ToggleMusic", &SettingsCanvasControls::ToggleMusic)
      .Handler("ToggleSound", &SettingsCanvasControls::ToggleSound)
      .Handler("ToggleVibrate", &SettingsCanvasControls::ToggleVibrate)
      .Handler("Home", &SettingsCanvasControls::Home)
      .Handler("RateUs", &SettingsCanvasControls::RateUs)
      .Handler("Privacy", &SettingsCanvasControls::Privacy)
      .Handler("TermsAndConditions", &SettingsCanvasControls::TermsAndConditions)
      .Handler("ShowAdConsent", &SettingsCanvasControls::ShowAdConsent)
      .Handler("Share", &SettingsCanvasControls::Share)
      .Handler("FollowUs", &SettingsCanvasControls::FollowUs);
}

void SettingsCanvasControls::OnStart() {
  // Both calls only derive what is shown from the current state, so repeating them after OnEnable
  // does no harm.
  CheckLanguage();
  SetUpUI();
}

void SettingsCanvasControls::OnEnable() {
  Vibration::Vibrate(VibrationTypes::ImpactLight);
  // Painted at each enabling, because the other copy of the screen may have changed a switch since
  // this one was last shown.
  SetUpUI();
  CheckLanguage();
  if (Button* button = _languageButton ? _languageButton->Find<Button>() : nullptr) {
    button->onTap.Subscribe(this, &SettingsCanvasControls::OnLanguageButtonClicked);
  }
  // The title has to follow a language picked while the screen is open.
  The<Localization>().changed.Subscribe(this, &SettingsCanvasControls::CheckLanguage);
  UIManager::BackButtonClicked().Subscribe(this, &SettingsCanvasControls::OnBackButtonClicked);
}

// Takes back every subscription of OnEnable, so that a disabled copy does not answer the back
// button and a later enabling does not subscribe twice.
void SettingsCanvasControls::OnDisable() {
  if (Button* button = _languageButton ? _languageButton->Find<Button>() : nullptr) button->onTap.UnsubscribeAll(this);
  The<Localization>().changed.UnsubscribeAll(this);
  UIManager::BackButtonClicked().UnsubscribeAll(this);
  // Covers the ways out that do not clear the flag themselves, such as Home.
  if (GameManager* game = Game()) game->SetSettingsActive(false);
}

void SettingsCanvasControls::ShowSwitch(const Handle<Image>& button, const PictureRef& on, const PictureRef& off,
                                        bool value) const {
  if (button) button->art = value ? on : off;
}

void SettingsCanvasControls::SetUpUI() {
  ShowSwitch(musicButton, musicOn, musicOff, Settings::Music());
  ShowSwitch(soundFXButton, soundOn, soundOff, Settings::SoundFX());
  ShowSwitch(vibrateButton, vibrateOn, vibrateOff, Settings::Vibrate());
  // Asked at each painting, so the button follows the present answer of the consent platform.
  Show(adConsentButton, DataUsageConsentManager::IsConsentRequiredInThisLocationFromCmp());
  Show(_privacyPolicyButton, true);
}

bool SettingsCanvasControls::UsesPlainTitle(const std::string& language) {
  return std::ranges::find(kPlainTitleLanguages, language) != kPlainTitleLanguages.end();
}

void SettingsCanvasControls::CheckLanguage() {
  const bool plain = UsesPlainTitle(The<Localization>().CurrentLanguage());
  Show(oldTitle, plain);
  Show(newTitle, !plain);
}

void SettingsCanvasControls::PushSettingsUI() {
  // Outside a level the history and the settings flag both stay untouched.
  if (!IsPlayingState()) return;
  History().PushUI(std::string(UINames::SettingsInGame));
  // Needs no test for null: the playing state above is true only when a game manager exists.
  Game()->SetSettingsActive(true);
}

void SettingsCanvasControls::OnLanguageButtonClicked() {
  Show(_languagePanel, true);
  History().PushUI(std::string(UINames::SettingsLanguagePanel));
}

void SettingsCanvasControls::OnBackButtonClicked(const std::string& uiName) {
  if (uiName == UINames::SettingsLanguagePanel) {
    // The panel belongs to the copy of the screen that the player sees: the home page outside a level, the overlay
    // in one.
    const bool overlay = Owner().name == UINames::SettingsInGame;
    // Both copies may hear the same back press, and this lets one through. In a level, the home
    // copy has overlay false against playing true and returns, while the overlay has true for both
    // and goes on. Outside a level it is the other way round.
    if (overlay != IsPlayingState()) return;
    History().TryPopUI(std::string(UINames::SettingsLanguagePanel));
    // In a level the page under the language panel is the overlay, so its name goes on the history
    // once the panel's is off. That is the name the branch below closes on.
    if (IsPlayingState()) History().PushUI(std::string(UINames::SettingsInGame));
    Show(_languagePanel, false);
  } else if (uiName == UINames::SettingsInGame) {
    CloseSettingsInGameplayScreen();
  }
}

void SettingsCanvasControls::CloseSettingsInGameplayScreen() {
  Vibration::Vibrate(VibrationTypes::ImpactLight);
  History().TryPopUI(std::string(UINames::SettingsInGame));
  History().PushUI(std::string(UINames::GameplayUI));
  // Only this step needs a game manager; the history is changed and the screen hidden without one
  // too.
  if (GameManager* game = Game()) game->SetSettingsActive(false);
  Owner().SetActive(false);
}

void SettingsCanvasControls::ToggleMusic() {
  Settings::SetMusic(!Settings::Music());
  // Settings is read again after the write, so the picture and the music follow the stored value
  // and not one worked out here.
  ShowSwitch(musicButton, musicOn, musicOff, Settings::Music());
  if (Settings::Music()) {
    AudioManager::Instance()->PlayBGMusic(kMenuMusic);
  } else {
    AudioManager::Instance()->StopBGMusic(false);
  }
}

void SettingsCanvasControls::ToggleSound() {
  Settings::SetSoundFX(!Settings::SoundFX());
  ShowSwitch(soundFXButton, soundOn, soundOff, Settings::SoundFX());
  // The sense is reversed: sound effects switched on means muting is false.
  AudioManager::Instance()->MuteSFX(!Settings::SoundFX());
}

void SettingsCanvasControls::ToggleVibrate() {
  // Stored before the vibration below, which obeys the setting. In the other order, switching off
  // would be felt and switching on would not.
  Settings::SetVibrate(!Settings::Vibrate());
  // Felt only when vibration has just been switched on.
  Vibration::Vibrate(VibrationTypes::ImpactHeavy);
  ShowSwitch(vibrateButton, vibrateOn, vibrateOff, Settings::Vibrate());
}

void SettingsCanvasControls::Home() {
  AdManager::Instance()->ShowBanner();
  Vibration::Vibrate(VibrationTypes::ImpactLight);
  GameManager* game = Game();
  // The banner and the vibration come before this test, so they happen in any state. What follows
  // takes a level apart and runs only while one is being played.
  if (!game || game->State() != GameState::Playing) return;
  Owner().SetActive(false);
  game->SetState(GameState::Map);
  game->ResetLevelTimer();
  PopupManager::Instance()->ClearPopups();
  // The overlay's own entry comes off first, then the history is unwound to the map, so no page of
  // the level is left for the back button to return to.
  History().TryPopUI(std::string(UINames::SettingsInGame));
  History().PopUntil(std::string(UINames::Map));
  // Cleared last and outright, so that the map does not start with the popup flag left over from
  // the level.
  game->SetIsPopupActive(false);
}

void SettingsCanvasControls::RateUs() {
  Vibration::Vibrate(VibrationTypes::ImpactLight);
  // Offline, the tap gives its vibration and nothing else.
  if (GameManager::IsInternetConnection()) Wexley::RequestJudgement();
}

void SettingsCanvasControls::Privacy() {
  Vibration::Vibrate(VibrationTypes::ImpactLight);
  // The location tells the analytics which screen the click came from; the terms button sends the
  // same one.
  AnalyticsManager::Instance()->SendPrivacyClickEvent(std::string(kClickLocation));
  PrivacyPolicy::DisplayPrivacyPolicy();
}

void SettingsCanvasControls::TermsAndConditions() {
  Vibration::Vibrate(VibrationTypes::ImpactLight);
  AnalyticsManager::Instance()->SendTermsClickEvent(std::string(kClickLocation));
  PrivacyPolicy::DisplayTermsAndConditions();
}

void SettingsCanvasControls::ShowAdConsent() {
  Vibration::Vibrate(VibrationTypes::ImpactLight);
  // Where the consent platform requires consent, its own form is the whole answer. The default
  // popup below serves the other places.
  if (DataUsageConsentManager::IsConsentRequiredInThisLocationFromCmp()) {
    DataUsageConsentManager::ShowAdvancedConsentForm();
    return;
  }
  DataUsageConsentManager& consent = DataUsageConsentManager::Instance();
  // Set up on first need. Once the manager is ready this block is skipped, so opening the popup
  // again does not overwrite an earlier answer with Unknown.
  if (!consent.Ready()) {
    consent.Initialize();
    DataUsageConsentManager::SetUserConsent(UserResponse::Unknown);
  }
  // The answer becomes Yes when the popup calls back, not when it is shown. The lambda captures
  // nothing, so it does not depend on this screen still being there.
  DataUsageConsentManager::ShowDefaultPopup([] { DataUsageConsentManager::SetUserConsent(UserResponse::Yes); });
}

void SettingsCanvasControls::Share() {
  Vibration::Vibrate(VibrationTypes::ImpactLight);
  // The share text ends in a space, which keeps the address of the store page apart from the last
  // word.
  The<IBrowser>().ShareText(std::string(kShareText) + Deployment::Current().storePageUrl);
  // Sent without looking at a result, so it counts taps on the button and not finished shares.
  SendToFirebase(kShareEvent);
}

void SettingsCanvasControls::FollowUs() {
  Vibration::Vibrate(VibrationTypes::ImpactLight);
  The<IBrowser>().OpenUrl(AppConstants::AppInstagramUrl());
  SendToFirebase(kFollowEvent);
}

}  // namespace quorbit
