/*
 * Shows one bonus level in a panel with its lock, prices and video count, and unlocks it for keys,
 * points or watched videos. ReadLevel fills the level's data once, and RefreshButton redraws from
 * the player's record whenever tickets or the level's state change. Each way of paying ends in
 * Unlock, which stores the profile and then updates the map button and this panel. The unlock
 * variant in the app's configuration decides which of the buttons appear.
 */
#include "game/bonus/unlock/bonus_level_panel_button.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/asset_catalog.h"
#include "game/ads/ad_manager.h"
#include "game/analytics/game_events.h"
#include "game/bonus/bonus_level_manager.h"
#include "game/flow/game_manager.h"
#include "game/startup/app_constants.h"
#include "game/startup/init.h"
#include "game/startup/profile/profile_manager.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/inventory/duskel_item_ids.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;

constexpr std::string_view kPlacement = "SpecialLevelPanel";
constexpr float kThumbnailScaleA = 0.4f;
constexpr float kThumbnailScaleB = 0.7f;
constexpr int kShopKeys = 1;
constexpr int kShopBrainPoints = 0;

void Show(const Handle<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// A text is hidden through its owning object, so whatever sits on that object goes with it.
void Show(const Handle<Text>& text, bool shown) {
  if (text) text->Owner().SetActive(shown);
}

bool OwnsTicket() { return Duskel::GetOwnedQuantity(DuskelItemIds::Ticket) > 0; }

void SendWithSnapShot(std::string_view event) { SendToFirebase(event, GameManager::Instance()->GetProfileSnapShot()); }

const BonusLevelConfig* Config() { return BonusLevelManager::Instance().config.Get(); }

// Without a configuration the panel falls back to type 0.
int PanelsType() { return Config() ? Config()->BonusLevelPanelsType : 0; }

}  // namespace

void BonusLevelPanelButton::Describe(Type<BonusLevelPanelButton>& type) {
  type.Field("keyValue", &BonusLevelPanelButton::keyValue)
      .Field("watchCount", &BonusLevelPanelButton::watchCount)
      .Field("rewardedNumb", &BonusLevelPanelButton::rewardedNumb)
      .Field("levelNumb", &BonusLevelPanelButton::levelNumb)
      .Field("isMapButton", &BonusLevelPanelButton::isMapButton)
      .Field("rewardedPercent", &BonusLevelPanelButton::rewardedPercent)
      .Field("rwProcessFill", &BonusLevelPanelButton::rwProcessFill)
      .Field("levelNumbText", &BonusLevelPanelButton::levelNumbText)
      .Field("keyValueText", &BonusLevelPanelButton::keyValueText)
      .Field("bpValueText", &BonusLevelPanelButton::bpValueText)
      .Field("levelPanel", &BonusLevelPanelButton::levelPanel)
      .Field("playButton", &BonusLevelPanelButton::playButton)
      .Field("kyButton", &BonusLevelPanelButton::kyButton)
      .Field("rwButton", &BonusLevelPanelButton::rwButton)
      .Field("bpButton", &BonusLevelPanelButton::bpButton)
      .Field("defaultRVSprite", &BonusLevelPanelButton::defaultRVSprite)
      .Field("rwIcon", &BonusLevelPanelButton::rwIcon)
      .Field("ticketSprite", &BonusLevelPanelButton::ticketSprite)
      .Field("ignoredObject", &BonusLevelPanelButton::ignoredObject)
      .Field("requiredLevel", &BonusLevelPanelButton::requiredLevel)
      .Handler("UnlockLevelWithKey", &BonusLevelPanelButton::UnlockLevelWithKey)
      .Handler("UnlockLevelWithPoint", &BonusLevelPanelButton::UnlockLevelWithPoint)
      .Handler("WatchRewarded", &BonusLevelPanelButton::WatchRewarded)
      .Handler("PlayButton", &BonusLevelPanelButton::PlayButton);
}

Event<>& BonusLevelPanelButton::BonusLevelRefreshButton() { return The<Events>().refresh; }

// levelNumb is the index into the records, counted from 0. When it is out of range the record is
// looked up by bonusLevelData, which must be read by then. The reference points into the profile,
// so writing to it changes the player's data.
BonusLevel& BonusLevelPanelButton::Record() {
  std::vector<BonusLevel>& records = BonusLevelManager::User().BonusLevels;
  if (levelNumb >= 0 && levelNumb < static_cast<int>(records.size())) return records[levelNumb];
  return BonusLevelManager::Instance().GetUserLevelFromLevelData(bonusLevelData);
}

// Must run before anything else uses bonusLevelData, keyValue or rewardedNumb. OnStart and
// RefreshButton both call it behind levelRead, because OnEnable may refresh the panel before
// OnStart has run.
void BonusLevelPanelButton::ReadLevel() {
  levelRead = true;
  const std::vector<BonusLevelData>& levels = BonusLevelManager::Instance().Levels();
  // The level comes before the record, since Record may fall back to searching by bonusLevelData.
  if (levelNumb >= 0 && levelNumb < static_cast<int>(levels.size())) bonusLevelData = levels[levelNumb];
  watchCount = Record().watchCount;
  // Zero stands for no video offer: it stays when there is no configuration or no entry for this
  // level, and it keeps the video button hidden.
  rewardedNumb = 0;
  if (const BonusLevelConfig* config = Config()) {
    const auto& videos = config->bonusLevelRW.bonusLevelRwData;
    if (levelNumb >= 0 && levelNumb < static_cast<int>(videos.size())) rewardedNumb = videos[levelNumb].rewardedNumb;
  }
  // The price comes from the level's data and replaces any value set on the component.
  keyValue = bonusLevelData.unlockingRequiredKey;
}

void BonusLevelPanelButton::OnStart() {
  if (!levelRead) ReadLevel();
  LoadThumbnail();
  RefreshButton();
}

void BonusLevelPanelButton::LoadThumbnail() {
  const int panelsType = PanelsType();
  // Other panel types load no thumbnail here.
  if (panelsType != 0 && panelsType != 1) return;
  const float scale = panelsType == 0 ? kThumbnailScaleA : kThumbnailScaleB;
  // Only the panel's handle is captured, so the load may finish after this component is gone; the
  // thumbnail is destroyed if the panel has gone as well.
  const Handle<SceneObject> parent = levelPanel;
  The<AssetCatalog>().Instantiate(bonusLevelData.prefabName + "_P").Then([parent, scale](const auto& loaded) {
    if (!loaded.Succeeded() || !loaded.Get()) return;
    SceneObject& thumbnail = *loaded.Get();
    if (!parent) {
      thumbnail.Destroy();
      return;
    }
    thumbnail.SetParent(parent.Get(), Keep::LocalPlacement);
    thumbnail.SetLocalPosition({0, 0});
    thumbnail.scale = Vec2{scale};
    thumbnail.SetActive(true);
  });
}

// Listens only while enabled and refreshes at once, because changes made while it was disabled
// were not heard. A map button does not join the shared refresh event.
void BonusLevelPanelButton::OnEnable() {
  Duskel::ItemAdded().Subscribe(this, &BonusLevelPanelButton::UpdateButtons);
  Duskel::ItemRemoved().Subscribe(this, &BonusLevelPanelButton::UpdateButtons);
  if (!isMapButton) BonusLevelRefreshButton().Subscribe(this, &BonusLevelPanelButton::RefreshButton);
  RefreshButton();
  BonusLevelManager::Instance().ButtonUINeedsUpdate.Subscribe(this, &BonusLevelPanelButton::RefreshButton);
}

void BonusLevelPanelButton::OnDisable() {
  Duskel::ItemAdded().Unsubscribe(this, &BonusLevelPanelButton::UpdateButtons);
  Duskel::ItemRemoved().Unsubscribe(this, &BonusLevelPanelButton::UpdateButtons);
  BonusLevelRefreshButton().UnsubscribeAll(this);
  BonusLevelManager::Instance().ButtonUINeedsUpdate.UnsubscribeAll(this);
}

void BonusLevelPanelButton::RefreshButton() {
  if (!levelRead) ReadLevel();
  // Equals kLevelsPerBonusLevel * (levelNumb + 1), so the first panel, at index 0, already needs
  // one full group of main levels.
  const int required = kLevelsPerBonusLevel * levelNumb + kLevelsPerBonusLevel;
  const bool reachable = BonusLevelManager::User().OpenedLevel >= required;
  // Has to come before ButtonsActiveChanged, because variant 6 reads whether ignoredObject is
  // active to decide on the play button.
  Show(ignoredObject, !reachable);
  if (!reachable && requiredLevel) requiredLevel->text = std::to_string(required);
  ButtonsActiveChanged();
  // The count is taken from the record again, so a stored watch shows even if this panel did not
  // handle it.
  watchCount = Record().watchCount;
  ShowWatches();
  if (levelNumbText) levelNumbText->text = std::to_string(levelNumb + 1);
  if (keyValueText) keyValueText->text = std::to_string(keyValue);
  // The same product is charged by UnlockLevelWithPoint; change both together or the price shown
  // will differ from the price paid.
  if (bpValueText) bpValueText->text = std::to_string(keyValue * kPointsPerKey);
}

void BonusLevelPanelButton::ShowWatches() {
  // Guards the division below as well as the text. With 1 of 4 videos watched the text is 1/4 and
  // the bar is filled to 0.25; the clamp keeps extra watches from passing 1.
  if (rewardedNumb == 0) return;
  if (rewardedPercent) rewardedPercent->text = Format("{0}/{1}", watchCount, rewardedNumb);
  if (rwProcessFill) {
    rwProcessFill->fillAmount = std::clamp(static_cast<float>(watchCount) / static_cast<float>(rewardedNumb), 0.f, 1.f);
  }
}

void BonusLevelPanelButton::UpdateButtons(const std::string& itemid, int /*quantity*/) {
  // Tickets change the icon of the video button; keys and points change nothing drawn here, so
  // they are ignored.
  if (itemid == DuskelItemIds::Ticket) RefreshButton();
}

// Sets the play button from the lock first and then lets OrganizeButtons place the offers. The
// order matters for variant 6, which overrides the play button.
void BonusLevelPanelButton::ButtonsActiveChanged() {
  const BonusLevel& record = BonusLevelManager::Instance().GetUserLevelFromLevelData(bonusLevelData);
  Show(playButton, !record.isLocked);
  // Only panel type 1 hides the number, and only while the level is locked.
  Show(levelNumbText, !(PanelsType() == 1 && record.isLocked));
  // Variant 0, unlocking with keys alone, is also the choice when no configuration is loaded.
  const int variant = Init::Instance()->Config ? Init::Instance()->Config->specLevelUnlockVersion : 0;
  OrganizeButtons(record.isLocked, variant);
}

void BonusLevelPanelButton::OrganizeButtons(bool isLevelLock, int specialLevelVariant) {
  // The key button itself is never moved, so its position stays a fixed slot for whichever button
  // replaces it, however often this runs.
  const Vec2 keySlot = kyButton ? kyButton->position : Vec2(0);
  // The video button needs both a locked level and a video count above zero.
  const bool rewardedLocked = isLevelLock && rewardedNumb != 0;
  const auto moveToKeySlot = [keySlot](const Handle<SceneObject>& button) {
    if (button) button->position = keySlot;
  };
  switch (specialLevelVariant) {
    case 0:
      Show(kyButton, isLevelLock);
      Show(bpButton, false);
      Show(rwButton, false);
      break;
    case 1:
      Show(kyButton, isLevelLock);
      Show(bpButton, false);
      Show(rwButton, rewardedLocked);
      SetRewardedIcon();
      break;
    case 2:
      Show(kyButton, isLevelLock);
      Show(bpButton, isLevelLock);
      Show(rwButton, false);
      break;
    case 3:
      Show(kyButton, false);
      Show(bpButton, false);
      Show(rwButton, rewardedLocked);
      // The key button is hidden in this variant, so the video button takes its place.
      moveToKeySlot(rwButton);
      SetRewardedIcon();
      break;
    case 4:
      Show(kyButton, false);
      Show(bpButton, isLevelLock);
      moveToKeySlot(bpButton);
      Show(rwButton, false);
      break;
    case 5:
      Show(kyButton, false);
      Show(bpButton, isLevelLock);
      // Only the points button moves to the key's place; the video button stays in its own, so the
      // two do not overlap there.
      moveToKeySlot(bpButton);
      Show(rwButton, rewardedLocked);
      SetRewardedIcon();
      break;
    case 6:
      // Every reachable level plays for free.
      Show(kyButton, false);
      Show(bpButton, false);
      Show(rwButton, false);
      // ignoredObject is active while the level is out of reach, so play shows once it is
      // inactive, whatever the record's lock says.
      Show(playButton, !(ignoredObject && ignoredObject->IsActive()));
      break;
    // An unknown variant leaves the offers as they were.
    default: break;
  }
}

void BonusLevelPanelButton::SetRewardedIcon() {
  if (rwIcon) rwIcon->art = OwnsTicket() ? ticketSprite : defaultRVSprite;
}

// The record changes first, since the stored profile, the map button and this panel are all
// brought up to date from it. It does not check payment; callers do that before.
void BonusLevelPanelButton::Unlock() {
  Record().isLocked = false;
  ProfileManager::Instance()->SetUser(BonusLevelManager::User());
  // Map buttons are addressed by level number, counted from 1, hence levelNumb + 1.
  BonusLevelManager::Instance().UpdateBonusLevelButtonUI(levelNumb + 1);
  ButtonsActiveChanged();
}

// A balance equal to the price is enough: 3 keys buy a level that costs 3. With less, the shop
// opens in the given state, and nothing is taken or unlocked.
void BonusLevelPanelButton::UnlockWith(std::string_view itemId, int price, int shopState) {
  if (Duskel::GetOwnedQuantity(itemId) < price) {
    GameManager::Instance()->ShowShopPopupFromMainMenu(shopState);
    return;
  }
  Duskel::RemoveItem(itemId, price);
  Unlock();
}

void BonusLevelPanelButton::UnlockLevelWithKey() { UnlockWith(DuskelItemIds::Key, keyValue, kShopKeys); }

void BonusLevelPanelButton::UnlockLevelWithPoint() {
  UnlockWith(DuskelItemIds::Brainpoint, keyValue * kPointsPerKey, kShopBrainPoints);
}

// An owned ticket skips the tests for a connection and a loaded video, so the offer also works
// offline. Both cases go through ShowRewardedVideo, and without a ticket a failed test ends the
// call silently.
void BonusLevelPanelButton::WatchRewarded() {
  if (!OwnsTicket() &&
      (!GameManager::IsInternetConnection() || !GameManager::IsRewardedLoaded(std::string(kPlacement)))) {
    return;
  }
  AdManager::Instance()->ShowRewardedVideo(
      std::string(kPlacement),
      [self = Handle<BonusLevelPanelButton>(this)] {
        if (self) self->OnWatched();
      },
      [] {
        SendWithSnapShot(AppConstants::FIRRewardedShow);
        SendWithSnapShot(AppConstants::FIRRewardedFailed);
        LogInfo("Ads not finished, no reward");
      },
      std::string(AppConstants::SpecialLevelUnlockRW));
}

// Counts one watch, shows it, stores it and unlocks the level when the count is reached. The count
// is saved before the unlock, so a partial count such as 2 of 3 is kept too.
void BonusLevelPanelButton::OnWatched() {
  SendWithSnapShot(AppConstants::FIRRewardedShow);
  SendWithSnapShot(AppConstants::FIRRewardedComplete);
  SendToAdjust("rw_bonuslevelpanel");
  ++watchCount;
  LogInfo("TICKETTEST: WATCH COUNT: {0}", watchCount);
  ShowWatches();
  if (BonusLevelConfig* config = BonusLevelManager::Instance().config.Get()) {
    auto& videos = config->bonusLevelRW.bonusLevelRwData;
    if (levelNumb >= 0 && levelNumb < static_cast<int>(videos.size())) {
      // Keeps the loaded configuration's entry in step with the new count; the bounds test covers
      // a level without an entry.
      videos[levelNumb] = BonusLevelRWData(levelNumb, watchCount, rewardedNumb);
    }
  }
  // The count is the player's: it is stored with the profile, so that a restart does not forget a watch.
  Record().watchCount = watchCount;
  ProfileManager::Instance()->SetUser(BonusLevelManager::User());
  // Whole-number division: 2 of 3 gives 0 and 3 of 3 gives 1, so the level unlocks at the full
  // count or above. The zero test comes first to avoid dividing by zero.
  if (rewardedNumb != 0 && watchCount / rewardedNumb >= 1) {
    LogInfo("TICKETTEST: UNLOCKING WITH TICKET");
    UnlockLevelWithRewarded();
  }
}

void BonusLevelPanelButton::UnlockLevelWithRewarded() { Unlock(); }

// Opens the level without looking at the lock, which lets variant 6 play levels that were never
// unlocked. Showing the button only when play is allowed is left to ButtonsActiveChanged and
// OrganizeButtons.
void BonusLevelPanelButton::PlayButton() {
  SendToFirebase(AppConstants::FIRIAPSpecialLevelShow,
                 EventParameters{{std::string(AppConstants::FIRParamSpNo), std::to_string(bonusLevelData.levelNo)},
                                 {std::string(AppConstants::FIRParamSpQcode), bonusLevelData.prefabName},
                                 {std::string(AppConstants::FIRParamSpClickFrom), "Menu"}});
  BonusLevelManager::Instance().OpenLevel(bonusLevelData);
  BonusLevelManager::Instance().UpdateBonusLevelButtonUI(bonusLevelData.levelNo);
}

}  // namespace quorbit
