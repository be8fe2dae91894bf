/*
 * Drives the gift-box screen as a chain of timed tasks and callbacks. OnStart fills the boxes from
 * the manager's entries and starts Reveal; when the shuffle completes, AfterShuffle makes the
 * boxes tappable. A tap becomes a request to the manager, whose answer reaches
 * RewardSuccessCallback: it locks the boxes, opens one through OpenGift and, the first time,
 * starts SecondChance to offer another. These steps share rewardPending, openedCount, openedBoxes
 * and isSecondChance, so the order in which they change those fields decides which taps count and
 * how a box is reported.
 */
#include "game/features/giftbox/gift_box_view_controller.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "game/features/giftbox/gift_box_manager.h"
#include "game/screens/vibration/vibration.h"
#include "game/startup/audio/audio_manager.h"
#include "game/startup/init.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/inventory/duskel_item_ids.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;
using RotateState = BackShineRotationControl::RotateState;

// Values of GiftBoxPanelType. With 1 the boxes are not hidden at the start and no shuffle follows;
// with 3 they are revealed together. Other values reveal them one by one and then shuffle.
constexpr int kStillBoxes = 1;
constexpr int kBoxesAtOnce = 3;

constexpr double kOpenSoundDelay = 0.26;
constexpr double kRevealStart = 0.4;
constexpr double kBetweenBoxes = 1;
constexpr double kBeforeShuffle = 2.2;
constexpr double kBoxesTappable = 0.5;
constexpr double kRewardDelay = 0.2;  // Real seconds: the video may have left the game's time slowed.
constexpr double kSecondChanceDelay = 2;
constexpr double kSecondChanceStep = 0.5;

constexpr std::string_view kShakeSound = "gift_box_shake";
constexpr std::string_view kWinSound = "gift_box_win";
constexpr std::string_view kFirstOpenSound = "gift_box_open_1";
constexpr std::string_view kSecondOpenSound = "gift_box_open_2";

// Without a configuration this gives 0, which matches neither constant above, so the boxes come
// one by one and shuffle.
int PanelType() {
  const Handle<GiftBoxConfig>& config = GiftBoxManager::Instance().Config;
  return config ? config->GiftBoxPanelType : 0;
}

void SetActive(const Handle<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

bool IsShowing(const Handle<SceneObject>& object) { return object && object->IsActive(); }

void PlayTransitions(const Handle<SceneObject>& set) {
  if (set) Transition::PlayAll(*set);
}

// The box's own move away, on the look whose boxes stand still.
void MoveAway(BoxView& box) {
  if (box.animator) box.animator->Destroy();
  if (Transition* move = box.Owner().Find<Transition>()) move->Play();
}

}  // namespace

// --- A box ---

void BoxView::Describe(Type<BoxView>& type) {
  type.Field("text", &BoxView::text)
      .Field("image", &BoxView::image)
      .Field("button", &BoxView::button)
      .Field("animator", &BoxView::animator);
}

void BoxView::SetView(const GiftBoxReward& reward) {
  if (image) {
    // A reward without a thumbnail hides the image and also clears its art, so a box that showed
    // another reward before keeps nothing of it.
    const std::optional<PictureRef> thumbnail = reward.Thumbnail(GiftBoxManager::Instance().Config.Get());
    image->art = thumbnail.value_or(PictureRef{});
    image->Owner().SetActive(thumbnail.has_value());
  }
  // An amount of 25 reads "+ 25". Other kinds of reward get an empty label, which is still written
  // because OpenGift calls this again on a box that may already carry an amount.
  const std::string label =
      reward.rewardType == GiftBoxRewardType::Value ? Format("+ {0}", reward.valueReward.value) : std::string();
  for (const Handle<Text>& line : text) {
    if (line) line->text = label;
  }
}

void BoxView::OpenBox(bool isSecondChange) {
  if (animator) animator->SetTrigger("open");
  // The callback captures the flag alone, by value: it runs after this call has returned and uses
  // nothing of the box.
  After(kOpenSoundDelay, [isSecondChange] {
    AudioManager::Instance()->PlaySFX(std::string(isSecondChange ? kSecondOpenSound : kFirstOpenSound));
    Vibration::Vibrate(VibrationTypes::ImpactMedium);
  });
  // Changes the order among the scene's siblings only. The controller's list of boxes keeps its
  // order, so the indices held by the tap listeners still fit.
  Owner().SetAsLastSibling();
}

void BoxView::AddClickListener(std::function<void()> action) {
  // The box itself is the subscription's key, the same one RemoveClickListeners passes.
  if (button) button->onTap.Subscribe(this, [action] { action(); });
}

void BoxView::RemoveClickListeners() {
  if (button) button->onTap.UnsubscribeAll(this);
}

void BoxView::SetBoxButtonButtonsInteractable(bool interactable) {
  if (button) button->interactable = interactable;
}

// --- The screen ---

void GiftBoxViewController::Describe(Type<GiftBoxViewController>& type) {
  type.Field("boxes", &GiftBoxViewController::boxes)
      .Field("spinAnimationController", &GiftBoxViewController::spinAnimationController)
      .Field("shineAnimations", &GiftBoxViewController::shineAnimations)
      .Field("watchAdText", &GiftBoxViewController::watchAdText)
      .Field("cancelButton", &GiftBoxViewController::cancelButton)
      .Field("nextButton", &GiftBoxViewController::nextButton)
      .Field("brainpointText", &GiftBoxViewController::brainpointText)
      .Field("LightOffB", &GiftBoxViewController::LightOffB)
      .Field("LightOnB", &GiftBoxViewController::LightOnB)
      .Handler("GiftButtonTap", &GiftBoxViewController::GiftButtonTap)
      .Handler("VuzedPointSet", &GiftBoxViewController::VuzedPointSet);
}

void GiftBoxViewController::OnStart() {
  const int panelType = PanelType();
  // Boxes hidden here are shown again by Reveal; the still look leaves them as the scene has them.
  if (panelType != kStillBoxes) {
    for (const Handle<BoxView>& box : boxes) {
      if (box) box->SetActive(false);
    }
  }
  // This callback and the listeners below hold a bare pointer to the screen, so whatever is hooked
  // up here must be undone in OnDestroy.
  if (spinAnimationController)
    spinAnimationController->onSpinAnimationCompleted = [this] { OnSpinAnimationCompleted(); };
  VuzedPointSet();
  // Each listener captures its own k. An empty slot is skipped but still counts, so a box's index
  // is its place in the list.
  for (int k = 0; k < std::ssize(boxes); ++k) {
    if (boxes[k]) boxes[k]->AddClickListener([this, k] { GiftButtonTap(k); });
  }
  for (const Handle<SceneObject>& button : {nextButton, cancelButton}) {
    if (Button* tap = button ? button->Find<Button>() : nullptr)
      tap->onTap.Subscribe(this, [this] { OnNextLevelTap(); });
  }
  SetActive(nextButton, false);
  SetActive(cancelButton, false);
  SetActive(watchAdText, false);
  SetBoxesInteractable(false);
  entries = GiftBoxManager::Instance().GetGiftBoxEntries();
  // The shorter list sets the end. With four entries and three boxes the fourth reward is not
  // shown, yet it stays in entries, from which OpenGift draws.
  for (int k = 0; k < std::ssize(entries.entries) && k < std::ssize(boxes); ++k) {
    if (boxes[k]) boxes[k]->SetView(entries.entries[k].reward);
  }
  StartTask(Reveal());
  GiftBoxManager::GiftBoxAwaken(this, [this] { OnRewardedShownCallBack(); });
}

void GiftBoxViewController::OnDestroy() {
  for (const Handle<BoxView>& box : boxes) {
    if (box) box->RemoveClickListeners();
  }
  for (const Handle<SceneObject>& button : {nextButton, cancelButton}) {
    if (Button* tap = button ? button->Find<Button>() : nullptr) tap->onTap.UnsubscribeAll(this);
  }
  if (spinAnimationController) spinAnimationController->onSpinAnimationCompleted = nullptr;
  GiftBoxManager::GiftBoxDestroyed(this);
}

// Reads the owned quantity afresh on each call, so it has to be called again after a change for
// the label to follow.
void GiftBoxViewController::VuzedPointSet() {
  if (brainpointText) brainpointText->text = std::to_string(Duskel::GetOwnedQuantity(DuskelItemIds::Brainpoint));
}

Task GiftBoxViewController::Reveal() {
  const int panelType = PanelType();
  co_await Seconds(kRevealStart);
  for (const Handle<BoxView>& box : boxes) {
    if (box) box->SetActive(true);
    // The wait follows the last box too. Three boxes one by one reach the shuffle after 0.4 + 3 ×
    // 1 + 2.2 = 5.6 seconds; shown together, after about 2.6.
    co_await Seconds(panelType == kBoxesAtOnce ? 0 : kBetweenBoxes);
  }
  co_await Seconds(kBeforeShuffle);
  if (panelType == kStillBoxes || !spinAnimationController) co_return;
  spinAnimationController->SetState(static_cast<int>(GiftBoxRotateAnimationController::PosState::First));
  AudioManager::Instance()->PlaySFX(std::string(kShakeSound));
}

void GiftBoxViewController::OnSpinAnimationCompleted() { StartTask(AfterShuffle()); }

Task GiftBoxViewController::AfterShuffle() {
  PlayTransitions(LightOnB);
  SetShines(RotateState::RotatingSlow);
  AudioManager::Instance()->PlaySFX(std::string(kWinSound));
  co_await Seconds(kBoxesTappable);
  SetActive(watchAdText, true);
  SetBoxesInteractable(true);
  const AppConfig* config = Init::Instance()->Config.Get();
  co_await Seconds(config ? config->ButtonDelaySeconds() : 0);
  // A quick player may have opened the second box during this wait. OpenGift has then shown
  // nextButton, and the cancel button must not return beside it.
  if (!IsShowing(nextButton)) SetActive(cancelButton, true);
}

// The tap itself locks nothing: rewardPending is set only when the reward arrives, so a request
// that brings none leaves the boxes open to another tap.
void GiftBoxViewController::GiftButtonTap(int buttonIndex) {
  // A box is opened once, two at most, and none while a reward is on its way.
  if (rewardPending || openedCount >= kMostBoxesOpened || std::ranges::count(openedBoxes, buttonIndex) > 0) return;
  if (buttonIndex < 0 || buttonIndex >= std::ssize(boxes)) return;
  SetShines(RotateState::Idle);
  // The answer may come after the screen is gone, so the callback holds a handle and tests it
  // instead of using a bare pointer.
  const Handle<GiftBoxViewController> self = this;
  GiftBoxManager::Instance().WatchRewardedAdsWithBoxIndex(
      [self](int box) {
        if (self) self->RewardSuccessCallback(box);
      },
      buttonIndex, isSecondChance);
  GiftBoxManager::SendRewardedClickEvents(isSecondChance);
}

void GiftBoxViewController::RewardSuccessCallback(int boxIndex) {
  // Tested again because several taps can have requests under way: an answer that arrives while an
  // earlier reward is being handed out is ignored.
  if (rewardPending || openedCount >= kMostBoxesOpened) return;
  // Locked at once: a ticket pays before the next frame, and another tap would spend another.
  rewardPending = true;
  ++openedCount;
  openedBoxes.push_back(boxIndex);
  SetActive(cancelButton, false);
  SetActive(watchAdText, false);
  SetBoxesInteractable(false);
  const Handle<GiftBoxViewController> self = this;
  AfterRealSeconds(kRewardDelay, [self, boxIndex] {
    if (!self) return;
    // The list of shines may be shorter than the list of boxes, or have empty slots.
    if (boxIndex < std::ssize(self->shineAnimations) && self->shineAnimations[boxIndex]) {
      self->shineAnimations[boxIndex]->SetState(RotateState::RotatingFast);
    }
    self->OpenGift(boxIndex);
    // OpenGift and this event both read isSecondChance for the box just opened. SecondChance
    // changes the flag only after its own two-second wait, so the first box still counts as the
    // first here.
    GiftBoxManager::SendRewardedCompleteEvents(self->isSecondChance);
    if (!self->isSecondChance) {
      self->StartTask(self->SecondChance(boxIndex));
      return;
    }
    // The bonus levels' button arrangement that moves the box away is not part of this screen yet.
    PlayTransitions(self->LightOffB);
  });
}

// Draws the gift at the moment of opening; what the box showed until now does not bind the draw.
// The index must be within boxes, which GiftButtonTap checks before it sends the request.
void GiftBoxViewController::OpenGift(int boxIndex) {
  const auto [index, start, end, gift] = GiftBoxManager::GetRandomReward(entries);
  BoxView* box = boxes[boxIndex].Get();
  // The drawn reward replaces the box's picture and label before the lid opens on them.
  if (gift && box) box->SetView(*gift);
  if (box) box->OpenBox(isSecondChance);
  if (gift) {
    std::vector<GiftBoxReward> remaining;
    for (const GiftBoxEntry& entry : entries.entries) remaining.push_back(entry.reward);
    // Removes one match only, so equal rewards stay separate chances: drawing 25 from 25, 25 and
    // 50 leaves 25 and 50. The scale is then built anew from what remains.
    if (const auto found = std::ranges::find(remaining, *gift); found != remaining.end()) remaining.erase(found);
    entries = GiftBoxManager::GetEntriesFromRewards(remaining);
  }
  // The second box is the last, so the offer and the cancel button give way to the button that
  // goes on.
  if (isSecondChance) {
    SetActive(watchAdText, false);
    SetActive(nextButton, true);
    SetActive(cancelButton, false);
  }
  if (gift) GiftBoxManager::Instance().SaveGiftsToProfile(*gift);
  VuzedPointSet();
}

// Offers the second box two seconds after the first opens. A still box moves away half a second
// later, and the cancel button comes half a second after that, three seconds in all.
Task GiftBoxViewController::SecondChance(int openedBox) {
  co_await Seconds(kSecondChanceDelay);
  // The offer and its flag come together, so that no tap falls between them.
  isSecondChance = true;
  // Only this line clears rewardPending. No second chance follows the second box, so the boxes
  // stay locked from then on.
  rewardPending = false;
  SetBoxesInteractable(true, openedBox);
  if (watchAdText) {
    SetActive(watchAdText, true);
    // Switched off before the prompt is written, so that it does not put its own text back over
    // it.
    if (LocalizedText* localized = watchAdText->FindInChildren<LocalizedText>()) localized->SetEnabled(false);
    if (Text* prompt = watchAdText->FindInChildren<Text>()) {
      prompt->text = The<Localization>().Translate(kChooseAnotherKey, kChooseAnotherFallback);
    }
  }
  co_await Seconds(kSecondChanceStep);
  if (PanelType() == kStillBoxes && boxes[openedBox]) MoveAway(*boxes[openedBox]);
  co_await Seconds(kSecondChanceStep);
  if (!IsShowing(nextButton)) SetActive(cancelButton, true);
}

void GiftBoxViewController::OnNextLevelTap() {
  // The exchange sets the flag and returns its old value, so a double tap, or a tap on each of the
  // two buttons, calls NextLevel once.
  if (std::exchange(left, true)) return;
  GiftBoxManager::Instance().NextLevel(Owner());
}

void GiftBoxViewController::OnRewardedShownCallBack() { GiftBoxManager::SendRewardedShowEvent(isSecondChance); }

// Switching on is not for every box: opened ones stay off. With boxes 0 to 2 and box 1 opened,
// true enables 0 and 2. The default of -1 matches no index and so excepts nothing.
void GiftBoxViewController::SetBoxesInteractable(bool interactable, int except) {
  for (int k = 0; k < std::ssize(boxes); ++k) {
    const bool opened = std::ranges::count(openedBoxes, k) > 0;
    if (boxes[k]) boxes[k]->SetBoxButtonButtonsInteractable(interactable && k != except && !opened);
  }
}

void GiftBoxViewController::SetShines(RotateState state) {
  for (const Handle<BackShineRotationControl>& shine : shineAnimations) {
    if (shine) shine->SetState(state);
  }
}

}  // namespace quorbit
