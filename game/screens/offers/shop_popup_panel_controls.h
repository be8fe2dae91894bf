#pragma once

#include <functional>
#include <string>

#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/pointer.h"
#include "game/startup/controls/base_controls.h"

namespace quorbit {

// The offer that makes up for too few brain points: a rewarded ad (or an owned ticket, which the ad manager spends in
// its place) for a hint, a skip or brain points. The popup manager opens it and passes the caller's callback, which
// hears true once the reward is earned and false when the player declines or the ad fails.
class ShopPopupPanelControls : public BaseControls, public IPressHandler {
 public:
  enum class PopupOrigin { Hint = 0, Skip = 1, Brainpoint = 2 };
  static constexpr std::string_view kRewardedFrom = "ShopPopUpPanel";

  static void Describe(Type<ShopPopupPanelControls>& type);

  // The popup manager's set-up, in this order.
  void SetRewardedOrigin(const std::string& originText);
  void SetClaimButtonText(const std::string& translation);
  void HideBanner(bool hide) { isHideBanner = hide; }
  // The banner follows the game manager's own control, so this changes nothing on screen.
  void ShowBanner() {}

  // The buttons.
  void CloseButtonShowRewardedPanel();
  void WatchRewarded();
  void ClosePanelNoThanks();
  void TicketControl(const std::string& itemId, int quantity);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override {}

  PopupOrigin Origin() const { return popupOrigin; }

  std::function<void(bool)> rewardCallback;

  Handle<SceneObject> orText, rewardedAdButton, noThanksButton, backButton;
  Handle<Text> claimButtonText;
  Handle<SceneObject> popupPanel;
  Handle<SceneObject> panelRectTransform;
  Handle<Image> rewardedAdIcon;
  PictureRef ticketSprite;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  Task ShowNoThanks();
  void Close();

  PopupOrigin popupOrigin = PopupOrigin::Brainpoint;
  bool sendEvent = false;
  bool isShowNoThanks = false;
  bool isHideBanner = false;
  bool hasClosed = false;
  std::string shownEventKey;
};

}  // namespace quorbit
