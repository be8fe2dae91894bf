/*
 * Shows the party's progress and gift claims in one popup and the gift a claim opened in a second.
 * Model values pushed into a view switch its buttons, texts and icons, while button taps come back
 * as named actions that the controller's handlers answer, mostly by calling the party manager. The
 * manager holds the party's state, and parts of the progress drawing ask it directly instead of
 * going through the model. A claim mounts the gift popup on top of the status popup; when the main
 * prize was claimed, closing the gift popup also asks the manager to close the status popup. Both
 * controllers close in two stages, first the closing animation, then the unmount.
 */
#include "game/features/party/tovans_party_popups.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/motion/animator.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "game/features/party/tovans_party_manager.h"
#include "game/features/party/tovans_party_rules.h"
#include "sdk/framework/popups/basalto.h"

namespace quorbit {
namespace {

// Gives nullptr both for an unset object and for one without a Button, so callers test the result
// before using it.
Button* ButtonOf(const Handle<SceneObject>& object) { return object ? object->Find<Button>() : nullptr; }

void SetShown(const Handle<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void EnableAnimation(const Handle<SceneObject>& gift) {
  if (Animator* animator = gift ? gift->Find<Animator>() : nullptr) animator->SetEnabled(true);
}

// Hours come first in the pattern's arguments: 5 and 7 read "5 h 7 m" with the English pattern.
std::string TimeText(int hours, int minutes) {
  return Format(The<Localization>().Translate("PartyRemainingTime", "{0} h {1} m"), hours, minutes);
}

Handle<TovansPartyManager> Manager() { return TovansPartyManager::Instance(); }

}  // namespace

void TovansPartyStatusView::Describe(Type<TovansPartyStatusView>& type) {
  type.Base<CurveScaleView<TovansPartyStatusModel>>()
      .Field("tovansPartyRemainingTime", &TovansPartyStatusView::tovansPartyRemainingTime)
      .Field("tovansPartyStatusText", &TovansPartyStatusView::tovansPartyStatusText)
      .Field("tovansPartyProcessBar", &TovansPartyStatusView::tovansPartyProcessBar)
      .Field("tovansPartyProcessBarStar", &TovansPartyStatusView::tovansPartyProcessBarStar)
      .Field("tovansPartySmallGift", &TovansPartyStatusView::tovansPartySmallGift)
      .Field("tovansPartyLargeGift", &TovansPartyStatusView::tovansPartyLargeGift)
      .Field("startButton", &TovansPartyStatusView::startButton)
      .Field("claimButton", &TovansPartyStatusView::claimButton)
      .Field("claimButtonSmall", &TovansPartyStatusView::claimButtonSmall)
      .Field("closeButton", &TovansPartyStatusView::closeButton);
}

// The full duration is whole hours, so minutes are fixed at 0: a duration of 48 shows as 48 hours
// and 0 minutes. It serves the start offer and the moment just after the start button is tapped.
void TovansPartyStatusView::ShowFullDuration() {
  const Handle<TovansPartyManager> manager = Manager();
  if (tovansPartyRemainingTime && manager) tovansPartyRemainingTime->SetText(TimeText(manager->tovansPartyDuration, 0));
}

void TovansPartyStatusView::HideButtons() {
  SetShown(startButton, false);
  SetShown(claimButton, false);
  SetShown(claimButtonSmall, false);
}

void TovansPartyStatusView::HideSmallGift() { SetShown(tovansPartySmallGift, false); }

// The order matters: the counts are in place before the range draws the progress, and the small gift's object and
// given flag, bound after it, are seen there as the popup was laid out.
void TovansPartyStatusView::Bind() {
  TovansPartyStatusModel& model = Model();
  // A started party shows the time left and leaves the buttons alone; a party not yet started
  // shows the start button and the full duration. Without a manager the time left falls back to 0
  // and 0.
  model.tovansPartyAlreadyStarted.Subscribe(this, [this](bool, bool started) {
    if (started) {
      const Handle<TovansPartyManager> manager = Manager();
      const std::array<int, 2> left = manager ? manager->CalculateRemainingTime() : std::array<int, 2>{};
      if (tovansPartyRemainingTime) tovansPartyRemainingTime->SetText(TimeText(left[0], left[1]));
      return;
    }
    SetShown(startButton, true);
    SetShown(claimButton, false);
    SetShown(claimButtonSmall, false);
    ShowFullDuration();
  });
  // Only true acts here, as in the small gift's ready handler: each then leaves one of the three
  // buttons showing, and a change back to false restores nothing.
  model.tovansPartyFinished.Subscribe(this, [this](bool, bool finished) {
    if (!finished) return;
    SetShown(startButton, false);
    SetShown(claimButtonSmall, false);
    SetShown(claimButton, true);
  });
  // The count is merely stored, so changing it alone redraws nothing. Whoever updates both values
  // has to set the count before the range, whose handler does the drawing.
  model.tovansPartyCompletedLevels.Subscribe(this,
                                             [this](bool, int completed) { tovansPartyCompletedLevels = completed; });
  model.tovansPartyRange.Subscribe(this, [this](bool, int range) { ShowProgress(range); });
  model.tovansPartySmallGiftActive.Subscribe(this,
                                             [this](bool, bool active) { SetShown(tovansPartySmallGift, active); });
  model.tovansPartySmallGiftReady.Subscribe(this, [this](bool, bool ready) {
    if (!ready) return;
    SetShown(startButton, false);
    SetShown(claimButton, false);
    SetShown(claimButtonSmall, true);
  });
  model.tovansPartySmallGiftGiven.Subscribe(this, [this](bool, bool given) {
    isTovansPartySmallGiftGiven = given;
    if (given) SetShown(tovansPartySmallGift, false);
  });
  // The lambda keeps a string_view and builds the string at the tap, so the text passed as action
  // must outlive the subscription.
  const auto wire = [this](const Handle<SceneObject>& object, std::string_view action) {
    if (Button* button = ButtonOf(object)) button->onTap.Subscribe(this, [this, action] { Act(std::string(action)); });
  };
  wire(closeButton, TovansPartyStatusController::CloseAction);
  wire(startButton, TovansPartyStatusController::StartAction);
  wire(claimButton, TovansPartyStatusController::ClaimAction);
  wire(claimButtonSmall, TovansPartyStatusController::ClaimSmallAction);
}

// The handlers capture this view, so every subscription made in Bind needs its counterpart here; a
// model value or button added there has to be added here too.
void TovansPartyStatusView::Unbind() {
  TovansPartyStatusModel& model = Model();
  model.tovansPartyAlreadyStarted.UnsubscribeAll(this);
  model.tovansPartyFinished.UnsubscribeAll(this);
  model.tovansPartyCompletedLevels.UnsubscribeAll(this);
  model.tovansPartyRange.UnsubscribeAll(this);
  model.tovansPartySmallGiftActive.UnsubscribeAll(this);
  model.tovansPartySmallGiftReady.UnsubscribeAll(this);
  model.tovansPartySmallGiftGiven.UnsubscribeAll(this);
  for (const Handle<SceneObject>* object : {&closeButton, &startButton, &claimButton, &claimButtonSmall}) {
    if (Button* button = ButtonOf(*object)) button->onTap.UnsubscribeAll(this);
  }
}

// Draws star, gift animations, status text and bar from the stored count and the given range.
// Whether the party is started or finished is asked of the manager, not the model; without a
// manager the popup reads as a start offer.
void TovansPartyStatusView::ShowProgress(int range) {
  tovansPartyLevelRange = range;
  const int completed = tovansPartyCompletedLevels;
  if (tovansPartyProcessBarStar && tovansPartyProcessBar) {
    // The star is hidden at both ends of the bar. The test for a zero range also keeps the
    // division below from running with 0.
    const bool shown = completed != 0 && completed != range && range != 0;
    tovansPartyProcessBarStar->SetActive(shown);
    if (shown) {
      const SceneObject& bar = tovansPartyProcessBar->Owner();
      const float width = bar.LocalRect().Size().x;
      const float reached = width * static_cast<float>(completed) / static_cast<float>(range);
      // The bar's position is taken as its middle, hence the half width subtracted. With width 400
      // and 3 of 10 levels, reached is 120 and the star sits 80 left of the middle.
      tovansPartyProcessBarStar->position = {reached - width / 2 + bar.position.x, bar.position.y};
      LogInfo("TovansParty: width: {0}, proc: {1}, dist: {2}", width, reached, reached - width / 2);
      LogInfo("TovansParty: x:{0}", bar.position.x);
      LogInfo("TovansParty: y:{0}", bar.position.y);
    }
  }
  const Handle<TovansPartyManager> manager = Manager();
  const bool started = manager && manager->IsTovansPartyStarted();
  const bool finished = manager && manager->IsTovansPartyFinished();
  // A gift object that has been hidden fails the IsActive test, so its animator is not switched
  // on.
  if (started && !finished && tovansPartySmallGift && tovansPartySmallGift->IsActive() &&
      completed >= TovansPartySmallGiftLevels(range) && !isTovansPartySmallGiftGiven) {
    if (tovansPartyProcessBar) tovansPartyProcessBar->SetFillAmount(1);
    EnableAnimation(tovansPartySmallGift);
  }
  Localization& texts = The<Localization>();
  std::string status;
  if (!started) {
    status = Format(texts.Translate("PartyOffer", "Complete {0} levels on time to get amazing rewards!"), range);
  } else if (!finished) {
    status = Format(texts.Translate("PartyProgress", "You have completed {0} of {1} levels so far"), completed, range);
  } else {
    status = texts.Translate("PartyOpenGift", "Congratulations! You can open your gift now!");
    EnableAnimation(tovansPartyLargeGift);
  }
  if (tovansPartyStatusText) tovansPartyStatusText->SetText(status);
  if (tovansPartyProcessBar) {
    // 3 of 10 levels fill 0.3 of the bar; a range of 0 gives an empty bar instead of a division by
    // zero.
    tovansPartyProcessBar->SetFillAmount(range != 0 ? static_cast<float>(completed) / static_cast<float>(range) : 0);
  }
}

void TovansPartyStatusController::Describe(Type<TovansPartyStatusController>& type) {
  type.Base<GamePopupController<TovansPartyStatusView, TovansPartyStatusModel>>();
}

void TovansPartyStatusController::AddHandlers() {
  // The manager is told of the dismissal whatever the popup was showing, a start offer or a
  // running party.
  HandleAction(std::string(CloseAction), [this] {
    if (const Handle<TovansPartyManager> manager = Manager()) manager->StartDismissed();
    Close();
  });
  HandleAction(std::string(StartAction), [this] {
    if (const Handle<TovansPartyManager> manager = Manager()) manager->StartParty();
    Close();
    // The view can still be used after Close, which only begins the closing; the unmount comes
    // after the wait for the animation.
    View().ShowFullDuration();
  });
  HandleAction(std::string(ClaimAction), [this] { Claim(false); });
  HandleAction(std::string(ClaimSmallAction), [this] { Claim(true); });
}

void TovansPartyStatusController::Open() {
  GamePopupController::Open();
  SetPopupGate(true);
}

// Ignored once closing has begun or when there is no manager to grant the gift.
void TovansPartyStatusController::Claim(bool isSmall) {
  const Handle<TovansPartyManager> manager = Manager();
  if (closing || !manager) return;
  // The type is decided once and used for both the display and the grant, so the player sees what
  // is given: if it is 4, the gift popup gets variant 4 and the manager is handed 4.
  const int type = manager->DecideGifts(isSmall);
  using OrteliaGames::BasaltoCore::Basalto;
  // Mounting may yield no popup; the gift is granted below all the same, just without being
  // displayed. The model is filled before Open so that the popup opens with its gift already
  // chosen.
  if (const Handle<TovansPartyResultPopUpController> gift =
          Basalto::Instance()->Mount<TovansPartyResultPopUpController>()) {
    gift->Model().isSmallGift.Set(isSmall);
    gift->Model().giftVariant.Set(type);
    gift->Open();
  }
  // With the buttons hidden, the same gift can't be claimed again by another tap while the status
  // popup stays open beneath the gift popup.
  View().HideButtons();
  if (isSmall) {
    View().HideSmallGift();
    manager->GiveSuccessGift(type, true);
  } else {
    manager->FinishParty(type);
  }
}

void TovansPartyStatusController::Close() {
  // The exchange marks the popup as closing and tells whether it already was, so a repeated tap
  // does not start a second closing task.
  if (std::exchange(closing, true)) return;
  StartTask(CloseAndRelease());
}

// The gate set in Open stays up until the closing animation has had its time. Unmounting comes
// last because it gives up this controller, so nothing after it may use the view or model.
Task TovansPartyStatusController::CloseAndRelease() {
  PopupBase::Close();
  co_await Seconds(View().Duration());
  SetPopupGate(false);
  OrteliaGames::BasaltoCore::Unmount(*this);
}

void TovansPartyResultPopUpView::Describe(Type<TovansPartyResultPopUpView>& type) {
  type.Base<CurveScaleView<TovansPartyResultPopUpModel>>()
      .Field("hintGift", &TovansPartyResultPopUpView::hintGift)
      .Field("bpGift", &TovansPartyResultPopUpView::bpGift)
      .Field("skipGift", &TovansPartyResultPopUpView::skipGift)
      .Field("cosmeticGift", &TovansPartyResultPopUpView::cosmeticGift)
      .Field("keyGift", &TovansPartyResultPopUpView::keyGift)
      .Field("resultScreen", &TovansPartyResultPopUpView::resultScreen);
}

void TovansPartyResultPopUpView::Bind() {
  TovansPartyResultPopUpModel& model = Model();
  model.isSmallGift.Subscribe(this, [this](bool, bool small) { isSmallGift = small; });
  model.giftVariant.Subscribe(this, [this](bool, int type) {
    constexpr int kGiftTypes = 9;
    // Types run from 0 to 8; one outside that range leaves the icons as they are.
    if (type < 0 || type >= kGiftTypes) return;
    const TovansPartyGift gift = TovansPartyGiftOf(type);
    // Icons are switched independently, so a gift made of several things shows several icons.
    SetShown(hintGift, gift.hints > 0);
    SetShown(bpGift, gift.brainPoints > 0);
    SetShown(skipGift, gift.skips > 0);
    SetShown(cosmeticGift, gift.cosmetic);
    SetShown(keyGift, gift.keys > 0);
  });
  if (Button* button = ButtonOf(resultScreen)) {
    button->onTap.Subscribe(this, [this] { Act(std::string(TovansPartyResultPopUpController::CloseAction)); });
  }
}

void TovansPartyResultPopUpView::Unbind() {
  Model().isSmallGift.UnsubscribeAll(this);
  Model().giftVariant.UnsubscribeAll(this);
  if (Button* button = ButtonOf(resultScreen)) button->onTap.UnsubscribeAll(this);
}

void TovansPartyResultPopUpController::Describe(Type<TovansPartyResultPopUpController>& type) {
  type.Base<GamePopupController<TovansPartyResultPopUpView, TovansPartyResultPopUpModel>>();
}

void TovansPartyResultPopUpController::AddHandlers() {
  HandleAction(std::string(CloseAction), [this] { Close(); });
}

void TovansPartyResultPopUpController::Close() {
  if (std::exchange(closing, true)) return;
  StartTask(ShrinkAndUnmount());
}

Task TovansPartyResultPopUpController::ShrinkAndUnmount() {
  // Read before the unmount, because the model belongs to the popup being released. After that
  // point the task relies on this local value and the manager alone.
  const bool afterPrize = !Model().isSmallGift.Value();
  PopupBase::Close();
  co_await Seconds(View().Duration());
  OrteliaGames::BasaltoCore::Unmount(*this);
  // After a small gift the status popup stays open, since the party goes on; after the prize it is
  // closed as well.
  if (afterPrize) {
    if (const Handle<TovansPartyManager> manager = Manager()) manager->CloseStatusPopUp();
  }
}

}  // namespace quorbit
