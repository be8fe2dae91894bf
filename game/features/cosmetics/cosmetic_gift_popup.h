#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/render/image.h"
#include "engine/render/pictures.h"
#include "engine/scene/scene_object.h"
#include "game/screens/popups/game_popup_controller.h"
#include "sdk/framework/popups/lerp_view.h"

namespace quorbit {

struct CosmeticGiftPopupModel {};

// The cosmetics page, opened on the layer of the item given: eyes, hair, or else mouth, as its id says.
void ShowGivenCosmetic(const std::string& itemId);

// A free cosmetic for Tovan, for one rewarded video: the watch button first, then the get button in its place.
class CosmeticGiftPopupView : public OrteliaGames::BasaltoCore::CurveScaleView<CosmeticGiftPopupModel> {
 public:
  static void Describe(Type<CosmeticGiftPopupView>& type);

  // After a video: the get button instead of the watch button.
  void ShowGetButton();
  // The watch button's icon becomes the ticket, and stays so.
  void ShowTicketIcon();

  Handle<SceneObject> closeButton;
  PictureRef ticketSprite;
  Handle<Image> watchIcon;
  Handle<SceneObject> getButtonContainer;
  Handle<SceneObject> getButton;
  Handle<SceneObject> watchButton;

 private:
  void Bind() override;
  void Unbind() override;
};

// Mounted by the cosmetic popup schedule for each showing, and unmounted once it has shrunk away. It holds the popup
// gate while it is open. Getting gives one cosmetic that the player does not own, or brain points once every one is
// owned, and goes to the cosmetics page.
class CosmeticGiftPopupController : public GamePopupController<CosmeticGiftPopupView, CosmeticGiftPopupModel> {
 public:
  using RewardEvent = Event<const std::string&>;

  static constexpr std::string_view CloseAction = "CloseAction";
  static constexpr std::string_view GetAction = "GetAction";
  static constexpr std::string_view kRewardedFrom = "CosmeticGiftPopUp";

  static void Describe(Type<CosmeticGiftPopupController>& type);

  // Raised with the inventory id of each cosmetic given.
  static RewardEvent& OnRewardGiven() { return The<Events>().rewardGiven; }

  void Open() override;
  void Close() override;
  // The watch button's: a rewarded video, or a held ticket in its place.
  void WatchRewarded();

 private:
  struct Events {
    RewardEvent rewardGiven;
  };

  void AddHandlers() override;
  void Get();
  void OnInventoryChanged(const std::string& itemId, int quantity);
  void ListenToInventory(bool listen);

  bool closing = false;
};

}  // namespace quorbit
