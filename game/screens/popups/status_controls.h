#pragma once

#include "engine/scene/scene_object.h"

namespace quorbit {

// Shows the reward amount of a button until the current level's reward has been taken.
class RewardButtonControls : public Component {
 public:
  static void Describe(Type<RewardButtonControls>& type);

  void ChangeRewardButtonStatus();

  Handle<SceneObject> rewardAmount;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// The warning that the device is offline: it goes by itself once the device is online again, and its close button
// only works then.
class NoInternetPopUpControls : public Component {
 public:
  static void Describe(Type<NoInternetPopUpControls>& type);

  void OnCloseClicked();

  float refreshInterval = 1;
  Handle<SceneObject> popUpGO;

 protected:
  void OnUpdate() override;

 private:
  float timer = 0;
};

// The target of the notification-permission panel's button, which opens nothing.
class NotificationPermissionControls : public Component {
 public:
  static void Describe(Type<NotificationPermissionControls>& type);

  void OpenApplicationSettings() {}
};

}  // namespace quorbit
