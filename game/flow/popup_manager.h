#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/resources.h"
#include "game/startup/scene_singletons.h"

namespace quorbit {

// Shows the game's simple popups: the hint of a level, warnings, no internet, no brain points, no rewarded ad, and a
// loading spinner. A text popup is known by its text key: asking again for the same key shows the same popup, hidden
// or not, instead of a second one.
class PopupManager : public SceneSingleton<PopupManager> {
 public:
  static constexpr std::string_view NoVuzedPointKey = "NoVuzedPointPanelPrefab";
  static constexpr std::string_view NotAvailableKey = "NotAvaliableRewarded";

  static void Describe(Type<PopupManager>& type);

  // Shows the popup of `assetRef` with the translation of the key, or the one that the key has already.
  void ShowGeneralPopup(const TemplateRef& assetRef, const std::string& translateKey);
  // Shows the key's popup again, if it is still there.
  bool ShowPopupAgain(const std::string& key);
  // Gives back every text popup; their keys load new ones next time.
  void ClearPopups();

  // The text of the key "H" and the question's number.
  void ShowHintPopup(int questionNo);
  void ShowNoVuzedPointPopup(const std::string& key);
  void ShowWarningPopup(const std::string& text);
  // Always says that no rewarded ad is there, whatever it is given.
  void ShowNotAvailablePopup(const std::string& text);
  void ShowNoInternetWarningPopup(const std::string& text);
  void ShowNoInternetWarningPopupBeforeAssetDownload(const std::string& text);
  // Close those two, and open the popup gate.
  void ExitNoVuzedPointPopup();
  void ExitNotAvailablePopup();

  // The offer of a rewarded ad for brain points, for a hint, a skip or the level screen's button, named by the claim's
  // text key. The callback hears whether the reward was earned; it is not called when no ad could be offered.
  void ShowHintSkipShopPopupPanel(const std::string& claimText, std::function<void(bool)> callback);

  // The older panel that offered a rewarded ad for a reward. It no longer shows, and its callback is never called.
  void ShowRewardedAdsPanel(const std::string& claimText, std::function<void(bool)> callback,
                            const std::string& buttonText);

  void ShowLevelLoadingAnim();
  void DestroyLevelLoadingAnim();

  TemplateRef hintAssetRef;
  TemplateRef warningAssetRef;
  TemplateRef noInternetwarningAssetRef;
  TemplateRef hintSkipshopPopupAssetRef;
  TemplateRef notAvailablePopupAssetRef;
  TemplateRef noVuzedPointPopupAssetRef;
  TemplateRef spinnerAsset;

 private:
  Handle<SceneObject> Live(const std::string& digest) const;
  void Exit(std::string_view key);

  // By the digest of its key: what may since have been given back counts as absent.
  std::map<std::string, Handle<SceneObject>> popupMap;
  Handle<SceneObject> levelLoadingAnimObject;
};

}  // namespace quorbit
