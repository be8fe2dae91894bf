#pragma once

#include <functional>
#include <string>

#include "engine/text/text.h"
#include "game/startup/controls/base_controls.h"

namespace quorbit {

// A panel that offers a reward for a rewarded ad, with a no-thanks button that shows after a delay. Its opener sets
// the texts and `rewardCallback`, which hears true once the reward is earned and false otherwise.
class RewardedAdsPanelControls : public BaseControls {
 public:
  static constexpr std::string_view kRewardedFrom = "RewardedAdsPanel";

  static void Describe(Type<RewardedAdsPanelControls>& type);

  void SetOfferText(const std::string& text);
  void SetButtonText(const std::string& text);
  void WatchRewarded();
  void ClosePanel();

  Handle<Text> offerText;
  Handle<SceneObject> popupPanel;
  Handle<SceneObject> noThanksButton;
  Handle<Text> claimButtonText;
  std::function<void(bool)> rewardCallback;
  bool isShowNoThanks = false;

 protected:
  void OnStart() override;

 private:
  Task C_Start();
  Task ShowNoThanks();
  void DisableAndRelease();
};

}  // namespace quorbit
