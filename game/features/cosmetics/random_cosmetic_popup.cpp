/*
 * Runs a popup where the player picks a layer, pays with brain points or a video, and wins an item
 * that a roulette lands on. The view turns taps into named actions, and the controller moves
 * through the stages Choosing, Paying, Spinning and Winning, checking the stage so that a second
 * tap or a late callback does nothing. Candidates supplies the grid, the roulette and the prize
 * alike, so a slot number means the same item in all three as long as the model's lists stay
 * unchanged during a spin.
 */
#include "game/features/cosmetics/random_cosmetic_popup.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "game/ads/ad_manager.h"
#include "game/analytics/game_events.h"
#include "game/features/cosmetics/cosmetic_gift_popup.h"
#include "game/features/cosmetics/cosmetic_grant.h"
#include "game/features/cosmetics/cosmetic_panel_controls.h"
#include "game/startup/app_constants.h"
#include "game/startup/audio/audio_manager.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/inventory/duskel_item_ids.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;

constexpr std::string_view kRewardedClick = "ev_random_cosmetic_rewarded_click";
constexpr std::string_view kRewardedComplete = "ev_random_cosmetic_rewarded_complete";
constexpr std::string_view kRewardedFailed = "ev_random_cosmetic_rewarded_failed";
constexpr int kChosenTabSibling = 2;
constexpr Color kChosenTabTint{1, 1, 1, 1};
constexpr Color kOtherTabTint{1, 1, 1, 0.5f};

void SendWithSnapShot(std::string_view event) { SendToFirebase(event, GameManager::Instance()->GetProfileSnapShot()); }

// Null both for an unset object and for one without a button, which lets the callers skip parts
// that a layout leaves out.
Button* ButtonOf(const Handle<SceneObject>& object) { return object ? object->Find<Button>() : nullptr; }

void SetActive(const Handle<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetInteractable(const Handle<SceneObject>& object, bool interactable) {
  if (Button* button = ButtonOf(object)) button->SetInteractable(interactable);
}

void PlayStepSound() { AudioManager::Instance()->PlaySFX(std::string(AppConstants::SfxClick)); }

const std::vector<const CosmeticItem*>& ListOf(const RandomCosmeticPopUpModel& model, int layer) {
  switch (layer) {
    case RandomCosmeticPopUpController::kMouth: return model.mouthItemList;
    case RandomCosmeticPopUpController::kEyes: return model.eyeItemList;
    // Hair answers for any other number, as it does in TabButton and Tab, so the three agree on a
    // layer.
    default: return model.hairItemList;
  }
}

}  // namespace

void RandomCosmeticItem::Describe(Type<RandomCosmeticItem>& type) {
  type.Field("cosmeticImage", &RandomCosmeticItem::cosmeticImage)
      .Field("selectedImage", &RandomCosmeticItem::selectedImage)
      .Field("bgImage", &RandomCosmeticItem::bgImage);
}

void RandomCosmeticItem::Initialize(const CosmeticItem* value) {
  item = value;
  // The button picture is preferred and the item's own picture stands in for it. A null item
  // leaves the old picture, which does not show because SelectTab hides slots without an item.
  if (cosmeticImage && item) cosmeticImage->art = item->buttonImage ? item->buttonImage : item->itemImage;
}

void RandomCosmeticItem::Select(bool selected) {
  if (bgImage) bgImage->tint = selected ? kSelectedTint : Color{1, 1, 1, 1};
  SetActive(selectedImage, selected);
}

void RandomCosmeticPopUpView::Describe(Type<RandomCosmeticPopUpView>& type) {
  using V = RandomCosmeticPopUpView;
  type.Base<CurveScaleView<RandomCosmeticPopUpModel>>()
      .Field("playButton", &V::playButton)
      .Field("closeButton", &V::closeButton)
      .Field("hairButton", &V::hairButton)
      .Field("mouthButton", &V::mouthButton)
      .Field("eyesButton", &V::eyesButton)
      .Field("rvText", &V::rvText)
      .Field("bpText", &V::bpText)
      .Field("rvIcon", &V::rvIcon)
      .Field("bpIcon", &V::bpIcon)
      .Field("ticketSprite", &V::ticketSprite)
      .Field("watchIcon", &V::watchIcon)
      .Field("hairTab", &V::hairTab)
      .Field("mouthTab", &V::mouthTab)
      .Field("eyesTab", &V::eyesTab)
      .Field("ItemList", &V::ItemList)
      .Field("bgButton", &V::bgButton);
}

void RandomCosmeticPopUpView::Bind() {
  Model().paymentType.Subscribe(this, &RandomCosmeticPopUpView::ShowPayment);
  const auto wire = [this](const Handle<SceneObject>& object, std::string_view action) {
    // The subscription keeps action as a view and makes the string at each tap, so the text passed
    // to wire must outlive the button's subscription, as a constant does.
    if (Button* button = ButtonOf(object)) button->onTap.Subscribe(this, [this, action] { Act(std::string(action)); });
  };
  wire(playButton, RandomCosmeticPopUpController::PlayAction);
  wire(hairButton, RandomCosmeticPopUpController::HairAction);
  wire(mouthButton, RandomCosmeticPopUpController::MouthAction);
  wire(eyesButton, RandomCosmeticPopUpController::EyesAction);
  wire(closeButton, RandomCosmeticPopUpController::CloseAction);
}

void RandomCosmeticPopUpView::Unbind() {
  Model().paymentType.UnsubscribeAll(this);
  // These are the same five buttons that Bind wires; a button added there has to be added here
  // too.
  for (const Handle<SceneObject>* object : {&playButton, &hairButton, &mouthButton, &eyesButton, &closeButton}) {
    if (Button* button = ButtonOf(*object)) button->onTap.UnsubscribeAll(this);
  }
}

// The tabs and the grid are the controller's to fill, on the layer that it opens on.
void RandomCosmeticPopUpView::ShowPayment(bool, int paymentType) {
  // This is the test that Play uses to choose the payment, so a payment type of 0 with too few
  // brain points shows the video icon and text.
  const bool brainPoints = RandomCosmeticPopUpController::PaysWithBrainPoints(paymentType);
  SetActive(rvIcon, !brainPoints);
  SetActive(rvText, !brainPoints);
  SetActive(bpIcon, brainPoints);
  SetActive(bpText, brainPoints);
}

void RandomCosmeticPopUpController::Describe(Type<RandomCosmeticPopUpController>& type) {
  type.Base<OrteliaGames::BasaltoCore::Controller<RandomCosmeticPopUpView>>();
}

// Any other payment type than the brain points' asks for a video, as on the button.
bool RandomCosmeticPopUpController::PaysWithBrainPoints(int paymentType) {
  // Owning exactly the price is enough; with one point less the popup asks for a video even when
  // the type is 0.
  return paymentType == 0 && Duskel::GetOwnedQuantity(DuskelItemIds::Brainpoint) >= kBrainPointPrice;
}

// The names must be the ones that the view wires in Bind, since a tap arrives here only as its
// name.
void RandomCosmeticPopUpController::AddHandlers() {
  HandleAction(std::string(CloseAction), [this] { Close(); });
  HandleAction(std::string(PlayAction), [this] { Play(); });
  HandleAction(std::string(HairAction), [this] {
    LogInfo("RANDOMTEST: HAIR PRESSED");
    SelectTab(kHair);
  });
  HandleAction(std::string(MouthAction), [this] {
    LogInfo("RANDOMTEST: MOUTH PRESSED");
    SelectTab(kMouth);
  });
  HandleAction(std::string(EyesAction), [this] {
    LogInfo("RANDOMTEST: EYES PRESSED");
    SelectTab(kEyes);
  });
}

void RandomCosmeticPopUpController::Open() {
  GamePopupController::Open();
  ShowTicketIconIfHeld();
  ListenToInventory(true);
  // Play is judged here by the tab selected before; SelectTab below judges it again for the tab
  // that opens.
  SetChoosingInteractable(true);
  // The first tab with something to win; with none at all, play stays off.
  selectedList = kHair;
  // The order of the layers is the order of preference: with no hair, no mouths and four eyes to
  // win, the popup opens on the eyes.
  for (const int layer : {kHair, kMouth, kEyes}) {
    if (!Candidates(layer).empty()) {
      selectedList = layer;
      break;
    }
  }
  SelectTab(selectedList);
}

void RandomCosmeticPopUpController::Close() {
  // The exchange comes last, so a close refused during a spin or a win leaves closing false and a
  // later one can still succeed. Once closing is true, further calls return here.
  if (stage == Stage::Spinning || stage == Stage::Winning || std::exchange(closing, true)) return;
  ListenToInventory(false);
  SetPopupGate(false);
  CloseAndUnmountAfterClosing();
}

void RandomCosmeticPopUpController::ListenToInventory(bool listen) {
  for (Duskel::InventoryEventDelegate* event : {&Duskel::ItemAdded(), &Duskel::ItemRemoved()}) {
    if (listen) {
      // The check keeps a repeated call from subscribing twice, which would run the handler twice
      // for one change.
      if (!event->IsSubscribed(this, &RandomCosmeticPopUpController::OnInventoryChanged)) {
        event->Subscribe(this, &RandomCosmeticPopUpController::OnInventoryChanged);
      }
    } else {
      event->Unsubscribe(this, &RandomCosmeticPopUpController::OnInventoryChanged);
    }
  }
}

// Which item changed does not matter, because the inventory is asked again for a ticket.
void RandomCosmeticPopUpController::OnInventoryChanged(const std::string&, int) { ShowTicketIconIfHeld(); }

void RandomCosmeticPopUpController::ShowTicketIconIfHeld() {
  RandomCosmeticPopUpView& view = View();
  if (Duskel::HasItem(DuskelItemIds::Ticket) && view.watchIcon && view.ticketSprite) {
    view.watchIcon->art = view.ticketSprite;
  }
}

std::vector<const CosmeticItem*> RandomCosmeticPopUpController::Candidates(int layer) {
  // A copy, so that the trimming below leaves the model's list whole.
  std::vector<const CosmeticItem*> items = ListOf(Model(), layer);
  // Nulls go before the cut to the slots. With three slots, A, null, B, C gives A, B, C; cutting
  // first would lose C. Items past the last slot are neither shown nor won.
  std::erase(items, nullptr);
  const std::size_t slots = View().ItemList.size();
  if (items.size() > slots) items.resize(slots);
  return items;
}

Handle<SceneObject> RandomCosmeticPopUpController::TabButton(int layer) const {
  RandomCosmeticPopUpView& view = View();
  return layer == kMouth ? view.mouthButton : layer == kEyes ? view.eyesButton : view.hairButton;
}

Handle<Graphic> RandomCosmeticPopUpController::Tab(int layer) const {
  RandomCosmeticPopUpView& view = View();
  return layer == kMouth ? view.mouthTab : layer == kEyes ? view.eyesTab : view.hairTab;
}

void RandomCosmeticPopUpController::SelectTab(int layer) {
  // Changing the tab after payment has begun would change the candidates under the roulette, so
  // only the Choosing stage allows it.
  if (closing || stage != Stage::Choosing) return;
  PlayStepSound();
  selectedList = layer;
  // The chosen tab's holder is drawn over the two others.
  if (const Handle<SceneObject> button = TabButton(layer); button && button->Parent() && button->Parent()->Parent()) {
    button->Parent()->Parent()->SetSiblingIndex(kChosenTabSibling);
  }
  for (const int each : {kHair, kMouth, kEyes}) {
    if (const Handle<Graphic> tab = Tab(each)) tab->tint = each == layer ? kChosenTabTint : kOtherTabTint;
  }
  const std::vector<const CosmeticItem*> items = Candidates(layer);
  const std::vector<Handle<RandomCosmeticItem>>& slots = View().ItemList;
  for (std::size_t k = 0; k < slots.size(); ++k) {
    if (!slots[k]) continue;
    // With four items and six slots, slots 0 to 3 show and slots 4 and 5 are hidden. A slot that
    // is not set is skipped but keeps its number, so the items after it do not move up.
    slots[k]->Owner().SetActive(k < items.size());
    slots[k]->Select(false);
    if (k < items.size()) slots[k]->Initialize(items[k]);
  }
  // The roulette takes this as the slot it is leaving, so with two or more items its first step
  // after a tab choice never lands on slot 0.
  latestSelectedItem = 0;
  SetInteractable(View().playButton, !items.empty());
}

void RandomCosmeticPopUpController::SetChoosingInteractable(bool interactable) {
  RandomCosmeticPopUpView& view = View();
  for (const int layer : {kHair, kMouth, kEyes}) {
    // A tab without candidates stays off even when choosing is allowed.
    SetInteractable(TabButton(layer), interactable && !Candidates(layer).empty());
  }
  SetInteractable(view.closeButton, interactable);
  SetInteractable(view.playButton, interactable && !Candidates(selectedList).empty());
  SetInteractable(view.bgButton, interactable);
}

// A layer with nothing to win is never paid for.
void RandomCosmeticPopUpController::Play() {
  LogInfo("RANDOMTEST: Play PRESSED");
  if (closing || stage != Stage::Choosing || Candidates(selectedList).empty()) return;
  PlayStepSound();
  // The stage has to change before any payment starts: a second tap is then ignored, and
  // StartRoulette and OnPaymentFailed act only in Paying.
  stage = Stage::Paying;
  SetChoosingInteractable(false);
  if (PaysWithBrainPoints(Model().paymentType)) {
    Duskel::RemoveItem(DuskelItemIds::Brainpoint, kBrainPointPrice);
    StartRoulette();
    return;
  }
  // The popup can be gone by the time the video ends. The callbacks then still send their events,
  // and the check of self skips the rest.
  const Handle<RandomCosmeticPopUpController> self = this;
  AdManager::Instance()->ShowRewardedVideo(
      std::string(kRewardedFrom),
      [self] {
        // The click is reported along with the outcome, so a finished video sends click and
        // complete, and a failed one sends click and failed.
        SendWithSnapShot(kRewardedClick);
        SendWithSnapShot(kRewardedComplete);
        if (self) self->StartRoulette();
      },
      [self] {
        SendWithSnapShot(kRewardedClick);
        SendWithSnapShot(kRewardedFailed);
        if (self) self->OnPaymentFailed();
      });
}

void RandomCosmeticPopUpController::OnPaymentFailed() {
  // A failure that arrives once the roulette is running must not hand the buttons back in the
  // middle of a spin.
  if (stage != Stage::Paying) return;
  stage = Stage::Choosing;
  SetChoosingInteractable(true);
}

void RandomCosmeticPopUpController::StartRoulette() {
  // The first success moves the stage on, so a repeated callback ends here and one payment gives
  // one spin.
  if (stage != Stage::Paying) return;
  stage = Stage::Spinning;
  SetChoosingInteractable(false);
  LogInfo("RANDOMTEST: Play Animation");
  // The count is fixed for the whole spin and sets both the range of the draw and the number of
  // steps.
  listSize = static_cast<int>(Candidates(selectedList).size());
  StartTask(Roulette());
}

Task RandomCosmeticPopUpController::Roulette() {
  // The list is held by reference across the waits, which relies on Close refusing while the stage
  // is Spinning.
  const std::vector<Handle<RandomCosmeticItem>>& slots = View().ItemList;
  const int n = listSize;
  const auto light = [&](int slot, bool on) {
    // Both ends are checked because the slot can be -1 when there are no candidates, and a handle
    // in the list may be unset.
    if (slot >= 0 && slot < std::ssize(slots) && slots[slot]) slots[slot]->Select(on);
  };
  co_await Seconds(animWaitTime);
  while (true) {
    ++repeatCounter;
    LogInfo("RANDOMTEST: Next Random Repeat:{0}", repeatCounter);
    LogInfo("RANDOMTEST: Next Random Listsize:{0}", listSize);
    if (n >= 2) {
      // The draw is repeated until it leaves the current slot, so each step visibly moves. That
      // needs at least two candidates; with one it would never end, hence the other branch.
      int next = latestSelectedItem;
      while (next == latestSelectedItem) next = The<Random>().Range(0, n);
      PlayStepSound();
      light(latestSelectedItem, false);
      latestSelectedItem = next;
      light(latestSelectedItem, true);
    } else {
      light(latestSelectedItem, false);
      // A single candidate is slot 0, lit at once without a spin.
      latestSelectedItem = n - 1;
      light(latestSelectedItem, true);
    }
    LogInfo("RANDOMTEST: Next Random LatestItem:{0}", latestSelectedItem);
    // Two steps for each candidate: with four of them and a counter starting at 0, the eighth step
    // is the last, after seven pauses of repeatRate.
    if (n < 2 || repeatCounter >= 2 * listSize) break;
    co_await Seconds(repeatRate);
  }
  // The prize is the slot that the last step lit; there is no separate draw for it.
  StartTask(Win(latestSelectedItem));
}

Task RandomCosmeticPopUpController::Win(int slot) {
  // Winning keeps Close and SelectTab refused during the pause, so the prize cannot be lost to an
  // early close.
  stage = Stage::Winning;
  AudioManager::Instance()->PlaySFX(std::string(AppConstants::SfxSuccess));
  LogInfo("RANDOMTEST: Open routine called {0}", slot);
  co_await Seconds(kWinPause);
  LogInfo("RANDOMTEST: Open routine waited 3 seconds {0}", slot);
  const std::vector<const CosmeticItem*> items = Candidates(selectedList);
  // The candidates were read again after the pause, so the slot is checked against the new list;
  // when it does not fit, nothing is given and the popup still closes.
  if (slot >= 0 && slot < std::ssize(items)) {
    const std::string id = items[slot]->ItemId();
    // The item enters the inventory before the event is raised and the gift is shown, so a
    // listener that looks there comes after the grant.
    Duskel::AddItem(id, 1);
    OnRewardGiven().Raise(id);
    ShowGivenCosmetic(id);
  }
  // Close returns without effect while the stage is Winning, so the stage has to be reset first.
  stage = Stage::Choosing;
  Close();
}

}  // namespace quorbit
