/*
 * Runs one wheel screen from the countdown or video through the spin to the claim, either on the
 * map or, with IsPassPopup, between levels. On the map a spin is an inventory item: OnItemAdded
 * frees the spin button and OnRollClick spends the item. In the popup a watched video leads
 * straight into the roll. StartRoll settles the section before the wheel moves, RollRoutine stores
 * it in currentReward, and OnOkClick grants and clears it. CheckLevel has to find the player's
 * level high enough before the wheel is made ready.
 */
#include "game/features/wheel/lucky_wheel_view.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/motion/transition.h"
#include "engine/motion/tweens.h"
#include "engine/scene/asset_catalog.h"
#include "engine/text/localization.h"
#include "game/ads/ad_manager.h"
#include "game/analytics/game_events.h"
#include "game/features/cosmetics/cosmetic_grant.h"
#include "game/features/cosmetics/cosmetic_panel_controls.h"
#include "game/features/wheel/timer_view.h"
#include "game/flow/game_manager.h"
#include "game/screens/home/scroll_controller.h"
#include "game/screens/navigation/ui_manager.h"
#include "game/screens/navigation/ui_names.h"
#include "game/screens/popups/pass_popups_control.h"
#include "game/screens/vibration/vibration.h"
#include "game/startup/app_constants.h"
#include "game/startup/audio/audio_manager.h"
#include "game/startup/catalog/asset_catalog_extensions.h"
#include "game/startup/init.h"
#include "game/startup/profile/profile_manager.h"
#include "game/startup/utilities/preferences_ext.h"
#include "sdk/framework/managers/global_events_manager.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/inventory/duskel_item_ids.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;

constexpr std::string_view kIsFirstSpinKey = "IsFirstSpin";
constexpr std::string_view kSpinSound = "lucky_wheel_spin";
constexpr std::string_view kWinSound = "lucky_wheel_win";
constexpr std::string_view kUnknownGift = "?";
constexpr std::string_view kUnknownGiftSecondChance = "???";

constexpr float kFullTurns = 720;
constexpr float kTurnTime = 2;
constexpr float kFullCircle = 360;
constexpr float kPinSwing = 30;
constexpr float kPinFirstSwing = 0.1f;
constexpr float kPinSwingTime = 0.2f;
constexpr int kPinSwings = 8;
constexpr int kTurnVibrations = 5;
constexpr float kOpenTime = 0.1f;
constexpr float kClaimShown = 4;
constexpr float kClaimReleased = 0.5f;
constexpr float kGiftOpens = 2.9f;
constexpr float kSecondChanceAfter = 3;
constexpr float kRelabelAfter = 0.15f;
constexpr float kTutorialClaimAfter = 3;
constexpr int kSecondChanceFactor = 2;
constexpr int kLuckyWheelMusic = 1;

bool OwnsTicket() { return Duskel::GetOwnedQuantity(DuskelItemIds::Ticket) > 0; }

// Level 1 is assumed while there is no profile.
int OpenedLevel() { return ProfileManager::Instance() ? ProfileManager::Instance()->User().OpenedLevel : 1; }

bool TicketEnabled() {
  // The conditional yields a temporary handle, which the reference keeps alive to the end of the
  // function.
  const Handle<AppConfig>& config = Init::IsCreated() ? Init::Instance()->Config : Handle<AppConfig>{};
  return config && config->ticketEnabled;
}

void SendWithSnapShot(std::string_view event) {
  if (GameManager::IsCreated() && GameManager::Instance()) {
    SendToFirebase(event, GameManager::Instance()->GetProfileSnapShot());
  }
}

std::string Translated(std::string_view key, std::string_view fallback) {
  return The<Localization>().Translate(std::string(key), std::string(fallback));
}

// The shortest decimal form of a float: 1 for 1.0, 2.5 for 2.5.
std::string ShortDecimal(float value) {
  std::string text = Format("{0}", value);
  // Zeros are cut only behind a decimal point, so 10 stays 10. The loop cannot run past the point:
  // 100.0 becomes "100." and then 100.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

void Play(const Handle<SceneObject>& transitions) {
  if (transitions) Transition::PlayAll(*transitions);
}

}  // namespace

// --- SectionView ---

void SectionView::Describe(Type<SectionView>& type) {
  type.Field("thumbnailView", &SectionView::thumbnailView).Field("textView", &SectionView::textView);
}

void SectionView::Set(const PictureRef& thumbnail, const std::string& value) {
  if (thumbnailView) {
    thumbnailView->art = thumbnail;
    thumbnailView->keepAspect = true;
  }
  if (textView) textView->SetText(value);
}

// --- RewardView ---

void RewardView::Describe(Type<RewardView>& type) {
  type.Field("rewardImage", &RewardView::rewardImage)
      .Field("giftTop", &RewardView::giftTop)
      .Field("giftBottom", &RewardView::giftBottom)
      .Field("animator", &RewardView::animator)
      .Field("amountContainer", &RewardView::amountContainer);
}

// Only a gift has a box, so both halves start hidden and ShowGiftLater turns them on.
void RewardView::OnStart() {
  if (giftTop) giftTop->SetActive(false);
  if (giftBottom) giftBottom->SetActive(false);
}

void RewardView::EnableGiftBox() {
  if (giftTop) giftTop->SetActive(true);
  if (giftBottom) giftBottom->SetActive(true);
}

void RewardView::SetRewardImage(const PictureRef& picture) {
  if (rewardImage) rewardImage->art = picture;
}

// Activates the container as well, because ShowClaim hides it for a gift until the box has opened.
void RewardView::SetRewardAmount(const std::string& amount) {
  if (!amountContainer) return;
  amountContainer->SetActive(true);
  if (Text* text = amountContainer->FindInChildren<Text>()) text->SetText(amount);
}

void RewardView::DisableRewardAmount() {
  if (amountContainer) amountContainer->SetActive(false);
}

void RewardView::TriggerAnimation(const std::string& state) {
  if (animator) animator->SetTrigger(state);
}

// --- LuckyWheelSfx ---

void LuckyWheelSfx::Describe(Type<LuckyWheelSfx>& type) {
  type.Field("sfxPlayer", &LuckyWheelSfx::sfxPlayer).Field("pageChanged", &LuckyWheelSfx::pageChanged);
}

// pageChanged works as a latch: true means that the wheel's sound has not replaced the music.
// Showing twice in a row therefore starts the sound once, and hiding restores the music only if it
// had been replaced.
void LuckyWheelSfx::OnLuckyWheelShown(bool shown) {
  Handle<AudioManager> audio = AudioManager::Instance();
  if (shown && pageChanged) {
    Play(sfxPlayer);
    if (audio) {
      audio->StopBGMusic(true);
      audio->PlaySFX(std::string(AppConstants::SfxLuckyWheelBg), true);
    }
    pageChanged = false;
  } else if (!shown) {
    if (!pageChanged && audio) {
      audio->StopSFX(true);
      audio->PlayBGMusic(kLuckyWheelMusic);
    }
    pageChanged = true;
  }
}

// --- LuckyWheelView ---

void LuckyWheelView::Describe(Type<LuckyWheelView>& type) {
  type.Field("_timerView", &LuckyWheelView::_timerView)
      .Field("wheel", &LuckyWheelView::wheel)
      .Field("rewardTemplate", &LuckyWheelView::rewardTemplate)
      .Field("degreesPerSection", &LuckyWheelView::degreesPerSection)
      .Field("views", &LuckyWheelView::views)
      .Field("pin", &LuckyWheelView::pin)
      .Field("okButton", &LuckyWheelView::okButton)
      .Field("spinButton", &LuckyWheelView::spinButton)
      .Field("rwButton", &LuckyWheelView::rwButton)
      .Field("_exitButton", &LuckyWheelView::_exitButton)
      .Field("spinText", &LuckyWheelView::spinText)
      .Field("_rewardedSpinRewardedIcon", &LuckyWheelView::_rewardedSpinRewardedIcon)
      .Field("_canvas", &LuckyWheelView::_canvas)
      .Field("messageText", &LuckyWheelView::messageText)
      .Field("luckyWheelSpin", &LuckyWheelView::luckyWheelSpin)
      .Field("luckyWheelSpinSprites", &LuckyWheelView::luckyWheelSpinSprites)
      .Field("secondLuckyWheelEvent", &LuckyWheelView::secondLuckyWheelEvent)
      .Field("mapButtonTutorialEvent", &LuckyWheelView::mapButtonTutorialEvent)
      .Field("playIcon", &LuckyWheelView::playIcon)
      .Field("ticketSprite", &LuckyWheelView::ticketSprite)
      .Field("defaultRVSprite", &LuckyWheelView::defaultRVSprite)
      .Field("sfx", &LuckyWheelView::sfx)
      .Field("IsPassPopup", &LuckyWheelView::IsPassPopup)
      .Handler("OpenUI", &LuckyWheelView::OpenUI)
      .Handler("OnOkClick", &LuckyWheelView::OnOkClick)
      .Handler("OnExitClicked", &LuckyWheelView::OnExitClicked);
}

// Empty when no parent has one, so each use tests it first.
void LuckyWheelView::OnCreate() { _passPopupsControl = Owner().FindInParents<PassPopupsControl>(); }

void LuckyWheelView::OnEnable() {
  if (_timerView) _timerView->TimerFinished.Subscribe(this, &LuckyWheelView::OnTimerFinished);
  if (rwButton) rwButton->onTap.Subscribe(this, &LuckyWheelView::OnRewardedSpin);
  if (spinButton) spinButton->onTap.Subscribe(this, &LuckyWheelView::OnRollClick);
  if (okButton) okButton->onTap.Subscribe(this, &LuckyWheelView::OnOkClick);
  if (_exitButton) _exitButton->onTap.Subscribe(this, &LuckyWheelView::OnExitClicked);
  UIManager::BackButtonClicked().Subscribe(this, &LuckyWheelView::OnBackButtonClicked);
  // The popup takes its spins from videos, so it follows neither the inventory nor the blocked
  // countdown. Its count of watched videos starts over each time it is enabled.
  if (IsPassPopup) {
    popupRewardWatchCounter = 0;
  } else {
    TimerView::BlockSpin().Subscribe(this, &LuckyWheelView::OnBlockSpin);
    Duskel::ItemAdded().Subscribe(this, &LuckyWheelView::OnItemAdded);
    Duskel::ItemRemoved().Subscribe(this, &LuckyWheelView::OnItemRemoved);
  }
  StartTaskWhileActive(CheckTicketEverySecond());
  Vibration::Vibrate(VibrationTypes::ImpactLight);
}

// Drops the subscriptions of both kinds of wheel, whichever branch OnEnable took.
void LuckyWheelView::OnDisable() {
  if (_timerView) _timerView->TimerFinished.UnsubscribeAll(this);
  for (const Handle<Button>* button : {&rwButton, &spinButton, &okButton, &_exitButton}) {
    if (*button) (*button)->onTap.UnsubscribeAll(this);
  }
  UIManager::BackButtonClicked().UnsubscribeAll(this);
  TimerView::BlockSpin().UnsubscribeAll(this);
  Duskel::ItemAdded().UnsubscribeAll(this);
  Duskel::ItemRemoved().UnsubscribeAll(this);
}

void LuckyWheelView::OnStart() {
  // The first wheel the player meets holds exactly one spin, whatever came before.
  if (PreferencesExt::GetBool(kIsFirstSpinKey, true)) {
    Duskel::SetOwnedQuantity(DuskelItemIds::Spin, 1);
    PreferencesExt::SetBool(kIsFirstSpinKey, false);
  }
  // Read after the first-spin gift above, so that a new player's spin is counted.
  hasRoll = Duskel::HasItem(DuskelItemIds::Spin);
  SetRotation(0);
  maxProbability = 0;
  rewards.clear();
  currentReward.reset();
  // Has to come before CheckLevel: it shows the spin button, which CheckLevel may disable or, in a
  // popup without spins, hide again.
  DisplaySections(false);
  if (_rewardedSpinRewardedIcon) _rewardedSpinRewardedIcon->SetActive(true);
  CheckLevel();
}

void LuckyWheelView::DisplaySections(bool secondChance) {
  if (!secondChance) {
    Show(okButton, false);
    Show(spinButton, true);
  }
  const LuckyWheel built = LuckyWheelManager::Instance().GetWheel();
  maxProbability = built.total;
  rewards = built.entries;
  // A screen with fewer section views than sections shows those it has; the draw still knows them all.
  for (const LuckyWheelEntry& entry : rewards) {
    if (entry.index >= static_cast<int>(views.size()) || !views[entry.index]) continue;
    const LuckyWheelReward& reward = entry.reward;
    std::string label;
    if (reward.rewardType == RewardType::Item) {
      label = Format("+{0}", reward.itemReward.quantity * (secondChance ? kSecondChanceFactor : 1));
    } else if (reward.thumbnailId == LuckyWheelReward::kGiftBox) {
      label = std::string(secondChance ? kUnknownGiftSecondChance : kUnknownGift);
    } else {
      label = "+" + ShortDecimal(reward.valueReward.value);
    }
    views[entry.index]->Set(reward.Thumbnail(), label);
  }
  // The second sprite is the second chance's look; when the list is too short the wheel keeps the
  // art it has.
  const std::size_t sprite = secondChance ? 1 : 0;
  if (luckyWheelSpin && sprite < luckyWheelSpinSprites.size()) luckyWheelSpin->art = luckyWheelSpinSprites[sprite];
}

void LuckyWheelView::Show(const Handle<Button>& button, bool shown) {
  if (button) button->Owner().SetActive(shown);
}

// Changes whether the buttons take taps, not whether they are seen. The exit button is left out,
// so a spin does not lock it.
void LuckyWheelView::SetButtons(bool interactable) {
  for (const Handle<Button>* button : {&okButton, &spinButton, &rwButton}) {
    if (*button) (*button)->SetInteractable(interactable);
  }
}

// The countdown shows only while it counts; the message above it says what the wheel waits for.
void LuckyWheelView::ShowCountdown(bool shown) {
  if (!_timerView) return;
  _timerView->Owner().SetActive(shown);
  // Before the wheel is ready the message stays without a countdown, which is how
  // LuckyWheelNotReady shows the level to reach. On a ready wheel the two come and go together.
  if (messageText) messageText->Owner().SetActive(shown || !isReady);
}

// The countdown is hidden first while isReady is still false, which leaves the message object
// active for the text set at the end.
void LuckyWheelView::LuckyWheelNotReady() {
  ShowCountdown(false);
  if (spinText) spinText->SetText(Translated("ComingSoon", "Coming Soon"));
  SetButtons(false);
  if (messageText) messageText->SetText(Translated("UnlockLevel5", "Unlock Level 5"));
}

void LuckyWheelView::LuckyWheelReady() {
  if (spinText) spinText->SetText(Translated("SPIN", "SPIN"));
  SetButtons(true);
  if (messageText) messageText->SetText(Translated("NextFreeSpin", "NEXT FREE SPIN"));
}

// A player who reaches the wheel's level while the game runs finds it ready the next time it opens.
void LuckyWheelView::CheckLevel() {
  if (OpenedLevel() < kLevelOfTheWheel) return LuckyWheelNotReady();
  // The exchange lets the set-up below run once. Later calls, such as each OpenUI, return here and
  // leave the buttons and the countdown as they are.
  if (std::exchange(isReady, true)) return;
  hasRoll = Duskel::HasItem(DuskelItemIds::Spin);
  LuckyWheelReady();
  if (hasRoll) return ShowCountdown(false);
  Show(rwButton, true);
  Show(okButton, false);
  StartTimer();
  // The countdown is set up but held: OpenUI resumes it when the wheel is opened, and
  // CloseMapLuckyWheel pauses it again.
  if (_timerView) _timerView->PauseTimer();
  // Between levels a player without spins has only the video to spin with.
  if (IsPassPopup) Show(spinButton, false);
}

// The spin button stays visible but takes no taps, as a sign of the wait. isTimerActive tells
// AfterClaim that a countdown is already running, so that a claim does not start it afresh.
void LuckyWheelView::StartTimer() {
  ShowCountdown(true);
  Show(okButton, false);
  Show(spinButton, true);
  if (spinButton) spinButton->SetInteractable(false);
  isTimerActive = true;
  if (_timerView) _timerView->StartTimer();
}

// Clearing the flag lets the next AfterClaim begin a new countdown.
void LuckyWheelView::ResetTimer() {
  isTimerActive = false;
  if (_timerView) _timerView->ResetTimer();
}

// The video button goes away while a spin is waiting. The spin button must be enabled explicitly,
// because StartTimer or SetButtons may have disabled it earlier.
void LuckyWheelView::SetSpinButtonReady() {
  ShowCountdown(false);
  Show(okButton, false);
  Show(rwButton, false);
  Show(spinButton, true);
  if (spinButton) spinButton->SetInteractable(true);
}

// After kMaxRewardedSpins watched videos the button stays in view but no longer takes taps.
void LuckyWheelView::UpdateRewardedSpinButtonActiveSelf() {
  Show(spinButton, false);
  Show(okButton, false);
  Show(rwButton, true);
  if (rwButton) rwButton->SetInteractable(_rewardedClickCount < kMaxRewardedSpins);
}

// Raised from the timer's side for the map's wheel. It sets the flag without starting the timer
// view, and offers the video as the way round the wait.
void LuckyWheelView::OnBlockSpin() {
  isTimerActive = true;
  ShowCountdown(true);
  // Nothing is there to claim while the wheel waits: the claim button stays away, the spin button shows the wait.
  Show(okButton, false);
  Show(spinButton, true);
  Show(rwButton, true);
  if (rwButton) rwButton->SetInteractable(true);
}

void LuckyWheelView::CheckTicket() {
  if (playIcon) playIcon->art = OwnsTicket() ? ticketSprite : defaultRVSprite;
}

// The popup does not subscribe to inventory events, so this poll is what keeps its icon in step
// with the tickets owned. The loop has no end of its own and relies on being started as a task
// tied to the component's active time.
Task LuckyWheelView::CheckTicketEverySecond() {
  while (true) {
    CheckTicket();
    co_await Seconds(1);
  }
}

void LuckyWheelView::OnItemAdded(const std::string& itemid, int quantity) {
  if (itemid == DuskelItemIds::Ticket) return CheckTicket();
  // Nothing was added when the quantity is none, and the countdown must not be thrown away for it.
  if (itemid != DuskelItemIds::Spin || quantity <= 0) return;
  // Set before the level test, so a spin that arrives too early is still noted while the button
  // stays locked.
  hasRoll = true;
  if (OpenedLevel() < kLevelOfTheWheel) return;
  SetSpinButtonReady();
  ResetTimer();
}

void LuckyWheelView::OnItemRemoved(const std::string& itemid, int /*quantity*/) {
  if (itemid == DuskelItemIds::Ticket) CheckTicket();
}

// Only adds the item. On the map's wheel OnItemAdded does the rest: it frees the button and resets
// the countdown.
void LuckyWheelView::OnTimerFinished() { Duskel::AddItem(DuskelItemIds::Spin, 1); }

// --- Spinning ---

void LuckyWheelView::OnRollClick() {
  if (hasRoll) {
    Duskel::RemoveItem(DuskelItemIds::Spin, 1);
    StartRoll();
  } else if (IsPassPopup) {
    // Paid by the video that led here.
    StartRoll();
  }
}

void LuckyWheelView::StartRoll() {
  Show(rwButton, false);
  LuckyWheelRoll roll;
  // The flag is cleared as it is used, so one roll is aimed and the next is random again. If no
  // section has the aimed id, the roll carries index 0 and no reward, and RollRoutine puts the
  // spin button back.
  if (tutorialSpin) {
    tutorialSpin = false;
    const LuckyWheelConfig* config = LuckyWheelManager::Instance().config.Get();
    roll = LuckyWheelManager::RollCustomReward(config ? config->tutuorialReward : "it-key", rewards);
  } else {
    roll = LuckyWheelManager::RollRandomReward(rewards);
  }
  Spin().Raise();
  RollRoutine(roll.index, roll.reward);
}

void LuckyWheelView::SetRotation(float z) {
  if (wheel) wheel->rotation = z;
}

// Only plays out a result that is already settled; nothing in the animation changes the reward.
// The buttons are locked first and unlocked when the turn completes.
void LuckyWheelView::RollRoutine(int index, std::optional<LuckyWheelReward> reward) {
  SetButtons(false);
  if (pin) {
    pinSequence.Kill();
    pinSequence = Sequence(*pin);
    // The pin takes 0.1 + 8 × 0.2 + 0.2 = 1.9 seconds, just inside the wheel's turn of 2. An even
    // number of yoyo swings ends where it began, and the last step brings the pin upright.
    pinSequence.Append(TurnTo(*pin, -kPinSwing, kPinFirstSwing))
        .Append(TurnTo(*pin, kPinSwing, kPinSwingTime).SetLoops(kPinSwings, LoopType::Yoyo))
        .Append(TurnTo(*pin, 0, kPinSwingTime));
  }
  if (wheel) {
    // From where it rests, seen as less than a turn, so that every spin goes round twice before it lands.
    wheel->rotation = std::fmod(wheel->rotation, kFullCircle);
    // A turn still running would go on writing the same rotation, so it is stopped before the new
    // one starts.
    turn.Kill();
    const Handle<LuckyWheelView> self = this;
    // With 45 degrees to a section, index 3 ends at 3 × 45 + 720 = 855 degrees, which the next
    // spin first reduces to 135. The callback tests the handle because the view may be gone when
    // the turn ends.
    turn = TurnTo(*wheel, degreesPerSection * static_cast<float>(index) + kFullTurns, kTurnTime).OnComplete([self] {
      if (!self) return;
      self->pinSequence.Kill();
      if (self->pin) self->pin->rotation = 0;
      self->SetButtons(true);
    });
  }
  if (Handle<AudioManager> audio = AudioManager::Instance()) audio->PlaySFX(std::string(kSpinSound));
  StartTask(Vibrate(), "vibrate");
  // Stored while the wheel is still turning: the claim button appears at once but takes no taps
  // until the turn completes. A roll without a reward shows the spin button instead.
  currentReward = std::move(reward);
  currentIndex = index;
  Show(okButton, currentReward.has_value());
  Show(spinButton, !currentReward.has_value());
}

// Five pulses, 2 / 5 = 0.4 seconds apart, spread over the turn.
Task LuckyWheelView::Vibrate() {
  for (int i = 0; i < kTurnVibrations; ++i) {
    Vibration::Vibrate(VibrationTypes::ImpactLight);
    co_await Seconds(kTurnTime / kTurnVibrations);
  }
}

// --- Claiming ---

PictureRef LuckyWheelView::PictureOf(std::string_view thumbnailId) const {
  const LuckyWheelRoll section = LuckyWheelManager::RollCustomReward(thumbnailId, rewards);
  return section.reward ? section.reward->Thumbnail() : PictureRef{};
}

// Puts the reward into the inventory and returns what the claim popup should show. currentReward
// must hold a value, which OnOkClick checks. A result without an amount tells ShowClaim to hide
// the number.
LuckyWheelView::Shown LuckyWheelView::Grant() {
  const LuckyWheelReward& reward = *currentReward;
  Shown shown{.picture = reward.Thumbnail()};
  if (reward.rewardType == RewardType::Item) {
    // isSecondChange is set just before the labels are doubled, so the amount follows what the
    // wheel shows: a section of 3 gives 6 in the popup's second round.
    const bool doubled = IsPassPopup && isSecondChange;
    const int amount = reward.itemReward.quantity * (doubled ? kSecondChanceFactor : 1);
    Duskel::AddItem(reward.itemReward.itemId, amount);
    shown.amount = Format("+ {0}", amount);
    return shown;
  }
  const bool gift = reward.thumbnailId == LuckyWheelReward::kGiftBox;
  // A value section with neither special id adds nothing to the inventory; its picture alone is
  // shown.
  if (!gift && reward.thumbnailId != LuckyWheelReward::kCosmetic) return shown;
  RandomGift choice = RandomGift::Cosmetic;
  if (gift) {
    LogInfo("You earned a random {0} gift", reward.valueReward.value);
    shown.gift = true;
    choice = GetRandomGiftChoice();
    const RandomGiftGrant granted = GrantOf(choice);
    shown.picture = PictureOf(granted.pictureOf);
    // A gift without an item id is the cosmetic, which falls through to the same grant as a
    // cosmetic section.
    if (!granted.itemId.empty()) {
      Duskel::AddItem(granted.itemId, granted.amount);
      shown.amount = Format("+ {0}", granted.amount);
      return shown;
    }
  }
  // A cosmetic, from the mouths, then the eyes, then the hair that the player does not own.
  const CosmeticPanelControls& catalogue = *CosmeticPanelControls::Instance();
  const CosmeticGrant cosmetic =
      CosmeticGifts::GrantRandom({catalogue.mouthList.Get(), catalogue.eyesList.Get(), catalogue.hairList.Get()});
  if (cosmetic.IsItem()) {
    LogInfo("You earned {0} cosmetic", cosmetic.itemId);
    shown.picture = PictureOf(LuckyWheelReward::kCosmetic);
    // Inside a gift box the cosmetic is shown without a number.
    if (!gift) shown.amount = "+ 1";
    OnRewardGiven().Raise(cosmetic.itemId);
  } else {
    // Every cosmetic is owned: the brain points given instead show as such.
    shown.picture = PictureOf(DuskelItemIds::Brainpoint);
    shown.amount = Format("+ {0}", cosmetic.brainPoints);
  }
  return shown;
}

// Returns at once without a reward, which makes a repeated claim harmless. Otherwise the reward is
// granted, cleared and saved before any popup loads, and each way the popup can end, be it no
// template, a failed load or its release, leads to AfterClaim while the view exists.
void LuckyWheelView::OnOkClick() {
  if (!currentReward) return;
  Vibration::Vibrate(VibrationTypes::ImpactMedium);
  // The counter is the index of the transition: after one watched video the claim plays entry 1,
  // since OnRewardedSuccess plays entry 0 as the spin starts. A counter past the list plays
  // nothing.
  if (IsPassPopup && _passPopupsControl &&
      popupRewardWatchCounter < static_cast<int>(_passPopupsControl->events.size())) {
    _passPopupsControl->TransitionEventPlay(popupRewardWatchCounter);
  }
  Show(okButton, false);
  SetButtons(false);
  // Granted now, whatever becomes of the popup that shows it.
  const Shown shown = Grant();
  // Cleared only after Grant has read it, and before anything that could call this method again.
  currentReward.reset();
  if (Handle<AudioManager> audio = AudioManager::Instance()) audio->PlaySFX(std::string(kWinSound));
  // Raised after the grant, so that the new items are in place when the save is asked for.
  OrteliaGames::Toolery::GlobalEventsManager::Save().Raise();
  const Handle<LuckyWheelView> self = this;
  if (rewardTemplate.name.empty()) {
    AfterClaim();
  } else {
    // The load may finish after this method has returned, so the callback keeps its own copy of
    // what to show and tests that the view still exists.
    The<AssetCatalog>().Instantiate(rewardTemplate.name, &Owner()).Then([self, shown](const auto& loaded) {
      if (!self) return;
      if (!loaded.Succeeded() || !loaded.Get()) {
        LogError("{0} not found", self->rewardTemplate.name);
        return self->AfterClaim();
      }
      if (RewardView* view = loaded.Get()->template Find<RewardView>()) self->ShowClaim(*view, shown);
      AssetCatalogExtensions::DisableAndReleaseWithDelay(loaded.Get(), kClaimShown, kClaimReleased, [self] {
        if (self) self->AfterClaim();
      });
    });
  }
  // Runs beside the claim popup rather than after it.
  if (IsPassPopup) StartTask(SecondChance(), "second chance");
}

// A gift first shows a closed box without a number and leaves the rest to ShowGiftLater; other
// rewards show their picture and amount right away.
void LuckyWheelView::ShowClaim(RewardView& view, Shown shown) {
  if (shown.gift) {
    view.DisableRewardAmount();
    view.TriggerAnimation(std::string(OpenGift));
    StartTask(ShowGiftLater(&view, std::move(shown)), "gift");
    return;
  }
  view.TriggerAnimation(std::string(OpenReward));
  view.SetRewardImage(shown.picture);
  if (shown.amount) {
    view.SetRewardAmount(*shown.amount);
  } else {
    view.DisableRewardAmount();
  }
}

// Only the showing waits for the box to open: the gift was granted at the claim.
Task LuckyWheelView::ShowGiftLater(Handle<RewardView> view, Shown shown) {
  // The box opens at 2.9 of the 4 seconds that the popup is shown, which leaves the gift in view
  // for about 1.1 seconds. The popup may be released during the wait, hence the test that follows.
  co_await Seconds(kGiftOpens);
  if (!view) co_return;
  view->EnableGiftBox();
  view->SetRewardImage(shown.picture);
  if (shown.amount) view->SetRewardAmount(*shown.amount);
}

// The order matters: the first call hides the spin button, and StartTimer then brings it back,
// disabled, beside the video button. A countdown already running is left alone, so a claim does
// not lengthen the wait.
void LuckyWheelView::AfterClaim() {
  UpdateRewardedSpinButtonActiveSelf();
  if (!isTimerActive && _timerView) {
    _timerView->SetDefaultTimer();
    StartTimer();
  }
}

// The labels change 3 + 0.15 seconds after the claim, once the transition has begun. A later claim
// plays the transition again but stops at the flag, so the relabelling happens once.
Task LuckyWheelView::SecondChance() {
  co_await Seconds(kSecondChanceAfter);
  Play(secondLuckyWheelEvent);
  co_await Seconds(kRelabelAfter);
  if (!IsPassPopup || isSecondChange) co_return;
  isSecondChange = true;
  DisplaySections(true);
}

// --- Rewarded spins ---

void LuckyWheelView::OnRewardedSpin() {
  // The popup between levels gives two spins for videos, and no third.
  if (IsPassPopup && _rewardedClickCount >= kMaxRewardedSpins) return;
  // A ticket takes the place of both conditions, so its owner gets past this point without a
  // connection or a loaded video.
  if (!OwnsTicket() &&
      (!GameManager::IsInternetConnection() || !GameManager::IsRewardedLoaded(std::string(kRewardedFrom)))) {
    return;
  }
  if (rwButton) rwButton->SetInteractable(TicketEnabled() && !OwnsTicket());
  if (okButton) okButton->SetInteractable(false);
  CheckTicket();
  std::string_view tag = AppConstants::LuckyWheelRW;
  if (IsPassPopup) tag = isSecondChange ? AppConstants::LuckyWheelMap1RW : AppConstants::LuckyWheelMap2RW;
  const Handle<LuckyWheelView> self = this;
  AdManager::Instance()->ShowRewardedVideo(
      std::string(kRewardedFrom),
      [self] {
        if (self) self->OnRewardedSuccess();
      },
      [self] {
        if (self) self->OnRewardedFailed();
      },
      std::string(tag));
  CheckTicket();
}

// On the map the video pays one spin item, and the player still taps to spin. In the popup no item
// is added: the roll starts from here, provided the game manager reports an active popup.
void LuckyWheelView::OnRewardedSuccess() {
  SetSpinButtonReady();
  ResetTimer();
  if (!IsPassPopup) Duskel::AddItem(DuskelItemIds::Spin, 1);
  ++_rewardedClickCount;
  SendToAdjust("rw_luckywheel");
  SendWithSnapShot(AppConstants::FIRRewardedShow);
  SendWithSnapShot(AppConstants::FIRRewardedComplete);
  const bool gate = GameManager::IsCreated() && GameManager::Instance() && GameManager::Instance()->IsPopupActive();
  if (IsPassPopup && gate) {
    // This count is kept in the preferences, whereas popupRewardWatchCounter starts over with each
    // popup.
    Preferences& preferences = The<Preferences>();
    preferences.SetInt(AppConstants::PlayerPrefsLWPopupsRewardNumb,
                       preferences.GetInt(AppConstants::PlayerPrefsLWPopupsRewardNumb, 0) + 1);
    SendWithSnapShot(AppConstants::FIRIAPRewardLuckyWheelPopup);
    // Raised before the roll, so that the claim that follows finds the index of its own
    // transition.
    ++popupRewardWatchCounter;
    OnRollClick();
    if (_passPopupsControl && !_passPopupsControl->events.empty()) _passPopupsControl->TransitionEventPlay(0);
  } else {
    SendWithSnapShot(AppConstants::FIRIAPRewardLuckyWheel);
  }
}

// The video button is enabled again because OnRewardedSpin may have disabled it. The attempt is
// not counted: _rewardedClickCount grows on success alone.
void LuckyWheelView::OnRewardedFailed() {
  SendWithSnapShot(AppConstants::FIRRewardedShow);
  SendWithSnapShot(AppConstants::FIRRewardedFailed);
  if (rwButton) rwButton->SetInteractable(true);
}

// --- Opening and leaving the wheel of the map ---

void LuckyWheelView::OpenUI() {
  CheckLevel();
  if (_timerView) _timerView->ResumeTimer();
  if (_canvas) {
    _canvas->SetActive(true);
    _canvas->scale = Vec2{0};
    ScaleTo(*_canvas, Vec2{1}, kOpenTime);
  }
  if (UIManager::Instance()) UIManager::Instance()->History.PushUI(std::string(UINames::LuckyWheelUI));
  if (GameManager::IsCreated() && GameManager::Instance()) GameManager::Instance()->SetIsPopupActive(true);
  Vibration::Vibrate(VibrationTypes::ImpactLight);
  if (sfx) sfx->OnLuckyWheelShown(true);
}

// The popup's wheel subscribes to the back key as well, so the event is filtered by screen name,
// kind of wheel, visibility and page. Only the map's open wheel, seen on the map page, closes.
void LuckyWheelView::OnBackButtonClicked(const std::string& uiName) {
  if (uiName != UINames::LuckyWheelUI || IsPassPopup || !IsShown()) return;
  if (!ScrollController::Instance() || ScrollController::Instance()->PageIndex() != *UINames::PageIndex(UINames::Map)) {
    return;
  }
  OnExitClicked();
}

// With a canvas the closing waits for the 0.1 second shrink; without one it happens at once.
void LuckyWheelView::OnExitClicked() {
  if (Handle<AudioManager> audio = AudioManager::Instance()) audio->PlaySFX(std::string(AppConstants::SfxCloseTab));
  if (!_canvas) return CloseMapLuckyWheel();
  const Handle<LuckyWheelView> self = this;
  ScaleTo(*_canvas, Vec2{0}, kOpenTime).OnComplete([self] {
    if (self) self->CloseMapLuckyWheel();
  });
}

void LuckyWheelView::CloseMapLuckyWheel() {
  if (UIManager::Instance()) UIManager::Instance()->History.TryPopUI(std::string(UINames::LuckyWheelUI));
  // During the tutorial only its flag is cleared, and the game manager's popup flag stays as it
  // was.
  if (tutorialActive()) {
    tutorialActive() = false;
  } else if (GameManager::IsCreated() && GameManager::Instance()) {
    GameManager::Instance()->SetIsPopupActive(false);
  }
  if (_canvas) {
    _canvas->SetActive(false);
    // The shrink left the scale at 0; full size is restored while the canvas is hidden, so it is
    // not invisible if something else activates it.
    _canvas->scale = Vec2{1};
  }
  if (_timerView) _timerView->PauseTimer();
  if (sfx) sfx->OnLuckyWheelShown(false);
}

// --- The tutorial's wheel ---

void LuckyWheelView::TutorialSpin() {
  Show(rwButton, false);
  if (okButton) okButton->SetInteractable(false);
  if (spinButton) spinButton->SetInteractable(false);
  const LuckyWheelRoll roll = LuckyWheelManager::RollCustomReward(DuskelItemIds::Key, rewards);
  RollRoutine(roll.index, roll.reward);
  Spin().Raise();
  StartTask(ClaimByItself(), "tutorial");
}

// Three seconds from the start of the spin is one second after the wheel's 2 second turn ends. If
// the player has claimed by then, OnOkClick finds no reward and returns.
Task LuckyWheelView::ClaimByItself() {
  co_await Seconds(kTutorialClaimAfter);
  OnOkClick();
}

void LuckyWheelView::OpenTutorialLuckyWheel() { Play(mapButtonTutorialEvent); }

}  // namespace quorbit
