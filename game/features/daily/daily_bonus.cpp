/*
 * Works out which day of a seven-day bonus is due and runs the panel that pays it. DailyRewards
 * keeps the last claimed day and its time in the preferences and derives availableReward from
 * them. DailyBonusControls reads that value once, in BuildCards, and keeps it as the index
 * rewardDay. A claim stores the day, pays by rewardDay, animates the card and leaves after a
 * pause, while the exit button leaves directly. The timer has to be initialised before the panel
 * starts, since the panel does not check the time itself.
 */
#include "game/features/daily/daily_bonus.h"

#include "engine/core/clock.h"
#include "engine/core/preferences.h"
#include "engine/motion/tweens.h"
#include "game/features/daily/daily_reward_rules.h"
#include "game/flow/game_manager.h"
#include "game/startup/app_constants.h"
#include "game/startup/catalog/asset_catalog_extensions.h"
#include "sdk/framework/utilities/date_time_utility.h"

namespace quorbit {
namespace {

using OrteliaGames::Toolery::DateTimeUtility;

constexpr std::string_view kTarget = "Target";
constexpr std::string_view kPlayer = "Player";

// The zone offset of the moment, for a time written with its offset.
TimeSpan LocalOffset() { return The<Clock>().ZoneOffset(DateTimeUtility::UtcNow()); }

// Looks at direct children only and returns the first match, or null when no child has the tag, so
// callers test the result.
SceneObject* Tagged(const SceneObject& card, std::string_view tag) {
  for (int i = 0; i < card.ChildCount(); ++i) {
    if (card.Child(i).tag == tag) return &card.Child(i);
  }
  return nullptr;
}

}  // namespace

// --- The timer ---

void DailyRewards::Describe(Type<DailyRewards>& type) {
  type.Field("availableReward", &DailyRewards::availableReward).Field("lastReward", &DailyRewards::lastReward);
}

// The order matters: CheckRewards compares the stored claim with `now`, which RefreshTime sets.
void DailyRewards::InitializeTimer() {
  RefreshTime();
  CheckRewards();
}

void DailyRewards::RefreshTime() { now = DateTimeUtility::Now(); }

void DailyRewards::CheckRewards() {
  const Preferences& preferences = The<Preferences>();
  lastReward = preferences.GetInt(kLastDailyReward, 0);
  // A time that does not read is taken as none: the week starts again rather than the bonus stopping for good.
  lastRewardTime = DailyBonusRules::Read(preferences.GetString(kLastRewardTime), LocalOffset());
  // The result goes into the fields only. The preferences keep the old claim until ClaimPrize or
  // Reset changes them, so checking repeatedly is harmless to the stored week.
  const DailyBonusRules::Due due = DailyBonusRules::Check(lastRewardTime, lastReward, now);
  availableReward = due.availableReward;
  lastReward = due.lastReward;
}

void DailyRewards::ClaimPrize() {
  // With nothing due, nothing is stored, so an early call does not move the time of the last
  // claim. The time written is `now` as of the last RefreshTime, not the moment of this call.
  if (availableReward >= 1) {
    Preferences& preferences = The<Preferences>();
    preferences.SetInt(kLastDailyReward, availableReward);
    preferences.SetString(kLastRewardTime, DailyBonusRules::Write(now, LocalOffset()));
  }
  CheckRewards();
}

// Removes the stored claim only; the fields hold their old values until CheckRewards runs again.
void DailyRewards::Reset() {
  The<Preferences>().DeleteKey(kLastRewardTime);
  The<Preferences>().DeleteKey(kLastDailyReward);
}

// --- The panel ---

void DailyBonusControls::Describe(Type<DailyBonusControls>& type) {
  type.Field("dailyBonuses", &DailyBonusControls::dailyBonuses)
      .Field("vfx", &DailyBonusControls::vfx)
      .Field("claimButton", &DailyBonusControls::claimButton)
      .Handler("OnButtonClaim", &DailyBonusControls::OnButtonClaim)
      .Handler("OnButtonExit", &DailyBonusControls::OnButtonExit);
}

// Takes an index from 0, so day 1 is case 0; an index outside 0 to 6 gives nothing. Case 4 sets a
// flag to 1 rather than adding to a count, so granting it twice leaves one bonus.
void DailyBonusControls::GrantDay(int dayIndex) {
  GameManager& game = *GameManager::Instance();
  switch (dayIndex) {
    case 0: game.AddUserCoin(75); break;
    case 1: game.AddUserHint(1); break;
    case 2: game.AddUserSkip(1); break;
    case 3: game.AddUserHint(2); break;
    case 4: The<Preferences>().SetInt(AppConstants::PlayerPrefKeyLuckyWheelBonus, 1); break;
    case 5: game.AddUserCoin(100); break;
    case 6:
      game.AddUserCoin(75);
      game.AddUserHint(2);
      game.AddUserSkip(2);
      break;
    default: break;
  }
}

void DailyBonusControls::OnStart() {
  for (const Handle<Particles>& effect : vfx) {
    if (effect) effect->Stop();
  }
  StartTask(BuildCards());
}

Task DailyBonusControls::BuildCards() {
  const int available = DailyRewards::Instance()->availableReward;
  // Turns a day into an index: day 3 gives 2. Cards 0, 1 and 2 then show their target, and cards 0
  // and 1 their player child too.
  rewardDay = available >= 1 && available <= DailyBonusRules::kDays ? available - 1 : 0;
  for (int i = 0; i < std::ssize(dailyBonuses); ++i) {
    const Handle<SceneObject> card = dailyBonuses[i];
    if (!card) continue;
    if (i <= rewardDay) {
      if (SceneObject* target = Tagged(*card, kTarget)) target->SetActive(true);
      if (SceneObject* player = Tagged(*card, kPlayer); player && i != rewardDay) player->SetActive(true);
    }
    co_await Seconds(kCardPause);
    // Tested again because the card may have been destroyed during the pause. Growth takes longer
    // than the pause, so neighbouring cards overlap as they grow.
    if (card) ScaleTo(*card, Vec2(1), kCardGrowTime).SetEase(Ease::OutElastic);
  }
}

void DailyBonusControls::OnButtonClaim() {
  for (const Handle<Particles>& effect : vfx) {
    if (effect) effect->Play();
  }
  DailyRewards::Instance()->ClaimPrize();
  // Pays by rewardDay, which BuildCards fixed, because ClaimPrize has just worked out
  // availableReward afresh.
  GrantDay(rewardDay);
  if (rewardDay < std::ssize(dailyBonuses) && dailyBonuses[rewardDay]) {
    SceneObject& card = *dailyBonuses[rewardDay];
    card.SetAsLastSibling();
    if (SceneObject* parent = card.Parent()) MoveTo(card, parent->LocalRect().Center(), kClaimTime);
    ScaleTo(card, Vec2(kClaimScale), kClaimTime).SetEase(Ease::InCubic);
    if (SceneObject* target = Tagged(card, kTarget)) {
      if (Button* button = target->Find<Button>()) button->interactable = false;
    }
  }
  // GrantDay pays on each call, so the button is switched off to stop a second press from paying
  // again.
  if (claimButton) claimButton->interactable = false;
  StartTask(Claimed());
}

Task DailyBonusControls::Claimed() {
  // Three seconds outlast the one-second move and scale of the card, so the panel does not vanish
  // in mid-animation.
  co_await Seconds(kLeaveAfterClaim);
  Leave();
}

void DailyBonusControls::OnButtonExit() { Leave(); }

void DailyBonusControls::Leave() {
  Owner().SetActive(false);
  GameManager::Instance()->SetIsPopupActive(false);
  GameManager::Instance()->SetState(GameState::Map);
  AssetCatalogExtensions::ReleaseWithDelay(&Owner(), kReleaseDelay);
}

}  // namespace quorbit
