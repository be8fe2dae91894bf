/*
 * Loads the gift-box configuration, supplies the screen with its weighted rewards, grants what a
 * box yields and takes the player onward afterwards. Inject sets the configuration up, and
 * GetGiftBoxEntries then turns its table into the scale for one screen, from which GetRandomReward
 * draws. Leaving runs from NextLevel to OnNextLevel, either directly or through an interstitial
 * whose outcome arrives as one of three events. The members leaving and waitingForInterstitial
 * carry that wait, and OnNextLevel clears both.
 */
#include "game/features/giftbox/gift_box_manager.h"

#include <cmath>
#include <memory>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text_utilities.h"
#include "game/ads/ad_manager.h"
#include "game/analytics/game_events.h"
#include "game/features/cosmetics/cosmetic_grant.h"
#include "game/features/cosmetics/cosmetic_panel_controls.h"
#include "game/flow/game_manager.h"
#include "game/startup/app_constants.h"
#include "game/startup/audio/audio_manager.h"
#include "game/startup/catalog/asset_catalog_extensions.h"
#include "game/startup/init.h"
#include "game/startup/utilities/utility_extensions.h"
#include "sdk/ads/halvane.h"
#include "sdk/framework/utilities/og_utility.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/inventory/duskel_item_ids.h"
#include "sdk/services/remote/orbisk.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;
using OrteliaGames::HalvaneModule::Halvane;
using OrteliaGames::Toolery::InitializationResult;

// A player who has opened no later level sees no interstitial on leaving, where that is switched on.
constexpr int kLastLevelWithoutInterstitial = 5;
// The screen is hidden at once and destroyed a little later, once nothing of it is still playing.
constexpr float kReleaseDelay = 3;

// The profile snapshot is taken as the event is sent, so an event sent from an ad callback
// describes the player at that later moment.
void SendWithSnapShot(std::string_view event) { SendToFirebase(event, GameManager::Instance()->GetProfileSnapShot()); }

// An empty text counts as blank, since all_of holds for an empty range. The unsigned char matters:
// isspace is undefined for the negative values that a plain char can take.
bool IsBlank(const std::string& text) {
  return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void GiftBoxManager::Inject() {
  GiftBoxManager& manager = Instance();
  // The configuration has to be in place before Initialize, because OnInitialize reads it. When
  // none could be loaded, start-up reports failure and nothing is registered for remote settings.
  manager.Config = OrteliaGames::Toolery::OGUtility::LoadConfig<GiftBoxConfig>();
  manager.Initialize();
  if (manager.Config) OrteliaGames::OrbiskModule::Orbisk::RegisterConfig(manager.Config);
}

void GiftBoxManager::OnInitialize(OrteliaGames::Toolery::ResultCallback setResult) {
  if (!Config || !Config->enabled) return setResult(InitializationResult::FailedToInitialize);
  if (!IsBlank(Config->rewardsJson)) {
    try {
      // The text is parsed into a temporary and only then assigned, so an exception leaves the
      // packaged table whole. A text that parses to an empty list does replace the table, and the
      // screen's scale is then empty.
      Config->rewards.rewards = FromJson<GiftBoxRewardCollection>(Config->rewardsJson).rewards;
    } catch (const std::exception& error) {
      // The packaged table stays in use.
      LogError("The gift-box rewards cannot be read: {0}", error.what());
    }
  }
  // An unreadable table still counts as a successful start, because the packaged one can serve.
  setResult(InitializationResult::Initialized);
}

// --- The draws ---

GiftBoxScale GiftBoxManager::GetEntriesFromRewards(const std::vector<GiftBoxReward>& rewards) {
  return BuildGiftBoxScale(rewards);
}

const GiftBoxEntry* GiftBoxManager::GetRandomEntry(const GiftBoxScale& scale) {
  return DrawGiftBoxEntry(scale, The<Random>());
}

// The reward is returned as a copy and may outlive the scale. Index 0 is also a real entry's
// index, so a caller tells failure by the missing reward and not by the index.
std::tuple<int, float, float, std::optional<GiftBoxReward>> GiftBoxManager::GetRandomReward(const GiftBoxScale& scale) {
  if (const GiftBoxEntry* entry = GetRandomEntry(scale)) {
    return {entry->index, entry->startProbability, entry->endProbability, entry->reward};
  }
  LogError("Error getting random value of rewards in giftbox");
  return {0, 0.0f, 0.0f, std::nullopt};
}

GiftBoxScale GiftBoxManager::GetGiftBoxEntries() const {
  if (!Config) return {};
  // The chosen rewards get a scale of their own. An entry's index is therefore its place among the
  // rewards shown, and its odds are its weight against theirs, not against the whole table.
  return BuildGiftBoxScale(PickGiftBoxRewards(Config->rewards.rewards, Config->howManyGiftItemsOnUI, The<Random>()));
}

// --- The grant ---

void GiftBoxManager::SaveGiftsToProfile(const GiftBoxReward& gift) {
  if (gift.rewardType == GiftBoxRewardType::Item) {
    if (gift.thumbnailId == kCosmetic) {
      const Handle<CosmeticPanelControls> catalogue = CosmeticPanelControls::Existing();
      const CosmeticGrant grant =
          catalogue ? CosmeticGifts::GrantRandom(
                          {catalogue->mouthList.Get(), catalogue->eyesList.Get(), catalogue->hairList.Get()})
                    : CosmeticGifts::GrantRandom({});
      LogInfo("You earned {0} cosmetic", gift.itemReward.itemId);
      // Raised after the grant, and only when it produced an item. Listeners get the id that was
      // granted, whereas the log line above names the id from the reward table.
      if (grant.IsItem()) OnRewardGiven().Raise(grant.itemId);
    } else if (gift.thumbnailId == kSpin) {
      Duskel::AddItem(DuskelItemIds::Spin, 1);
      LogInfo("You earned {0} freespin", gift.itemReward.itemId);
    }
    return;
  }
  // Fractions are dropped, so 2.9 grants 2 and 0.9 grants 0. The log lines below print the value
  // before truncation.
  const int amount = static_cast<int>(std::trunc(gift.valueReward.value));
  if (gift.thumbnailId == kBrainpoint) {
    Duskel::AddItem(DuskelItemIds::Brainpoint, amount);
    LogInfo("You earned {0} brainpoint", gift.valueReward.value);
  } else if (gift.thumbnailId == kKey) {
    Duskel::AddItem(DuskelItemIds::Key, amount);
    LogInfo("You earned {0} key", gift.valueReward.value);
  }
}

// --- The screen's video ---

void GiftBoxManager::WatchRewardedAdsWithBoxIndex(std::function<void(int)> onSuccessCallback, int boxIndex,
                                                  bool isSecondChange) {
  const bool canWatch =
      Duskel::HasItem(DuskelItemIds::Ticket) ||
      (GameManager::IsInternetConnection() && GameManager::IsRewardedLoaded(std::string(kRewardedFrom)));
  // Neither callback runs in this case, so a caller that waits for an answer has to allow for
  // none.
  if (!canWatch) return;
  // One answer for each request, however the ad reports.
  const auto answered = std::make_shared<bool>(false);
  const auto succeeded = [answered, onSuccessCallback, boxIndex] {
    // The exchange returns the old flag: the first report finds false and goes on, and a later one
    // finds true and stops. Both callbacks share the flag through a shared_ptr because they
    // outlive this call.
    if (std::exchange(*answered, true)) return;
    // The show event is sent together with the outcome and not when the ad appears, so each
    // answered request counts as one show and either one completion or one failure.
    SendWithSnapShot(AppConstants::FIRRewardedShow);
    SendWithSnapShot(AppConstants::FIRRewardedComplete);
    if (onSuccessCallback) onSuccessCallback(boxIndex);
  };
  const auto failed = [answered] {
    if (std::exchange(*answered, true)) return;
    SendWithSnapShot(AppConstants::FIRRewardedShow);
    SendWithSnapShot(AppConstants::FIRRewardedFailed);
    LogInfo("Ads not finished, no reward");
  };
  // The first box goes under the tag that ends in 2, the second chance under the one that ends in 1.
  const std::string_view tag = isSecondChange ? AppConstants::GiftBox1RW : AppConstants::GiftBox2RW;
  AdManager::Instance()->ShowRewardedVideo(std::string(kRewardedFrom), succeeded, failed, std::string(tag));
}

// --- Analytics ---

void GiftBoxManager::SendRewardedClickEvents(bool isSecondChance) {
  // The second chance takes the number 2 here, while its ad tag in WatchRewardedAdsWithBoxIndex
  // ends in 1, so events and ad tags cannot be paired by number.
  SendWithSnapShot(isSecondChance ? AppConstants::FIRRWGiftBox2Click : AppConstants::FIRRWGiftBox1Click);
}

void GiftBoxManager::SendRewardedCompleteEvents(bool isSecondChance) {
  SendWithSnapShot(isSecondChance ? AppConstants::FIRRWGiftBox2Complete : AppConstants::FIRRWGiftBox1Complete);
  SendToAdjust(isSecondChance ? "rw_giftbox2" : "rw_giftbox1");
}

void GiftBoxManager::SendRewardedShowEvent(bool isSecondChance) {
  SendWithSnapShot(isSecondChance ? AppConstants::FIRRWGiftBox2Show : AppConstants::FIRRWGiftBox1Show);
}

void GiftBoxManager::GiftBoxAwaken(const Object* screen, std::function<void()> handler) {
  // The screen is the subscription's key. GiftBoxDestroyed must be given the same pointer before
  // the screen goes, or the handler would still be called after it.
  Halvane::RewardedVideo().Shown.Subscribe(screen, [handler](auto) { handler(); });
}

void GiftBoxManager::GiftBoxDestroyed(const Object* screen) { Halvane::RewardedVideo().Shown.UnsubscribeAll(screen); }

// --- Leaving ---

void GiftBoxManager::NextLevel(Handle<SceneObject> giftbox) {
  AudioManager::Instance()->StopSFX(false);
  // A second request during the wait stops here. Going on would subscribe the three events again
  // and ask for another ad.
  if (waitingForInterstitial) return;
  leaving = giftbox;
  const AppConfig* config = Init::Instance()->Config.Get();
  // Any one of these is enough to skip the ad. With the first levels excluded, a player whose
  // opened level is 5 goes straight on, and one at 6 gets the ad if it is loaded and there is a
  // connection.
  const bool noInterstitial =
      !config || !config->InterstitialAfterWinEnabled ||
      (config->InterstitialFirstLevelsDisabled && GameManager::User().OpenedLevel <= kLastLevelWithoutInterstitial) ||
      !Halvane::Interstitial().IsLoaded() || !UtilityExtensions::IsHaveInternetConnection();
  if (noInterstitial) return OnNextLevel();
  // The ad manager's cap may keep the ad back, and then only PassInterstitial comes: any of the three goes on once.
  ListenForInterstitial(true);
  // The listeners are in place before this call, so an outcome reported during it is not missed.
  GameManager::Instance()->ShowInterstitial(std::string(AppConstants::GiftboxInterstitial));
}

// The flag changes together with the subscriptions, so it tells whether they exist. An event added
// to one branch needs its counterpart in the other.
void GiftBoxManager::ListenForInterstitial(bool listen) {
  waitingForInterstitial = listen;
  auto& interstitial = Halvane::Interstitial();
  AdManager& ads = *AdManager::Instance();
  if (listen) {
    interstitial.Closed.Subscribe(this, &GiftBoxManager::OnInterstitialClosed);
    interstitial.FailedToShow.Subscribe(this, &GiftBoxManager::OnNextLevel);
    ads.PassInterstitial.Subscribe(this, &GiftBoxManager::OnNextLevel);
  } else {
    interstitial.Closed.Unsubscribe(this, &GiftBoxManager::OnInterstitialClosed);
    interstitial.FailedToShow.Unsubscribe(this, &GiftBoxManager::OnNextLevel);
    ads.PassInterstitial.Unsubscribe(this, &GiftBoxManager::OnNextLevel);
  }
}

void GiftBoxManager::OnNextLevel() {
  // The listeners go first, so a further event from the same ad cannot move the player on twice.
  // On the direct way nothing was subscribed and this is skipped.
  if (waitingForInterstitial) ListenForInterstitial(false);
  GameManager& game = *GameManager::Instance();
  const AppConfig* config = Init::Instance()->Config.Get();
  const int levelIndex = GameManager::User().LevelIndex;
  if (config && config->NonStopPlayModeEnabled) {
    game.SetActiveLevel(levelIndex);
    game.GetLevel();
    game.SetState(GameState::Playing);
    LogInfo("OnGameStateChanged GiftBoxManager OnNextLevel if");
  } else {
    // The map, walked to the level, with its level popup.
    game.DefaultLevelEndRoutine();
    LogInfo("OnGameStateChanged GiftBoxManager OnNextLevel else");
  }
  // The exchange empties the member, so the screen is released once and no handle to it is kept
  // for the next leave. This comes last, after the game has been sent on its way.
  if (const Handle<SceneObject> screen = std::exchange(leaving, {})) {
    AssetCatalogExtensions::DisableAndReleaseWithDelay(screen, 0, kReleaseDelay);
  }
}

}  // namespace quorbit
