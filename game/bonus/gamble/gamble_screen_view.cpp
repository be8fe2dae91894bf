/*
 * Runs the shared look of the games: the panel's opening, the two exit buttons and the prize
 * popup. Both buttons lead to ExitClicked, which the owning screen answers by closing. The late
 * no-thanks button hangs on noThanksDelay, which is stopped before it is set again and when
 * CloseNoThanksButton withdraws the button.
 */
#include "game/bonus/gamble/gamble_screen_view.h"

#include "engine/motion/tweens.h"

namespace quorbit {

void GambleScreenView::Describe(Type<GambleScreenView>& type) {
  type.Base<View<>>()
      .Handler("OnExitClicked", &GambleScreenView::OnExitClicked)
      .Field("Panel", &GambleScreenView::Panel)
      .Field("_prizePopup", &GambleScreenView::_prizePopup)
      .Field("_prizeIcons", &GambleScreenView::_prizeIcons)
      .Field("_overlay", &GambleScreenView::_overlay)
      .Field("_rewardedIcon", &GambleScreenView::_rewardedIcon)
      .Field("_exitButton", &GambleScreenView::_exitButton)
      .Field("_noThanksButton", &GambleScreenView::_noThanksButton);
}

void GambleScreenView::OnStart() {
  SetShown(_rewardedIcon, true);
  SetShown(_overlay, true);
  if (Panel) {
    Panel->SetActive(true);
    Panel->scale = Vec2(kPanelStartScale);
    ScaleTo(*Panel, Vec2(1), kPanelOpenSeconds).SetEase(Ease::OutBack);
  }
  for (const Handle<Button>& button : {_exitButton, _noThanksButton}) {
    if (button) button->onTap.Subscribe(this, [this] { OnExitClicked(); });
  }
  // Hidden first, so that the button is not offered until the delay has run.
  SetNoThanksShown(false);
  OpenNoThanksButtonDelayed();
}

void GambleScreenView::OnDestroy() {
  for (const Handle<Button>& button : {_exitButton, _noThanksButton}) {
    if (button) button->onTap.UnsubscribeAll(this);
  }
  View::OnDestroy();
}

void GambleScreenView::OpenNoThanksButtonDelayed() {
  noThanksDelay.Stop();
  noThanksDelay = After(kNoThanksDelay, [this] {
    // Checked as the delay ends, since the button may have gone in the meantime.
    if (!_noThanksButton) return;
    SceneObject& button = _noThanksButton->Owner();
    button.SetActive(true);
    // Flattened before the tween starts, which then grows the height from 0 to 1.
    button.scale.y = 0;
    TweenProperty(
        button, [&button] { return button.scale.y; }, [&button](float y) { button.scale.y = y; },
        [](float) { return 1.0f; }, kNoThanksGrowSeconds)
        .SetEase(Ease::OutSine);
  });
}

void GambleScreenView::CloseNoThanksButton() {
  // Without the stop, a button withdrawn within the first 5 s would still grow in later.
  noThanksDelay.Stop();
  SetNoThanksShown(false);
}

void GambleScreenView::ResetView() {
  SetShown(_rewardedIcon, true);
  SetShown(_overlay, false);
  SetShown(Panel, false);
  SetNoThanksShown(false);
}

void GambleScreenView::OpenPrizePopup(int rewardAmount) {
  SetShown(_prizePopup, true);
  // A reward of 3 shows entry 2 and hides the others, including a picture left from an earlier
  // call.
  for (int i = 0; i < std::ssize(_prizeIcons); ++i) SetShown(_prizeIcons[i], rewardAmount == i + 1);
}

void GambleScreenView::OnExitClicked() { ExitClicked.Raise(); }

}  // namespace quorbit
