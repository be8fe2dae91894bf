/*
 * Loads, shows again and closes the game's popups. A text popup is stored under the MD5 digest of
 * its untranslated key, and the Show methods for texts go through ShowGeneralPopup, which first
 * looks for a live popup with that key. Loading is asynchronous, so the map is filled when the
 * load completes, not when it is requested. Closing goes through Exit, which releases the popup,
 * forgets its entry and lowers the game manager's popup-active flag.
 */
#include "game/flow/popup_manager.h"

#include "engine/core/log.h"
#include "engine/scene/asset_catalog.h"
#include "engine/text/localization.h"
#include "game/flow/game_manager.h"
#include "game/flow/puzzles/single_stroke_drawer.h"
#include "game/screens/offers/shop_popup_panel_controls.h"
#include "game/screens/popups/popup_controls.h"
#include "game/screens/vibration/vibration.h"
#include "game/startup/app_constants.h"
#include "game/startup/config/app_config.h"
#include "game/startup/init.h"
#include "game/startup/utilities/string_extensions.h"

namespace quorbit {
namespace {

// An instance that the catalog does not take back is destroyed directly. Null is accepted, so the
// result of Live can be passed in unchecked.
void Release(const Handle<SceneObject>& instance) {
  if (instance && !The<AssetCatalog>().ReleaseInstance(instance)) instance->Destroy();
}

// Sets the game manager's popup-active flag, which its coroutines wait on. Does nothing when there
// is no manager.
void OpenGate(bool open) {
  if (GameManager::IsCreated()) GameManager::Instance()->SetIsPopupActive(open);
}

}  // namespace

void PopupManager::Describe(Type<PopupManager>& type) {
  type.Field("hintAssetRef", &PopupManager::hintAssetRef)
      .Field("warningAssetRef", &PopupManager::warningAssetRef)
      .Field("noInternetwarningAssetRef", &PopupManager::noInternetwarningAssetRef)
      .Field("hintSkipshopPopupAssetRef", &PopupManager::hintSkipshopPopupAssetRef)
      .Field("notAvailablePopupAssetRef", &PopupManager::notAvailablePopupAssetRef)
      .Field("noVuzedPointPopupAssetRef", &PopupManager::noVuzedPointPopupAssetRef)
      .Field("spinnerAsset", &PopupManager::spinnerAsset)
      .Handler("ExitNoVuzedPointPopup", &PopupManager::ExitNoVuzedPointPopup)
      .Handler("ExitNotAvailablePopup", &PopupManager::ExitNotAvailablePopup)
      .Handler("ShowLevelLoadingAnim", &PopupManager::ShowLevelLoadingAnim)
      .Handler("DestroyLevelLoadingAnim", &PopupManager::DestroyLevelLoadingAnim);
}

// Gives null for an unknown key, an empty handle and an object already marked for destruction, so
// callers need a single test. The stale entry itself stays in the map.
Handle<SceneObject> PopupManager::Live(const std::string& digest) const {
  const auto found = popupMap.find(digest);
  return found == popupMap.end() || !found->second || found->second->IsDoomed() ? nullptr : found->second;
}

// Only the key decides whether a popup is shown again: the same key with a different asset brings
// back the first popup. A failed load stores nothing, so the next request tries again.
void PopupManager::ShowGeneralPopup(const TemplateRef& assetRef, const std::string& translateKey) {
  if (ShowPopupAgain(translateKey) || assetRef.name.empty()) return;
  const std::string digest = StringExtensions::CalculateMD5Hash(translateKey);
  const Handle<PopupManager> self = this;
  The<AssetCatalog>().Instantiate(assetRef.name).Then([self, digest, translateKey](const auto& loaded) {
    if (!self || !loaded.Succeeded()) return;
    const Handle<SceneObject> popup = loaded.Get();
    if (auto* controls = popup->template Find<PopupControls>()) {
      controls->SetText(The<Localization>().Translate(translateKey, translateKey));
    }
    // Two quick requests for one key: the later popup takes the earlier one's place.
    Release(self->Live(digest));
    self->popupMap[digest] = popup;
  });
}

bool PopupManager::ShowPopupAgain(const std::string& key) {
  const Handle<SceneObject> popup = Live(StringExtensions::CalculateMD5Hash(key));
  if (!popup) return false;
  popup->SetActive(true);
  return true;
}

// The entries are left in place, since Live treats a popup that has been given back as absent.
void PopupManager::ClearPopups() {
  for (const auto& [digest, popup] : popupMap) Release(popup);
}

// Tries the hints built into a level first and falls back to a text popup.
void PopupManager::ShowHintPopup(int questionNo) {
  // A draw-one-line level's hint is its solution, drawn over the figure.
  GameManager& manager = *GameManager::Instance();
  if (manager.IsDrawOneLineLevel()) {
    if (SingleStrokeDrawer* drawer = manager.DrawOneLineDrawer()) drawer->ShowHint();
    // Recorded even when the level has no drawer to show the hint.
    manager._drawOneLineHintUsedLevels.push_back(questionNo);
    return;
  }
  // A which-one-is-dead level shows its hint inside itself.
  if (manager.IsWhichOneIsDeadLevel() && manager.ShowWhichOneIsDeadHint()) {
    // Reached only if the level did show its hint. Otherwise the text popup below is used.
    manager._whichOneIsDeadHintUsedLevels.push_back(questionNo);
    return;
  }
  // Each question has a key of its own, such as H12 for question 12, so asking again for the same
  // hint reuses its popup.
  ShowGeneralPopup(hintAssetRef, std::string(AppConstants::GameDataHint) + std::to_string(questionNo));
}

// ExitNoVuzedPointPopup closes by the fixed NoVuzedPointKey, so pass that key if it is to find
// this popup.
void PopupManager::ShowNoVuzedPointPopup(const std::string& key) {
  ShowGeneralPopup(noVuzedPointPopupAssetRef, key);
  Vibration::Vibrate(VibrationTypes::ImpactHeavy);
}

void PopupManager::ShowWarningPopup(const std::string& text) {
  ShowGeneralPopup(warningAssetRef, text);
  Vibration::Vibrate(VibrationTypes::ImpactHeavy);
}

void PopupManager::ShowNotAvailablePopup(const std::string& /*text*/) {
  // The fixed key is what lets ExitNotAvailablePopup find the popup again.
  ShowGeneralPopup(notAvailablePopupAssetRef, std::string(NotAvailableKey));
  Vibration::Vibrate(VibrationTypes::ImpactMedium);
}

void PopupManager::ShowNoInternetWarningPopup(const std::string& text) {
  const Handle<AppConfig>& config = Init::Instance()->Config;
  LogInfo("NOINTERNET: noInternetPopupEnabled: {0} noInternetPopUpWaitAmount: {1}",
          config && config->noInternetPopupEnabled, config ? config->noInternetPopUpWaitAmount : 0);
  ShowGeneralPopup(noInternetwarningAssetRef, text);
  Vibration::Vibrate(VibrationTypes::ImpactHeavy);
}

void PopupManager::ShowNoInternetWarningPopupBeforeAssetDownload(const std::string& text) {
  LogInfo("Show No INTERNET Pop Up Before Asset Download");
  ShowGeneralPopup(noInternetwarningAssetRef, text);
  Vibration::Vibrate(VibrationTypes::ImpactHeavy);
}

// The flag is lowered even when no popup is live under the key, so a closing button never leaves
// the game waiting.
void PopupManager::Exit(std::string_view key) {
  const std::string digest = StringExtensions::CalculateMD5Hash(key);
  Release(Live(digest));
  popupMap.erase(digest);
  OpenGate(false);
}

void PopupManager::ExitNoVuzedPointPopup() { Exit(NoVuzedPointKey); }

void PopupManager::ExitNotAvailablePopup() { Exit(NotAvailableKey); }

void PopupManager::ShowRewardedAdsPanel(const std::string& /*claimText*/, std::function<void(bool)> /*callback*/,
                                        const std::string& /*buttonText*/) {}

void PopupManager::ShowHintSkipShopPopupPanel(const std::string& claimText, std::function<void(bool)> callback) {
  if (hintSkipshopPopupAssetRef.name.empty()) return;
  Vibration::Vibrate(VibrationTypes::ImpactLight);
  // Not kept by key: each request gets a popup of its own.
  The<AssetCatalog>().Instantiate(hintSkipshopPopupAssetRef.name).Then([claimText, callback](const auto& loaded) {
    if (!loaded.Succeeded()) return;
    auto* offer = loaded.Get()->template Find<ShopPopupPanelControls>();
    if (!offer) return;
    // The claim's key serves twice: as the origin of the rewarded ad and as the text to translate
    // for the button.
    offer->SetRewardedOrigin(claimText);
    offer->SetClaimButtonText(The<Localization>().Translate(claimText, claimText));
    offer->rewardCallback = callback;
    offer->HideBanner(true);
  });
}

void PopupManager::ShowLevelLoadingAnim() {
  // One spinner at a time: a second call while it stands does nothing, so a single
  // DestroyLevelLoadingAnim is enough however often it was asked for.
  if (spinnerAsset.name.empty() || levelLoadingAnimObject) return;
  levelLoadingAnimObject = The<Resources>().Spawn(spinnerAsset);
}

void PopupManager::DestroyLevelLoadingAnim() {
  if (levelLoadingAnimObject) levelLoadingAnimObject->Destroy();
  // Emptying the handle is what allows the next ShowLevelLoadingAnim to spawn again.
  levelLoadingAnimObject = nullptr;
}

}  // namespace quorbit
