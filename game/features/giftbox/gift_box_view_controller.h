#pragma once

#include <vector>

#include "engine/core/task.h"
#include "engine/motion/animator.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/features/giftbox/gift_box_animations.h"
#include "game/features/giftbox/gift_box_rewards.h"

namespace quorbit {

// One box of the screen: the reward it shows, its button and its opening.
class BoxView : public Component {
 public:
  static void Describe(Type<BoxView>& type);

  // The reward's icon and, for an amount, "+ 25" on every label.
  void SetView(const GiftBoxReward& reward);
  // Opens the lid over everything else, with the first or the second box's sound a moment later.
  void OpenBox(bool isSecondChange);
  void SetActive(bool active) { Owner().SetActive(active); }
  void AddClickListener(std::function<void()> action);
  void RemoveClickListeners();
  void SetBoxButtonButtonsInteractable(bool interactable);
  bool IsInteractable() const { return button && button->interactable; }

  std::vector<Handle<Text>> text;
  Handle<Image> image;
  Handle<Button> button;
  Handle<Animator> animator;
};

// The gift-box screen that ends a gift-box level: it shows the rewards, shuffles the boxes and lets the player open
// one for a video, then offers a second. At most two open, each for a video or a ticket, and each yields a draw among
// the rewards not yet opened, whichever box was tapped. The game manager makes it; it hands the game back by itself.
class GiftBoxViewController : public Component {
 public:
  static constexpr int kMostBoxesOpened = 2;
  static constexpr std::string_view kChooseAnotherKey = "ChooseAnother";
  static constexpr std::string_view kChooseAnotherFallback = "CHOOSE ANOTHER?";

  static void Describe(Type<GiftBoxViewController>& type);

  void GiftButtonTap(int buttonIndex);
  void VuzedPointSet();

  // How far the screen has come: rewards not yet opened, and whether the second chance is on offer.
  const GiftBoxScale& Entries() const { return entries; }
  bool IsSecondChance() const { return isSecondChance; }
  int OpenedCount() const { return openedCount; }

  std::vector<Handle<BoxView>> boxes;
  Handle<GiftBoxRotateAnimationController> spinAnimationController;
  std::vector<Handle<BackShineRotationControl>> shineAnimations;
  Handle<SceneObject> watchAdText;
  Handle<SceneObject> cancelButton, nextButton;
  Handle<Text> brainpointText;
  Handle<SceneObject> LightOffB, LightOnB;  // Their transitions, when the look has them.

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  Task Reveal();
  Task AfterShuffle();
  Task SecondChance(int openedBox);
  void OnSpinAnimationCompleted();
  void RewardSuccessCallback(int boxIndex);
  void OpenGift(int boxIndex);
  void OnNextLevelTap();
  void OnRewardedShownCallBack();
  void SetBoxesInteractable(bool interactable, int except = -1);
  void SetShines(BackShineRotationControl::RotateState state);

  GiftBoxScale entries;  // The rewards shown that are still to be opened, on their scale.
  bool isSecondChance = false;
  // From a reward's arrival until the screen offers another box, no box takes a tap.
  bool rewardPending = false;
  int openedCount = 0;
  std::vector<int> openedBoxes;
  bool left = false;
};

}  // namespace quorbit
