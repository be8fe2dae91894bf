/*
 * Compares the installed version with the one the settings require, and either lets the boot go on
 * or shows the prompt. Inject prepares the settings, CheckForUpdate registers itself with the
 * manager at its start, and C_CheckForUpdate then reads the settings from there. The outcome
 * leaves through the shared checked flag, isCorrectVersion and the loading screen's
 * checkUpdateControl, which the loading bar polls.
 */
#include "game/startup/boot/check_for_update.h"

#include "engine/core/version.h"
#include "engine/scene/application.h"
#include "game/startup/utilities/utility_extensions.h"
#include "platform/browser.h"
#include "platform/deployment.h"
#include "sdk/framework/utilities/og_utility.h"
#include "sdk/services/remote/orbisk.h"

namespace quorbit {

using OrteliaGames::OrbiskModule::Orbisk;
using OrteliaGames::Toolery::InitializationResult;
using Remote = OrteliaGames::OrbiskModule::RemoteSettingAttribute;

void CheckUpdateConfig::Describe(Type<CheckUpdateConfig>& type) {
  // The remote key differs from the field's name here, while the other fields use the same text
  // for both.
  type.Field("enabled", &CheckUpdateConfig::enabled, Remote{"checkUpdateEnabled"})
      .Field("updateIsForce", &CheckUpdateConfig::updateIsForce, Remote{"updateIsForce"})
      .Field("minAndroidVersion", &CheckUpdateConfig::minAndroidVersion, Remote{"minAndroidVersion"})
      .Field("minIOSVersion", &CheckUpdateConfig::minIOSVersion, Remote{"minIOSVersion"})
      .Field("checkUpdateMainTitle", &CheckUpdateConfig::checkUpdateMainTitle, Remote{"checkUpdateMainTitle"})
      .Field("checkUpdateMessage", &CheckUpdateConfig::checkUpdateMessage, Remote{"checkUpdateMessage"});
}

void CheckUpdateManager::Inject() {
  CheckUpdateManager& manager = Instance();
  manager.config = OrteliaGames::Toolery::OGUtility::LoadConfig<CheckUpdateConfig>();
  // The config is stored before this call because OnInitialize decides by it. A null config makes
  // the start fail and is not registered below.
  manager.Initialize();
  if (manager.config) Orbisk::RegisterConfig(manager.config);
}

void CheckUpdateManager::OnInitialize(OrteliaGames::Toolery::ResultCallback setResult) {
  setResult(config && config->enabled ? InitializationResult::Initialized : InitializationResult::FailedToInitialize);
}

bool IsOlderVersion(std::string_view installed, std::string_view required) {
  const auto have = Version::Parse(installed);
  const auto need = Version::Parse(required);
  // The comparison is strict: an installed 1.0.3 is older than a required 1.0.4, but an installed
  // 1.0.4 is not.
  return have && need && *have < *need;
}

void CheckForUpdate::Describe(Type<CheckForUpdate>& type) {
  type.Field("config", &CheckForUpdate::config)
      .Field("loadingScreen", &CheckForUpdate::loadingScreen)
      .Field("UpdatePopup", &CheckForUpdate::UpdatePopup)
      .Field("yesButton", &CheckForUpdate::yesButton)
      .Field("noButton", &CheckForUpdate::noButton)
      .Field("titleText", &CheckForUpdate::titleText)
      .Field("messageText", &CheckForUpdate::messageText)
      .Handler("UpdateButton", &CheckForUpdate::UpdateButton)
      .Handler("GameResume", &CheckForUpdate::GameResume);
}

void CheckForUpdate::OnStart() { CheckUpdateManager::Instance().checkForUpdate = this; }

// The task waits for nothing. When it shows the prompt it simply ends with the flag unset, and
// GameResume finishes the check later.
Task CheckForUpdate::C_CheckForUpdate() {
  if (!UtilityExtensions::IsHaveInternetConnection()) {
    SetChecked();
    co_return;
  }
  config = CheckUpdateManager::Instance().config;
  if (!config) {
    SetChecked();
    co_return;
  }
  if (noButton) noButton->SetActive(!config->updateIsForce);
  const std::string& required = config->minAndroidVersion;
  const std::string& installed = The<Application>().Version();
  if (titleText) titleText->text = config->checkUpdateMainTitle;
  if (messageText) messageText->text = config->checkUpdateMessage;

  if (IsOlderVersion(installed, required)) {
    if (yesButton) yesButton->SetActive(true);
    if (config->enabled && UpdatePopup) {
      UpdatePopup->SetActive(true);
      co_return;
    }
    // An outdated version gets through when the check is disabled or there is no popup to show,
    // but isCorrectVersion stays false.
    SetChecked();
  } else {
    if (loadingScreen) loadingScreen->checkUpdateControl = true;
    isCorrectVersion = true;
    SetChecked();
  }
}

// Opening the store does not finish the check, so the prompt is still there when the player comes
// back.
void CheckForUpdate::UpdateButton() {
  const std::string& page = Deployment::Current().storePageUrl;
  if (!page.empty()) The<IBrowser>().OpenUrl(page);
}

void CheckForUpdate::GameResume() {
  // Hiding the "later" button is not relied on alone: a call that arrives by another way cannot
  // get past a forced update either.
  if (!config || config->updateIsForce) return;
  if (UpdatePopup) UpdatePopup->SetActive(false);
  SetChecked();
}

}  // namespace quorbit
