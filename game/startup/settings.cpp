/*
 * Stores the device's switches as numbers in the preferences and shows some of them on the
 * settings panel. A setter that has an event writes first and raises it afterwards, so a listener
 * that reads the setting back gets the new value. The panel is subscribed to the three reward
 * events between OnEnable and OnDisable, and hides a reward's object once the reward is given. The
 * music, sound and vibration pictures follow no event here: they change when SetUpUI runs.
 */
#include "game/startup/settings.h"

#include "engine/audio/sound_effects.h"
#include "engine/core/preferences.h"
#include "engine/text/localization.h"
#include "game/startup/app_constants.h"
#include "game/startup/app_manager.h"

namespace quorbit {

// Only a stored 1 reads as true. The fallback goes through the same test: for an absent "Music" it
// is 1, which gives true.
bool Settings::Read(std::string_view key, bool fallback) {
  return The<Preferences>().GetInt(key, fallback ? 1 : 0) == 1;
}

void Settings::Write(std::string_view key, bool value) { The<Preferences>().SetInt(key, value ? 1 : 0); }

void Settings::SetSoundFX(bool value) {
  Write("SoundFX", value);
  // The sound effects hold their own flag, which has to change along with the preference. Both are
  // set before the listeners are told.
  The<SoundEffects>().enabled = value;
  SoundFxEvent().Raise(value);
}

void Settings::SetIsInstagramRewardGiven(bool value) {
  Write("IsInstagramRewardGiven", value);
  InstagramRewardEvent().Raise(value);
}

void Settings::SetIsShareRewardGiven(bool value) {
  Write("IsShareRewardGiven", value);
  ShareRewardEvent().Raise(value);
}

void Settings::SetIsFollowRewardGiven(bool value) {
  Write("IsFollowRewardGiven", value);
  FollowRewardEvent().Raise(value);
}

void Settings::SetIsPopupActive(bool value) {
  Write("IsPopupActive", value);
  PopupActiveEvent().Raise(value);
}

void SwitchImage::Describe(Type<SwitchImage>& type) {
  type.Field("image", &SwitchImage::image)
      .Field("onSprite", &SwitchImage::onSprite)
      .Field("offSprite", &SwitchImage::offSprite);
}

void SwitchImage::Show(bool on) const {
  // A switch without an image is passed over, so a panel may leave one out.
  if (image) image->art = on ? onSprite : offSprite;
}

void SettingsManager::Describe(Type<SettingsManager>& type) {
  type.Field("musicButton", &SettingsManager::musicButton)
      .Field("soundButton", &SettingsManager::soundButton)
      .Field("vibrationButton", &SettingsManager::vibrationButton)
      .Field("languageText", &SettingsManager::languageText)
      .Field("settingsPanel", &SettingsManager::settingsPanel)
      .Field("instagramRewardButton", &SettingsManager::instagramRewardButton)
      .Field("followUs50VuzedPoint", &SettingsManager::followUs50VuzedPoint)
      .Field("share50VuzedPoint", &SettingsManager::share50VuzedPoint)
      .Field("scrollView", &SettingsManager::scrollView)
      .Handler("SetUpUI", &SettingsManager::SetUpUI)
      .Handler("SetCurrentLanguageText", &SettingsManager::SetCurrentLanguageText);
}

void SettingsManager::OnEnable() {
  Settings::InstagramRewardEvent().Subscribe(this, &SettingsManager::ShowInstagramReward);
  Settings::ShareRewardEvent().Subscribe(this, &SettingsManager::ShowShareReward);
  Settings::FollowRewardEvent().Subscribe(this, &SettingsManager::ShowFollowReward);
}

// Mirrors OnEnable: an event subscribed there needs its line here, or its subscription would
// outlast the disabling.
void SettingsManager::OnDisable() {
  Settings::InstagramRewardEvent().UnsubscribeAll(this);
  Settings::ShareRewardEvent().UnsubscribeAll(this);
  Settings::FollowRewardEvent().UnsubscribeAll(this);
}

void SettingsManager::OnStart() {
  SetUpUI();
  SetCurrentLanguageText();
}

void SettingsManager::SetUpUI() {
  musicButton.Show(Settings::Music());
  soundButton.Show(Settings::SoundFX());
  vibrationButton.Show(Settings::Vibrate());
}

void SettingsManager::SetCurrentLanguageText() {
  if (!languageText) return;
  // An empty label stands for every way of finding no name: no manager, no config, no matching
  // language, or an exception on the way. All of them end as "English" below.
  std::string label;
  try {
    const Handle<AppManager> manager = AppManager::Instance();
    if (manager && manager->Config) {
      const std::string& current = The<Localization>().CurrentLanguage();
      for (const Language& language : manager->Config->Translate.Languages) {
        if (language.Name != current) continue;
        // The text engine orders right-to-left scripts itself, so the name is shown as it is written.
        label = language.Original;
        break;
      }
    }
  } catch (const std::exception&) {
    label.clear();
  }
  languageText->text = label.empty() ? "English" : label;
}

bool SettingsManager::CheckNotificationPermission() {
  Preferences& preferences = The<Preferences>();
  // Tests the count from before this call: the first three calls find 0, 1 and 2, the fourth finds
  // 3 and returns true, and later ones find 4 and up. The count is raised on each call, so calling
  // this merely to look uses up a turn.
  const int counter = preferences.GetInt(AppConstants::PlayerPrefKeyNotificationPermissionCounter, 0);
  preferences.SetInt(AppConstants::PlayerPrefKeyNotificationPermissionCounter, counter + 1);
  return counter == 3;
}

void SettingsManager::ShowInstagramReward(bool given) {
  if (instagramRewardButton) instagramRewardButton->SetActive(!given);
}

void SettingsManager::ShowShareReward(bool given) {
  if (share50VuzedPoint) share50VuzedPoint->SetActive(!given);
}

void SettingsManager::ShowFollowReward(bool given) {
  if (followUs50VuzedPoint) followUs50VuzedPoint->SetActive(!given);
}

}  // namespace quorbit
