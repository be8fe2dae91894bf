#pragma once

#include <vector>

#include "engine/core/task.h"
#include "engine/ui/button.h"
#include "sdk/framework/popups/view.h"

namespace quorbit {

// The look that every game of chance shares: a dimmed screen, a panel that springs open, the mark that a play costs a
// video, a prize popup with one picture for each number of prizes, and two ways out, the exit button at once and the
// no-thanks button after a while. Both ways out raise ExitClicked.
class GambleScreenView : public OrteliaGames::BasaltoCore::View<GambleScreenView> {
 public:
  static constexpr float kPanelStartScale = 0.2f;
  static constexpr float kPanelOpenSeconds = 0.23f;
  static constexpr double kNoThanksDelay = 5;
  static constexpr float kNoThanksGrowSeconds = 0.3f;

  static void Describe(Type<GambleScreenView>& type);

  // Shows the popup with the picture of that many prizes; a number with no picture shows none.
  void OpenPrizePopup(int rewardAmount);
  void CloseNoThanksButton();
  void OpenNoThanksButtonDelayed();
  void ResetView() override;
  void OnExitClicked();

  Event<> ExitClicked;

  Handle<SceneObject> Panel;
  Handle<SceneObject> _prizePopup;
  // Entry i shows a prize of i + 1.
  std::vector<Handle<SceneObject>> _prizeIcons;
  Handle<SceneObject> _overlay;
  Handle<SceneObject> _rewardedIcon;  // May be left out.
  Handle<Button> _exitButton;
  Handle<Button> _noThanksButton;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void Bind() override {}
  void Unbind() override {}

  static void SetShown(const Handle<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
  }
  void SetNoThanksShown(bool shown) {
    if (_noThanksButton) _noThanksButton->Owner().SetActive(shown);
  }

  TaskHandle noThanksDelay;
};

}  // namespace quorbit
