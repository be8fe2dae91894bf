#pragma once

#include <string>

#include "engine/scene/resources.h"
#include "engine/text/text.h"
#include "game/startup/boot/loading_splash_screen.h"
#include "sdk/framework/modules/async_singleton.h"

namespace quorbit {

// Whether this version may still be played, and what the prompt says when it may not. Remote keys decide.
class CheckUpdateConfig : public Asset {
 public:
  static void Describe(Type<CheckUpdateConfig>& type);

  bool enabled = false;
  bool updateIsForce = true;
  std::string minAndroidVersion = "1.0.4";
  std::string minIOSVersion = "1.0.4";
  std::string checkUpdateMainTitle = "UPDATE APP ?";
  std::string checkUpdateMessage = "A new version of Quorbit is available ! Would you like to update it now ?";
};

class CheckForUpdate;

// Holds the update settings and the boot scene's prompt. Its start succeeds when the packaged settings enable the
// check, before any remote value is in.
class CheckUpdateManager : public OrteliaGames::Toolery::AsyncSingleton<CheckUpdateManager> {
 public:
  // The load hook.
  static void Inject();

  Handle<CheckUpdateConfig> config;
  Handle<CheckForUpdate> checkForUpdate;

 protected:
  void OnInitialize(OrteliaGames::Toolery::ResultCallback setResult) override;
};

// The update prompt of the boot scene. The check finishes at once offline, when the version is recent enough or
// when the prompt is switched off; otherwise it waits for the player's "later", which a forced update does not offer,
// so that an outdated game never gets past the loading screen.
class CheckForUpdate : public Component {
 public:
  static void Describe(Type<CheckForUpdate>& type);

  Task C_CheckForUpdate();
  static bool GetIsCheckedForUpdated() { return The<Checked>().isCheckedForUpdated; }
  // For a boot without a prompt, which has nothing to wait for.
  static void MarkChecked() { The<Checked>().isCheckedForUpdated = true; }

  // The buttons: the store page, and "later".
  void UpdateButton();
  void GameResume();

  Handle<CheckUpdateConfig> config;
  Handle<LoadingSplashScreen> loadingScreen;
  Handle<SceneObject> UpdatePopup;
  Handle<SceneObject> yesButton;
  Handle<SceneObject> noButton;
  Handle<Text> titleText;
  Handle<Text> messageText;
  bool isCorrectVersion = false;

 protected:
  void OnStart() override;

 private:
  struct Checked {
    bool isCheckedForUpdated = false;
  };

  static void SetChecked() { MarkChecked(); }
};

// Whether the installed version is older than the one required. A text that is no version is never older, so that
// a bad remote value cannot lock players out.
bool IsOlderVersion(std::string_view installed, std::string_view required);

}  // namespace quorbit
