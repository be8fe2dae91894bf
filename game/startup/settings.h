#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "game/startup/scene_singletons.h"

namespace quorbit {

// The device's own switches and once-only flags, kept in the preferences as 1 and 0. Every read asks the
// preferences, so a value written elsewhere is seen at once. Five setters raise an event at every set, changed or not.
class Settings {
 public:
  using SoundFxEventHandler = Event<bool>;
  using PopupActiveEventHandler = Event<bool>;

  static bool Music() { return Read("Music", true); }
  static void SetMusic(bool value) { Write("Music", value); }
  static bool SoundFX() { return Read("SoundFX", true); }
  // Also switches the sounds that transitions play.
  static void SetSoundFX(bool value);
  static bool Vibrate() { return Read("Vibrate", true); }
  static void SetVibrate(bool value) { Write("Vibrate", value); }
  static bool AdConsent() { return Read("AdConsent", true); }
  static void SetAdConsent(bool value) { Write("AdConsent", value); }

  static bool IsInstagramRewardGiven() { return Read("IsInstagramRewardGiven", false); }
  static void SetIsInstagramRewardGiven(bool value);
  static bool IsShareRewardGiven() { return Read("IsShareRewardGiven", false); }
  static void SetIsShareRewardGiven(bool value);
  static bool IsFollowRewardGiven() { return Read("IsFollowRewardGiven", false); }
  static void SetIsFollowRewardGiven(bool value);
  static bool IsInstagramButtonFirstClicked() { return Read("IsInstagramButtonFirstClicked", false); }
  static void SetIsInstagramButtonFirstClicked(bool value) { Write("IsInstagramButtonFirstClicked", value); }

  // The gate that the end of a level waits on while a popup is open.
  static bool IsPopupActive() { return Read("IsPopupActive", false); }
  static void SetIsPopupActive(bool value);
  static bool IsFirstLevelPlayed() { return Read("IsFirstLevelPlayed", false); }
  static void SetIsFirstLevelPlayed(bool value) { Write("IsFirstLevelPlayed", value); }

  static bool InitialConfigFileCopyDone() { return Read("InitialConfigFileCopyDone", false); }
  static void SetInitialConfigFileCopyDone(bool value) { Write("InitialConfigFileCopyDone", value); }
  static bool InitialCrossPromoFileCopyDone() { return Read("InitialCrossPromoFileCopyDone", false); }
  static void SetInitialCrossPromoFileCopyDone(bool value) { Write("InitialCrossPromoFileCopyDone", value); }
  static bool InitialLanguagesFileCopyDone() { return Read("InitialLanguagesFileCopyDone", false); }
  static void SetInitialLanguagesFileCopyDone(bool value) { Write("InitialLanguagesFileCopyDone", value); }
  static bool InitialSetUpDone() { return Read("InitialSetUpDone", false); }
  static void SetInitialSetUpDone(bool value) { Write("InitialSetUpDone", value); }

  static SoundFxEventHandler& SoundFxEvent() { return The<Events>().soundFx; }
  static PopupActiveEventHandler& PopupActiveEvent() { return The<Events>().popupActive; }
  static Event<bool>& InstagramRewardEvent() { return The<Events>().instagramReward; }
  static Event<bool>& ShareRewardEvent() { return The<Events>().shareReward; }
  static Event<bool>& FollowRewardEvent() { return The<Events>().followReward; }

 private:
  struct Events {
    SoundFxEventHandler soundFx;
    PopupActiveEventHandler popupActive;
    Event<bool> instagramReward;
    Event<bool> shareReward;
    Event<bool> followReward;
  };

  static bool Read(std::string_view key, bool fallback);
  static void Write(std::string_view key, bool value);
};

// An image that shows one of two pictures, by a switch.
struct SwitchImage {
  static void Describe(Type<SwitchImage>& type);

  void Show(bool on) const;

  Handle<Image> image;
  PictureRef onSprite;
  PictureRef offSprite;
};

// The settings panel: the state of the sound, music and vibration switches, the current language's name, and the
// social rewards that are still to be had.
class SettingsManager : public SceneSingleton<SettingsManager> {
 public:
  static void Describe(Type<SettingsManager>& type);

  // The name of the current language, written in that language; "English" when the list lacks it.
  void SetCurrentLanguageText();
  void SetUpUI();
  // True at the fourth call of all, and never again.
  static bool CheckNotificationPermission();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  void ShowInstagramReward(bool given);
  void ShowShareReward(bool given);
  void ShowFollowReward(bool given);

  SwitchImage musicButton;
  SwitchImage soundButton;
  SwitchImage vibrationButton;
  Handle<Text> languageText;
  Handle<SceneObject> settingsPanel;
  Handle<SceneObject> instagramRewardButton;
  Handle<SceneObject> followUs50VuzedPoint;
  Handle<SceneObject> share50VuzedPoint;
  Handle<SceneObject> scrollView;
};

}  // namespace quorbit
