// The hints and skips of the game manager.

#include "engine/core/format.h"
#include "engine/scene/asset_catalog.h"
#include "game/ads/ad_manager.h"
#include "game/analytics/game_events.h"
#include "game/features/party/tovans_party_manager.h"
#include "game/features/quests/quest_manager.h"
#include "game/flow/cells/in_level_rewards.h"
#include "game/flow/game_manager.h"
#include "game/flow/popup_manager.h"
#include "game/flow/puzzles/single_stroke_drawer.h"
#include "game/screens/home/scroll_controller.h"
#include "game/screens/map/map_level_controls.h"
#include "game/screens/navigation/ui_names.h"
#include "game/screens/popups/hint_rewarded_popup.h"
#include "game/screens/vibration/vibration.h"
#include "game/startup/app_constants.h"
#include "game/startup/audio/audio_manager.h"
#include "game/startup/catalog/asset_catalog_extensions.h"
#include "game/startup/init.h"
#include "game/startup/settings.h"
#include "sdk/analytics/firebase_analytics_service.h"
#include "sdk/analytics/kestrune.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/player/player_data.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;
using OrteliaGames::GameUtilities::PlayerDataManager;

// Prefix of the stored flag that says a level's hint has been seen: RevealHint sets it and
// SkipToNextLevel requires it. It also tags the rewarded video that ShowHint asks for.
constexpr std::string_view kShowHintFlag = "ShowHint";
constexpr double kLookHintFirstShown = 3;
// The offer to make up the brain points comes this long after the popup that says they are short.
constexpr double kOfferDelay = 2;
constexpr double kHintAfterReward = 0.2;

enum HintButtonMode { kPay = 0, kRewarded = 1 };

// Pads the number to three digits, so level 7 gives "ShowHint007". The results are storage keys:
// with another format, flags that are already set would no longer be found.
std::string LevelFlag(std::string_view prefix, int levelNo) { return Format("{0}{1:000}", prefix, levelNo); }

// Paying is the fallback while there is no config. A value other than the two named modes leads to
// the popup offer at the end of ShowHint.
int HintButtonType() {
  const Handle<AppConfig>& config = Init::Instance()->Config;
  return config ? config->gamePlayHintButtonType : kPay;
}

}  // namespace

void GameManager::SetHintAndSkipValues() {
  hintPrice = AppConstants::GameDataShowHintAmount;
  skipPrice = AppConstants::GameDataSkipLevelAmount;
}

// Spends one item of its kind when there is one, or else the price in brain points. False when neither will do.
bool GameManager::Pay(std::string_view item, int price) {
  // An owned item goes first, so brain points stay untouched while one is left. With no item and a
  // price of 30, a balance of 30 is enough, while 29 returns false with nothing removed.
  if (Duskel::HasItem(item)) {
    Duskel::RemoveItem(item, 1);
    return true;
  }
  if (Duskel::GetOwnedQuantity(DuskelItemIds::Brainpoint) < price) return false;
  Duskel::RemoveItem(DuskelItemIds::Brainpoint, price);
  return true;
}

// Tries the free repeats first and returns at the first that fits; only then does a hint cost
// something. The button mode decides what: an item or brain points, an item or a video, or an item
// or the popup offer.
void GameManager::ShowHint() {
  HintRewardButtonStopEvent().Raise();
  // A hint that this play of the level has paid for is shown again for free, also while it is still loading.
  if (PopupManager::Instance()->ShowPopupAgain(std::string(AppConstants::GameDataHint) +
                                               std::to_string(ActiveLevel.LQ))) {
    AudioManager::Instance()->PlaySFX(std::string(AppConstants::SfxHint));
    return;
  }
  // The drawer's stroke, once seen in this run, is shown again for free.
  if (IsDrawOneLineLevel() && std::ranges::count(_drawOneLineHintUsedLevels, ActiveLevel.LQ) > 0) {
    AudioManager::Instance()->PlaySFX(std::string(AppConstants::SfxHint));
    if (SingleStrokeDrawer* drawer = DrawOneLineDrawer()) drawer->ShowHint();
    return;
  }
  // So is the picture inside a which-one-is-dead level.
  if (IsWhichOneIsDeadLevel() && std::ranges::count(_whichOneIsDeadHintUsedLevels, ActiveLevel.LQ) > 0) {
    AudioManager::Instance()->PlaySFX(std::string(AppConstants::SfxHint));
    ShowWhichOneIsDeadHint();
    return;
  }
  // RevealHint sets this however the hint was obtained, so it catches repeats that the checks
  // above let through. The popup is opened directly, because RevealHint would also store the
  // profile again.
  if (hintRevealed) {
    AudioManager::Instance()->PlaySFX(std::string(AppConstants::SfxHint));
    PopupManager::Instance()->ShowHintPopup(ActiveLevel.LQ);
    return;
  }
  const int mode = HintButtonType();
  // The gift bubble's count of hints follows what the hint costs.
  Event<>& hintsChanged = GamePlayRewarded::HintValueUpdateAction();
  if (mode == kPay) {
    if (!Pay(DuskelItemIds::Hint, hintPrice)) {
      PopupManager::Instance()->ShowNoVuzedPointPopup(std::string(PopupManager::NoVuzedPointKey));
      After(kOfferDelay, [this] { CallHintPanel(); });
      hintsChanged.Raise();
      return;
    }
    // Only a hint paid for in this mode counts towards the daily quests.
    QuestManager::Count(QuestType::UseHint, 1);
    RevealHint();
    hintsChanged.Raise();
    return;
  }
  // Brain points are not spent outside the pay mode: an owned hint is used up before a video or
  // the popup is offered.
  if (Duskel::HasItem(DuskelItemIds::Hint)) {
    Duskel::RemoveItem(DuskelItemIds::Hint, 1);
    RevealHint();
    if (mode == kRewarded) hintsChanged.Raise();
  } else if (mode == kRewarded) {
    // The video ends later, when this manager may be gone, so the callback holds a handle and
    // tests it instead of capturing this.
    const Handle<GameManager> self = this;
    const auto reveal = [self] {
      if (self) self->RevealHint();
    };
    AdManager::Instance()->ShowRewardedVideo(LevelFlag(kShowHintFlag, ActiveLevel.LN), reveal, {});
    hintsChanged.Raise();
  } else if (const auto offer = OrteliaGames::BasaltoCore::Mount<GamePlayHintRewardedPopUpController>(
                 OrteliaGames::BasaltoCore::Basalto::Instance()->UiRoot())) {
    offer->Open();
  }
}

// Charges nothing and checks nothing, so the caller must have settled the hint's cost already.
void GameManager::ShowHintAfterRVPopup() {
  RevealHint();
  GamePlayRewarded::HintValueUpdateAction().Raise();
}

void GameManager::RevealHint() {
  hintRevealed = true;
  AudioManager::Instance()->PlaySFX(std::string(AppConstants::SfxHint));
  PopupManager::Instance()->ShowHintPopup(ActiveLevel.LQ);
  UpdateUIText();
  UpdateUserProfile();
  const std::string flag = LevelFlag(kShowHintFlag, ActiveLevel.LN);
  // The stored flag outlasts hintRevealed. It limits the analytics event to the first hint of each
  // level number, and it keeps the skip unlocked when the level is played again.
  if (PlayerDataManager::Get<bool>(flag, false)) return;
  SendToFirebase(AppConstants::FIRCRHintUse, GetProfileSnapShot());
  PlayerDataManager::Set(flag, true);
}

void GameManager::LookHintFirst() {
  // One effect at a time, and none when no asset is named.
  if (lookHintFirstGO || lookHintFirstAssetRef.name.empty()) return;
  const Handle<GameManager> self = this;
  The<AssetCatalog>().Instantiate(lookHintFirstAssetRef.name, levelContainer.Get()).Then([self](const auto& effect) {
    // A failed load leaves lookHintFirstGO unset, so a later call tries again.
    if (!self || !effect.Succeeded()) return;
    self->lookHintFirstGO = effect.Get();
    Vibration::Vibrate(VibrationTypes::ImpactHeavy);
    AssetCatalogExtensions::ReleaseWithDelay(effect.Get(), kLookHintFirstShown);
  });
}

void GameManager::SkipToNextLevel() {
  Vibration::Vibrate(VibrationTypes::ImpactLight);
  // The flag is kept by level number, so a hint seen in an earlier play of this level unlocks the
  // skip too.
  if (!PlayerDataManager::Get<bool>(LevelFlag(kShowHintFlag, ActiveLevel.LN), false)) return LookHintFirst();
  HintRewardButtonStopEvent().Raise();
  // This event goes out at the first unlocked press for a level, even if the player then proves
  // short of brain points. The one after Pay goes out for each skip that is carried through.
  const std::string skipFlag = LevelFlag(AppConstants::FIRLevelSkip, ActiveLevel.LN);
  if (!PlayerDataManager::Get<bool>(skipFlag, false)) {
    SendToFirebase(AppConstants::FIRLevelSkip, GetProfileSnapShot());
    PlayerDataManager::Set(skipFlag, true);
  }
  // The same test that Pay makes, done ahead so that its result can be ignored below. Keep the two
  // in step, or a skip could go through unpaid.
  if (!Duskel::HasItem(DuskelItemIds::Skip) && Duskel::GetOwnedQuantity(DuskelItemIds::Brainpoint) < skipPrice) {
    PopupManager::Instance()->ShowNoVuzedPointPopup(std::string(PopupManager::NoVuzedPointKey));
    return;
  }
  AudioManager::Instance()->StopSFX(false);
  Pay(DuskelItemIds::Skip, skipPrice);
  QuestManager::Count(QuestType::UseSkip, 1);
  SendToFirebase(AppConstants::FIRCRSkipUse, GetProfileSnapShot());
  // Must come before the branches below: they read LevelIndex and OpenedLevel as the skip leaves
  // them.
  RecordSkip();
  const Handle<AppConfig>& config = Init::Instance()->Config;
  if (config && config->NonStopPlayModeEnabled) {
    SetActiveLevel(User().LevelIndex);
    // SetState ignores the state it is already in, so passing through Idle lets a return to
    // Playing be announced to listeners.
    SetState(GameState::Idle);
    GetLevel();
    return;
  }
  // The weekend party's start offer, on any day, when the skip has just passed its start level.
  const Handle<TovansPartyManager> party = TovansPartyManager::Instance();
  const bool partyEnabled = party && party->IsTovansPartyEnabled();
  SetState(GameState::Map);
  ScrollController::Instance()->ScrollToPage(std::string(UINames::Map));
  MapLevelControls& map = *MapLevelControls::Instance();
  map.ReturnToMap();
  map.GetLevel();
  map.SetMapLevel(User().LevelIndex);
  // With a start level of 10, skipping level 10 raises OpenedLevel to 11 and the offer opens. The
  // level popup is then left to that task, so this branch returns before opening it.
  if (partyEnabled && User().LevelIndex != AppConstants::GameDataLastLevel &&
      User().OpenedLevel == party->tovansPartyStartLevel + 1) {
    StartTask(C_OpenTovansPartyPopup(0));
    return;
  }
  map.OpenLevelPopup(User().LevelIndex);
}

// A skipped level counts as reached, and play moves past it.
void GameManager::RecordSkip() {
  UserProfile& user = User();
  const auto sameLevel = [this](const Level& level) { return level.LN == ActiveLevel.LN; };
  // With OpenedLevel and LevelIndex both at 12, skipping level 12 lists it and moves both to 13.
  // Skipping level 7 again after passing it lists nothing and leaves OpenedLevel alone; only
  // LevelIndex moves. Neither number goes beyond the last level.
  if (std::ranges::none_of(user.SkippedLevels, sameLevel)) {
    if (std::ranges::none_of(user.PassedLevels, sameLevel)) user.SkippedLevels.push_back(ActiveLevel);
    if (user.OpenedLevel < AppConstants::GameDataLastLevel && ActiveLevel.LN == user.OpenedLevel) ++user.OpenedLevel;
  }
  if (user.LevelIndex < AppConstants::GameDataLastLevel) ++user.LevelIndex;
  UpdateUserProfile();
}

// After a successful offer the points are topped up and ShowHint runs again from the start, so the
// hint is still paid for in the usual way.
void GameManager::CallHintPanel() {
  Settings::SetIsPopupActive(true);
  const Handle<GameManager> self = this;
  PopupManager::Instance()->ShowHintSkipShopPopupPanel(
      std::string(AppConstants::GetMoreCoinFromHint), [self](bool got) {
        Settings::SetIsPopupActive(false);
        if (!self || !got) return;
        SendToFirebase(AppConstants::FIRPopupShopHint, self->GetProfileSnapShot());
        self->AddFullFillRewardedAmount();
        self->After(kHintAfterReward, [self] {
          if (self) self->ShowHint();
        });
      });
}

// The brain-point counter of the gameplay screen offers brain points for a video.
void GameManager::ShowShopPopupFromGameplay() {
  // Two gates are raised here, and the callback lowers both whatever the answer. The one in
  // Settings is static and is lowered first, since the manager's own can only be reached while the
  // manager exists.
  SetIsPopupActive(true);
  Settings::SetIsPopupActive(true);
  const Handle<GameManager> self = this;
  PopupManager::Instance()->ShowHintSkipShopPopupPanel(std::string(AppConstants::GetMoreCoinFromRW), [self](bool got) {
    Settings::SetIsPopupActive(false);
    if (!self) return;
    self->SetIsPopupActive(false);
    if (!got) return;
    SendToFirebase(AppConstants::FIRPopupShopVuzed, self->GetProfileSnapShot());
    self->AddFullFillRewardedAmount();
  });
}

// The top-up comes before the retry, so that SkipToNextLevel's price check sees the new balance.
void GameManager::CallSkipPanel() {
  Settings::SetIsPopupActive(true);
  const Handle<GameManager> self = this;
  PopupManager::Instance()->ShowHintSkipShopPopupPanel(
      std::string(AppConstants::GetMoreCoinFromSkip), [self](bool got) {
        Settings::SetIsPopupActive(false);
        if (!self || !got) return;
        SendToFirebase(AppConstants::FIRPopupShopSkip, self->GetProfileSnapShot());
        self->AddFullFillRewardedAmount();
        self->SkipToNextLevel();
      });
}

void GameManager::AddFullFillRewardedAmount() {
  const Handle<AppConfig>& config = Init::Instance()->Config;
  const int amount = config ? config->WatchedAdRewardAmount : 0;
  const int owned = Duskel::GetOwnedQuantity(DuskelItemIds::Brainpoint);
  // With an amount of 100, a balance of 40 is emptied and becomes 100, while 150 becomes 250. A
  // balance of exactly 100 is not below the amount, so it becomes 200.
  if (owned < amount) Duskel::RemoveItem(DuskelItemIds::Brainpoint, owned);
  Duskel::AddItem(DuskelItemIds::Brainpoint, amount);
  UpdateUserProfile();
  UpdateUIText();
}

}  // namespace quorbit
