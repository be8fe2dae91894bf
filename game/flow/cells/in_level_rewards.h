#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/render/image.h"
#include "engine/scene/resources.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "sdk/framework/modules/async_singleton.h"

// What the gameplay screen offers for a video while a level is played: a button for brain points, and now and then a
// gift bubble that waits a while with a shrinking ring. An owned ticket stands in for the video.
namespace quorbit {

// The gift bubble's settings, each also a remote setting of its name.
class GamePlayRWConfig : public Asset {
 public:
  static void Describe(Type<GamePlayRWConfig>& type);

  bool GamePlayRWEnabled = true;
  int GamePlayRWStartTime = 10;
  int GamePlayRWRateValue = 70;
  int GamePlayRWDurationTime = 10;
  int GamePlayRWGiftType = 0;  // 0 a hint, 1 a key, 2 brain points.
};

class GamePlayRWManager : public OrteliaGames::Toolery::AsyncSingleton<GamePlayRWManager> {
 public:
  // The load hook: the packaged settings, registered for their remote values.
  static void Inject();

  Handle<GamePlayRWConfig> config;

 protected:
  void OnInitialize(OrteliaGames::Toolery::ResultCallback) override {}
};

// A button that gives 50 brain points for a video; while the player owns a ticket it shows the ticket.
class RewardedButtonManager : public Component {
 public:
  static void Describe(Type<RewardedButtonManager>& type);

  void ShowRewardedFromGameplay();
  void TicketControl(const std::string& itemid, int quantity);

  Handle<SceneObject> RewardedButton;
  Handle<Image> playIconParent;
  Handle<Image> playIcon;
  PictureRef ticketSprite;
  PictureRef iconSprite;

  static constexpr int kBrainPoints = 50;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;
};

// The gift bubble: by chance, some seconds into a level, it shows for a while with a ring that runs down, and a tap
// gives its gift for a video.
class GamePlayRewarded : public Component {
 public:
  static void Describe(Type<GamePlayRewarded>& type);

  // Raised when the number of owned hints may have changed.
  static Event<>& HintValueUpdateAction();

  void WatchRewardedGift();
  void HintValueUpdate();

  Handle<SceneObject> hintBack;
  Handle<Text> hintValue;
  Handle<SceneObject> rewardedPanel;
  Handle<Image> durationCircle;
  Handle<Button> rewardedButton;
  Handle<Animator> panelAnimator;
  std::vector<Handle<SceneObject>> GiftIcons;
  // Where each gift of GiftIcons is counted, in the same order; a gift that a video pays flies there.
  std::vector<Handle<SceneObject>> giftCounters;

  bool IsShowing() const { return rewardedPanel && rewardedPanel->IsActive(); }

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Events {
    Event<> hintValueUpdate;
  };

  static constexpr std::string_view kClose = "Close";
  static constexpr float kShowPause = 0.1f;
  static constexpr float kAfterRing = 0.5f;
  static constexpr float kCloseDelay = 0.5f;
  static constexpr float kCloseTime = 1;
  static constexpr int kBrainPoints = 50;

  static const GamePlayRWConfig* Config();
  void SetClose(bool close) const;
  void FillRing() const;
  Task C_Show();
  Task C_Close();
  void FlyToCounter();

  Tween sequence;
  bool successRW = false;
  int startTime = 10;
  int rateValue = 70;
  int durationTime = 10;
  int giftType = 0;
};

}  // namespace quorbit
