/*
 * Offers gifts during a level for a rewarded video or a ticket: a button that pays brain points,
 * and a bubble that shows for a limited time and pays a hint, a key or points. The bubble works
 * only with an enabled config, so Inject has to load it before the bubble is enabled. Showing,
 * closing and the gift's flight run as tasks over many frames, while the reward arrives in a
 * callback. The flag successRW links the two, so that a taken gift is closed by the callback and
 * an untaken one by the showing task.
 */
#include "game/flow/cells/in_level_rewards.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/motion/easing.h"
#include "engine/motion/tweens.h"
#include "engine/scene/world.h"
#include "game/ads/ad_manager.h"
#include "game/analytics/game_events.h"
#include "game/flow/cells/base_cell_manager.h"
#include "game/flow/game_manager.h"
#include "game/screens/vibration/vibration.h"
#include "game/startup/app_constants.h"
#include "game/startup/init.h"
#include "sdk/ads/halvane.h"
#include "sdk/framework/utilities/og_utility.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/inventory/duskel_item_ids.h"
#include "sdk/services/remote/orbisk.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;

constexpr std::string_view kButtonPlacement = "GamePlay";
constexpr std::string_view kBubblePlacement = "Gameplay";

bool OwnsTicket() { return Duskel::GetOwnedQuantity(DuskelItemIds::Ticket) > 0; }

void SendWithSnapShot(std::string_view event) { SendToFirebase(event, GameManager::Instance()->GetProfileSnapShot()); }

// Without a ticket a video must be there to be watched; each check shows its own popup when it fails.
bool CanOffer(std::string_view placement) {
  // A ticket ends the test at once, so its owner sees none of the popups. Without a connection the
  // video is not asked about either.
  return OwnsTicket() || (GameManager::IsInternetConnection() && GameManager::IsRewardedLoaded(std::string(placement)));
}

struct GiftNames {
  std::string_view adTag;
  std::string_view firebase;
  std::string_view adjust;
  std::string_view item;
  int amount;
};

// The result is empty for a type outside 0 to 2, so callers must test it before they pay or report
// anything.
std::optional<GiftNames> GiftOf(int type) {
  switch (type) {
    case 0:
      return GiftNames{"GamePlayGiftHint", "ev_gameplay_hint_rewarded", "rw_gameplay_hint", DuskelItemIds::Hint, 1};
    case 1: return GiftNames{"GamePlayGiftKey", "ev_gameplay_key_rewarded", "rw_gameplay_key", DuskelItemIds::Key, 1};
    case 2:
      return GiftNames{"GamePlayGiftVuzedPoint", "ev_gameplay_vuzed_rewarded", "rw_gameplay_brainpoint",
                       DuskelItemIds::Brainpoint, 50};
    default: return std::nullopt;
  }
}

// How the gift that a video paid reaches its counter: a short rise, then an eased flight in a gentle arc that stays
// on the screen, and a pop of the counter as it lands.
constexpr double kGiftFlightSeconds = 0.8;
constexpr float kGiftArcHeight = 180;
constexpr float kCounterPop = 0.25f;

// A video may pay before it is closed: the gift waits under the ad, and flies once the player sees the game again.
Task FlyOnceSeen(Handle<SceneObject> gift, Handle<SceneObject> counter) {
  using OrteliaGames::HalvaneModule::Halvane;
  while (Halvane::RewardedVideo().IsShowing() || Halvane::Interstitial().IsShowing()) co_await NextFrame();
  // Either object may have gone while the ad was open, and may go during the flight too, so the
  // handles are tested again after each wait.
  if (!gift || !counter) co_return;
  const Vec2 from = gift->WorldPosition();
  const Easing ease(Ease::InOutSine);
  for (double gone = 0; gone < kGiftFlightSeconds; gone += The<Clock>().PreciseDeltaTime()) {
    if (!gift || !counter) co_return;
    const auto fraction = static_cast<float>(gone / kGiftFlightSeconds);
    // The counter's place is read every frame, unlike the start, so the gift still lands on a
    // counter that moves.
    const Vec2 to = counter->WorldPosition();
    const Vec2 line = from + (to - from) * ease(fraction);
    // The factor 4f(1 - f) is 0 at both ends and 1 in the middle, so the gift rises 135 above the
    // line at a quarter of the way, 180 at half, and meets the counter exactly.
    gift->SetWorldPosition({line.x, line.y + kGiftArcHeight * 4 * fraction * (1 - fraction)});
    co_await NextFrame();
  }
  if (gift) gift->Destroy();
  // The pop lasts half as long as the flight, 0.4 seconds.
  if (counter) PunchScale(*counter, {kCounterPop, kCounterPop}, static_cast<float>(kGiftFlightSeconds) / 2);
}

// A reward that comes after the level was solved is heard as a change of state, and the level stays solved.
void BounceSolvedState() {
  GameManager& game = *GameManager::Instance();
  // Any other state is left alone, or a gift taken in the middle of a level would mark it as won.
  if (game.State() != GameState::Success) return;
  game.SetState(GameState::Playing);
  game.SetState(GameState::Success);
}

}  // namespace

void GamePlayRWConfig::Describe(Type<GamePlayRWConfig>& type) {
  type.Field("GamePlayRWEnabled", &GamePlayRWConfig::GamePlayRWEnabled)
      .Field("GamePlayRWStartTime", &GamePlayRWConfig::GamePlayRWStartTime)
      .Field("GamePlayRWRateValue", &GamePlayRWConfig::GamePlayRWRateValue)
      .Field("GamePlayRWDurationTime", &GamePlayRWConfig::GamePlayRWDurationTime)
      .Field("GamePlayRWGiftType", &GamePlayRWConfig::GamePlayRWGiftType);
}

void GamePlayRWManager::Inject() {
  GamePlayRWManager& manager = Instance();
  manager.config = OrteliaGames::Toolery::OGUtility::LoadConfig<GamePlayRWConfig>();
  manager.Initialize();
  // When loading gave nothing there is nothing to register, and Config() then keeps the bubble
  // off.
  if (manager.config) OrteliaGames::OrbiskModule::Orbisk::RegisterConfig(manager.config);
}

// --- The brain-point button ---

void RewardedButtonManager::Describe(Type<RewardedButtonManager>& type) {
  type.Field("RewardedButton", &RewardedButtonManager::RewardedButton)
      .Field("playIconParent", &RewardedButtonManager::playIconParent)
      .Field("playIcon", &RewardedButtonManager::playIcon)
      .Field("ticketSprite", &RewardedButtonManager::ticketSprite)
      .Handler("ShowRewardedFromGameplay", &RewardedButtonManager::ShowRewardedFromGameplay);
}

void RewardedButtonManager::OnEnable() {
  const Handle<AppConfig>& config = Init::Instance()->Config;
  // Without a config the button counts as enabled; only a loaded config can hide it.
  const bool enabled = !config || config->RVGameplayButtonEnabled;
  if (enabled) return;
  LogInfo("Rewarded Button Status - RewardedButtonManager: {0}", enabled);
  if (RewardedButton) RewardedButton->SetActive(false);
}

void RewardedButtonManager::OnStart() {
  // The icon's own art must be saved before the first TicketControl, which may replace it and
  // needs it again once the tickets are gone.
  if (playIcon) iconSprite = playIcon->art;
  // Called by hand for tickets owned already, since the events tell only of later changes. The
  // quantity is not used, so 0 will do.
  TicketControl(std::string(DuskelItemIds::Ticket), 0);
  Duskel::ItemAdded().Subscribe(this, &RewardedButtonManager::TicketControl);
  Duskel::ItemRemoved().Subscribe(this, &RewardedButtonManager::TicketControl);
}

void RewardedButtonManager::OnDestroy() {
  // Undoes the subscriptions of OnStart, so that a later change of items does not call a destroyed
  // component.
  Duskel::ItemAdded().Unsubscribe(this, &RewardedButtonManager::TicketControl);
  Duskel::ItemRemoved().Unsubscribe(this, &RewardedButtonManager::TicketControl);
}

void RewardedButtonManager::TicketControl(const std::string& itemid, int /*quantity*/) {
  if (itemid != DuskelItemIds::Ticket) return;
  // The owned total is asked for instead of using the event's quantity, so one handler serves both
  // adding and removing.
  const bool ticket = OwnsTicket();
  if (playIcon) playIcon->art = ticket ? ticketSprite : iconSprite;
  if (playIconParent) playIconParent->SetEnabled(!ticket);
}

void RewardedButtonManager::ShowRewardedFromGameplay() {
  Vibration::Vibrate(VibrationTypes::ImpactLight);
  // Read before the video is requested, because the number of tickets may have changed by the time
  // the callback runs.
  const bool ticket = OwnsTicket();
  if (!CanOffer(kButtonPlacement)) return;
  AdManager::Instance()->ShowRewardedVideo(
      std::string(kButtonPlacement),
      [ticket] {
        Duskel::AddItem(DuskelItemIds::Brainpoint, kBrainPoints);
        // The points are added above this line, so a ticket pays them too; only the events about a
        // watched ad are left out.
        if (ticket) return;
        SendWithSnapShot(AppConstants::FIRRewardedShow);
        SendWithSnapShot(AppConstants::FIRRewardedComplete);
        SendWithSnapShot("ev_gameplay_vuzed_rewarded");
        SendToAdjust("rw_gameplay_brainpoint");
      },
      [] {
        SendWithSnapShot(AppConstants::FIRRewardedShow);
        SendWithSnapShot(AppConstants::FIRRewardedFailed);
        LogInfo("Ads not finished, no reward");
      },
      "rw_gameplay_brainpoint");
}

// --- The gift bubble ---

void GamePlayRewarded::Describe(Type<GamePlayRewarded>& type) {
  type.Field("hintBack", &GamePlayRewarded::hintBack)
      .Field("hintValue", &GamePlayRewarded::hintValue)
      .Field("rewardedPanel", &GamePlayRewarded::rewardedPanel)
      .Field("durationCircle", &GamePlayRewarded::durationCircle)
      .Field("rewardedButton", &GamePlayRewarded::rewardedButton)
      .Field("panelAnimator", &GamePlayRewarded::panelAnimator)
      .Field("GiftIcons", &GamePlayRewarded::GiftIcons)
      .Field("giftCounters", &GamePlayRewarded::giftCounters)
      .Handler("WatchRewardedGift", &GamePlayRewarded::WatchRewardedGift);
}

Event<>& GamePlayRewarded::HintValueUpdateAction() { return The<Events>().hintValueUpdate; }

// Gives null both when there is no config and when it is switched off, so callers need only one
// test.
const GamePlayRWConfig* GamePlayRewarded::Config() {
  const GamePlayRWConfig* config = GamePlayRWManager::Instance().config.Get();
  return config && config->GamePlayRWEnabled ? config : nullptr;
}

void GamePlayRewarded::SetClose(bool close) const {
  if (panelAnimator && panelAnimator->Owner().IsActiveInHierarchy()) panelAnimator->SetBool(std::string(kClose), close);
}

void GamePlayRewarded::FillRing() const {
  if (durationCircle) durationCircle->SetFillAmount(1);
}

void GamePlayRewarded::OnStart() {
  if (!Config()) return;
  // Shows the icon at the index giftType and hides the others; a type outside the list hides them
  // all. It relies on OnEnable having read giftType first.
  for (std::size_t type = 0; type < GiftIcons.size(); ++type) {
    if (GiftIcons[type]) GiftIcons[type]->SetActive(static_cast<int>(type) == giftType);
  }
}

void GamePlayRewarded::OnEnable() {
  const GamePlayRWConfig* config = Config();
  if (!config) return;
  startTime = config->GamePlayRWStartTime;
  rateValue = config->GamePlayRWRateValue;
  durationTime = config->GamePlayRWDurationTime;
  giftType = config->GamePlayRWGiftType;
  if (rewardedPanel) rewardedPanel->SetActive(false);
  FillRing();
  if (rewardedButton) rewardedButton->SetEnabled(true);
  SetClose(false);
  HintValueUpdateAction().Subscribe(this, &GamePlayRewarded::HintValueUpdate);
  HintValueUpdate();
  constexpr int kDraws = 100;
  // The bubble shows when the draw is not above the rate: with a rate of 30, a draw of 30 shows it
  // and 31 does not. A rate of 100 passes with each draw.
  if (rateValue >= The<Random>().Range(0, kDraws)) {
    FillRing();
    StartTask(C_Show());
  }
}

void GamePlayRewarded::OnDisable() {
  if (!Config()) return;
  // The tween is stopped before the ring is filled, or it would go on emptying it.
  sequence.Kill();
  // Cleared for the next time the bubble is enabled, when C_Show would otherwise take the gift as
  // already paid.
  successRW = false;
  FillRing();
  if (rewardedButton) rewardedButton->SetEnabled(true);
  if (durationCircle) durationCircle->Owner().SetActive(true);
  SetClose(false);
  if (rewardedPanel) rewardedPanel->SetActive(false);
  HintValueUpdateAction().Unsubscribe(this, &GamePlayRewarded::HintValueUpdate);
}

namespace {

// A level's payoff is its own: the gift bubble keeps off it, and off a level that is won.
bool IsLevelEnding() {
  // The game manager is asked only if it exists; without one, the level scripts alone decide.
  if (GameManager::IsCreated() && !GameManager::Instance()->IsPlaying()) return true;
  const auto ending = [](const BaseCellManager* level) { return level->IsSolved(); };
  return std::ranges::any_of(The<World>().FindAll<BaseCellManager>(), ending);
}

}  // namespace

Task GamePlayRewarded::C_Show() {
  co_await Seconds(startTime);
  // The level may have been won during the wait, so this is tested after it and not before.
  if (IsLevelEnding()) co_return;
  // The panel is made active before SetClose, which skips an animator that is not active in the
  // hierarchy.
  if (rewardedPanel) rewardedPanel->SetActive(true);
  SetClose(false);
  FillRing();
  co_await Seconds(kShowPause);
  if (durationCircle)
    sequence = TweenTo(*durationCircle, durationCircle->fillAmount, 0.0f, static_cast<float>(durationTime))
                   .SetEase(Ease::Linear);
  // It goes as soon as the level's ending begins.
  for (double left = durationTime + kAfterRing; left > 0 && (successRW || !IsLevelEnding());
       left -= The<Clock>().PreciseDeltaTime()) {
    // Waits frame by frame, so that an ending level is noticed at once. After a gift is taken the
    // ending no longer matters, and the loop just runs out its time.
    co_await NextFrame();
  }
  // For a taken gift the reward callback has already started C_Close, and a second one would
  // repeat the closing.
  if (!successRW) StartTask(C_Close());
}

// A copy of the gift leaves the bubble for where it is counted, so that the player sees what the video paid. It is
// the screen's own, so it stays while the bubble closes, and it carries its own flight.
void GamePlayRewarded::FlyToCounter() {
  // A negative type becomes a very large index here, so the bounds test below turns it away as
  // well.
  const auto type = static_cast<std::size_t>(giftType);
  if (type >= GiftIcons.size() || type >= giftCounters.size() || !GiftIcons[type] || !giftCounters[type]) return;
  SceneObject& icon = *GiftIcons[type];
  SceneObject* screen = Owner().Parent();
  SceneObject& flying = The<World>().Clone(icon, screen ? screen : &Owner());
  // The copy hangs under another parent than the icon may have, so its place is set in world terms
  // to start exactly over the icon.
  flying.SetWorldPosition(icon.WorldPosition());
  flying.StartTask(FlyOnceSeen(flying, giftCounters[type]));
}

Task GamePlayRewarded::C_Close() {
  // Switched off before the first wait, so the gift cannot be asked for while the bubble is
  // closing.
  if (rewardedButton) rewardedButton->SetEnabled(false);
  co_await Seconds(kCloseDelay);
  SetClose(true);
  // Leaves the closing animation time to play, since hiding the panel at once would cut it off.
  co_await Seconds(kCloseTime);
  if (rewardedPanel) rewardedPanel->SetActive(false);
}

void GamePlayRewarded::HintValueUpdate() {
  if (!Config()) return;
  const int hints = Duskel::GetOwnedQuantity(DuskelItemIds::Hint);
  if (hintBack) hintBack->SetActive(hints > 0);
  if (hintValue) hintValue->SetText(std::to_string(hints));
}

void GamePlayRewarded::WatchRewardedGift() {
  const bool ticket = OwnsTicket();
  if (!CanOffer(kBubblePlacement)) return;
  const std::optional<GiftNames> gift = GiftOf(giftType);
  if (GameManager::Instance()->State() == GameState::Success) return;
  // The bubble may be destroyed while the video plays, so the callback holds a handle and tests it
  // before it touches a member.
  const Handle<GamePlayRewarded> self = this;
  AdManager::Instance()->ShowRewardedVideo(
      std::string(kButtonPlacement),
      [self, ticket, gift] {
        BounceSolvedState();
        if (!ticket && gift) {
          SendWithSnapShot(AppConstants::FIRRewardedShow);
          SendWithSnapShot(AppConstants::FIRRewardedComplete);
          SendWithSnapShot(gift->firebase);
          SendToAdjust(gift->adjust);
        }
        if (!self) return;
        if (self->rewardedButton) self->rewardedButton->SetEnabled(false);
        // The countdown means nothing once the gift is paid, so the ring is hidden; OnDisable
        // shows it again for the next time.
        if (self->durationCircle) self->durationCircle->Owner().SetActive(false);
        self->successRW = true;
        if (gift) Duskel::AddItem(gift->item, gift->amount);
        // The hint has to be added before this, because HintValueUpdate reads the owned total.
        if (gift && gift->item == DuskelItemIds::Hint) self->HintValueUpdate();
        if (gift) self->FlyToCounter();
        self->StartTask(self->C_Close());
      },
      [] {
        BounceSolvedState();
        SendWithSnapShot(AppConstants::FIRRewardedShow);
        SendWithSnapShot(AppConstants::FIRRewardedFailed);
        LogInfo("Ads not finished, no reward");
      },
      gift ? std::string(gift->adTag) : std::string());
}

}  // namespace quorbit
