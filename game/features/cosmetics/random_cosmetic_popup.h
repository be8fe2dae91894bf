#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/render/graphic.h"
#include "engine/render/image.h"
#include "engine/render/pictures.h"
#include "engine/scene/scene_object.h"
#include "game/features/cosmetics/cosmetic_item.h"
#include "game/screens/popups/game_popup_controller.h"
#include "sdk/framework/events/subject.h"
#include "sdk/framework/popups/lerp_view.h"

namespace quorbit {

// One slot of the roulette's grid: an item's picture, lit while the roulette rests on it.
class RandomCosmeticItem : public Component {
 public:
  static void Describe(Type<RandomCosmeticItem>& type);

  void Initialize(const CosmeticItem* item);
  void Select(bool selected);

  Handle<Image> cosmeticImage;
  Handle<SceneObject> selectedImage;
  const CosmeticItem* item = nullptr;
  Handle<Graphic> bgImage;

  static constexpr Color kSelectedTint{0.654902f, 1, 0.654902f, 1};
};

// What the roulette plays for: how it is paid, and the items of each layer that the player does not own, in the
// order of the catalogue, as they were when the popup opened.
struct RandomCosmeticPopUpModel {
  OrteliaGames::Toolery::Subject<int> paymentType{0};
  std::vector<const CosmeticItem*> hairItemList, eyeItemList, mouthItemList;
};

// Three layer tabs over a grid of what can be won, and the play button with its price.
class RandomCosmeticPopUpView : public OrteliaGames::BasaltoCore::CurveScaleView<RandomCosmeticPopUpModel> {
 public:
  static void Describe(Type<RandomCosmeticPopUpView>& type);

  Handle<SceneObject> playButton, closeButton, hairButton, mouthButton, eyesButton;
  Handle<SceneObject> rvText, bpText, rvIcon, bpIcon;
  PictureRef ticketSprite;
  Handle<Image> watchIcon;
  Handle<Graphic> hairTab, mouthTab, eyesTab;
  std::vector<Handle<RandomCosmeticItem>> ItemList;
  Handle<SceneObject> bgButton;

 private:
  void Bind() override;
  void Unbind() override;
  void ShowPayment(bool, int paymentType);
};

// The roulette. Mounted by the cosmetic popup schedule for each showing, which fills the model and holds the popup
// gate; closing releases it. The play button takes 100 brain points, or a rewarded video, and the highlight then
// jumps among the chosen layer's items, never twice running on one, and stops; three seconds later the item it
// stopped on is the player's, and the cosmetics page comes up. It plays once, and only for a layer with something
// to win: it opens on the first such layer.
class RandomCosmeticPopUpController : public GamePopupController<RandomCosmeticPopUpView, RandomCosmeticPopUpModel> {
 public:
  using RewardEvent = Event<const std::string&>;

  static constexpr std::string_view CloseAction = "CloseAction";
  static constexpr std::string_view PlayAction = "PlayAction";
  static constexpr std::string_view HairAction = "HairAction";
  static constexpr std::string_view MouthAction = "MouthAction";
  static constexpr std::string_view EyesAction = "EyesAction";
  static constexpr std::string_view kRewardedFrom = "RandomCosmeticPopUp";
  static constexpr int kBrainPointPrice = 100;
  static constexpr int kHair = 0, kMouth = 1, kEyes = 2;

  static void Describe(Type<RandomCosmeticPopUpController>& type);

  // Raised with the inventory id of the item won.
  static RewardEvent& OnRewardGiven() { return The<Events>().rewardGiven; }
  // Whether the brain points pay, rather than a video.
  static bool PaysWithBrainPoints(int paymentType);

  void Open() override;
  void Close() override;

  // The layer shown, by its tab: kHair, kMouth or kEyes.
  int selectedList = kHair;
  int latestSelectedItem = 0;
  int listSize = 0;
  int repeatCounter = 0;
  double animWaitTime = 0.25;
  double repeatRate = 0.5;

 private:
  struct Events {
    RewardEvent rewardGiven;
  };
  enum class Stage { Choosing, Paying, Spinning, Winning };

  void AddHandlers() override;
  void SelectTab(int layer);
  void Play();
  void OnPaymentFailed();
  void SetChoosingInteractable(bool interactable);
  void StartRoulette();
  Task Roulette();
  Task Win(int slot);
  void OnInventoryChanged(const std::string& itemId, int quantity);
  void ListenToInventory(bool listen);
  void ShowTicketIconIfHeld();

  // What the grid can show of a layer: the first as many items as it has slots.
  std::vector<const CosmeticItem*> Candidates(int layer);
  Handle<SceneObject> TabButton(int layer) const;
  Handle<Graphic> Tab(int layer) const;

  Stage stage = Stage::Choosing;
  bool closing = false;

  static constexpr double kWinPause = 3;
};

}  // namespace quorbit
