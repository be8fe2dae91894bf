/*
 * Runs the map between levels: it mounts the two level popups, fills their models before opening
 * them, starts levels, walks the character along the road and hands out map gifts. The steps share
 * mapState, which is Playing during a walk, Gift while a gift is being opened, and Idle again once
 * the walk ends or SetMapLevel chooses a level. A finished walk leads to OpenMapGift when a gift
 * is waiting, and closing the gift leads, after a delay, back to SetMapLevel.
 */
#include "game/screens/map/map_level_controls.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/text/localization.h"
#include "game/bonus/bonus_level_manager.h"
#include "game/features/map/map_road_controls.h"
#include "game/features/map/number_button_controls.h"
#include "game/features/party/tovans_party_manager.h"
#include "game/features/race/sky_race_manager.h"
#include "game/flow/game_manager.h"
#include "game/startup/crash_reports.h"
#include "game/startup/profile/profile_manager.h"
#include "game/startup/utilities/utility_extensions.h"
#include "sdk/framework/popups/basalto.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/inventory/duskel_item_ids.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;

// These values are compared with the GiftType of the gift table's entries, so renumbering them
// would change which reward an entry pays.
enum GiftType { kBrainPoints = 0, kHints = 1, kSkips = 2 };

// The row of the gift table for that level, if it has one.
std::optional<GiftRow> GiftRowOf(const MapGifts& gifts, int level) {
  if (!gifts.Rows) return std::nullopt;
  // The first row with the level wins if the table repeats one. The row is returned as a copy, so
  // callers do not hold on to the table.
  const auto row = std::ranges::find(*gifts.Rows, level, &GiftRow::Level);
  if (row == gifts.Rows->end()) return std::nullopt;
  return *row;
}

// A key that was never written reads as 0, meaning not collected. OpenMapGift writes the same key,
// built by the same function.
bool IsCollected(int level) { return The<Preferences>().GetInt(NumberButtonControls::MapGiftKey(level), 0) != 0; }

}  // namespace

void MapGiftControls::Describe(Type<MapGiftControls>& type) {
  type.Field("giftImage", &MapGiftControls::giftImage)
      .Field("giftAmountText", &MapGiftControls::giftAmountText)
      .Field("pointSprite", &MapGiftControls::pointSprite)
      .Field("hintSprite", &MapGiftControls::hintSprite)
      .Field("skipSprite", &MapGiftControls::skipSprite);
}

// Only dresses the window; the reward itself is paid by OpenMapGift. Exceptions stop here, so a
// failing picture or text does not keep the player from getting the gift. An amount of 5 is shown
// as "+5".
void MapGiftControls::PlayGiftAnimation(const Gift& gift) {
  try {
    if (giftImage) {
      if (gift.GiftType == kSkips) giftImage->art = skipSprite;
      if (gift.GiftType == kHints) giftImage->art = hintSprite;
      if (gift.GiftType == kBrainPoints) giftImage->art = pointSprite;
    }
    if (giftAmountText) giftAmountText->SetText(Format("+{0}", gift.Amount));
  } catch (const std::exception& error) {
    ReportCaught("MapGiftControls.PlayGiftAnimation", error);
  }
}

void MapLevelControls::Describe(Type<MapLevelControls>& type) {
  type.Field("finalWindow", &MapLevelControls::finalWindow)
      .Field("notificationPermissionPanel", &MapLevelControls::notificationPermissionPanel)
      .Field("mapgiftWindom", &MapLevelControls::mapgiftWindom)
      .Field("drawOneTouchLevelSprites", &MapLevelControls::drawOneTouchLevelSprites)
      .Handler("PlayLevel", &MapLevelControls::PlayLevel)
      .Handler("CloseLevelPopup", &MapLevelControls::CloseLevelPopup)
      .Handler("CloseBonusLevelPopup", &MapLevelControls::CloseBonusLevelPopup)
      .Handler("OpenMapGift", &MapLevelControls::OpenMapGift)
      .Handler("OnMapGiftContinue", &MapLevelControls::OnMapGiftContinue);
}

// Looked up again on each call, so the delayed callbacks below read the profile as it is when they
// fire.
UserProfile& MapLevelControls::User() { return ProfileManager::Instance()->User(); }

void MapLevelControls::OnCreate() {
  SceneSingleton::OnCreate();
  // Both lists hold consecutive question numbers. A question's position in this one is also the
  // index of its picture in drawOneTouchLevelSprites, so the pictures must be kept in the same
  // order. Clearing first keeps a second call from doubling the entries.
  drawOneTouchLevels.clear();
  for (int i = 0; i < kDrawOneTouchCount; ++i) drawOneTouchLevels.push_back(kFirstDrawOneTouch + i);
  whichOneIsDeadLevels.clear();
  for (int i = 0; i < kWhichOneIsDeadCount; ++i) whichOneIsDeadLevels.push_back(kFirstWhichOneIsDead + i);
}

void MapLevelControls::OnStart() {
  After(kStartDelay, [this] { DelayStart(); });
}

// The popups are mounted only here, after the start delay, which is why the methods that open or
// close them test their handles first.
void MapLevelControls::DelayStart() {
  CheckLanguage();
  using OrteliaGames::BasaltoCore::Basalto;
  levelPopupController = Basalto::Instance()->MountSingle<LevelPopupController>("");
  bonusLevelPopupController = Basalto::Instance()->MountSingle<BonusLevelPopupController>("");
}

void MapLevelControls::OnEnable() {
  The<Localization>().changed.Subscribe(this, &MapLevelControls::OnLanguageChanged);
  GameManager::GameStateChanged().Subscribe(this, &MapLevelControls::OnGameStateChanged);
}

void MapLevelControls::OnDisable() {
  The<Localization>().changed.Unsubscribe(this, &MapLevelControls::OnLanguageChanged);
  GameManager::GameStateChanged().Unsubscribe(this, &MapLevelControls::OnGameStateChanged);
}

void MapLevelControls::CheckLanguage() {
  // The flag goes in as the state left by the previous call and comes back as the new one, so it
  // has to be stored each time.
  IsThaiFontEnabled = UtilityExtensions::OrganiseTextViewByLang(IsThaiFontEnabled, Owner());
}

// The return to the map chooses the current level again a second later; once a level is being played, that would
// load it a second time under the player's feet.
void MapLevelControls::OnGameStateChanged(GameState state, GameState /*old*/) {
  if (state == GameState::Playing || state == GameState::BonusLevelPlaying) delayedReturn.Stop();
}

void MapLevelControls::SetMapLevel(int levelNo) {
  mapState = MapState::Idle;
  GameManager::Instance()->SetActiveLevel(levelNo);
}

bool MapLevelControls::IsAnyPopupOpen() const {
  // Both popups stay mounted after closing, so a set handle does not mean an open popup; being
  // active in the hierarchy does.
  const auto open = [](const auto& popup) { return popup && popup->Owner().IsActiveInHierarchy(); };
  return open(levelPopupController) || open(bonusLevelPopupController);
}

void MapLevelControls::OpenLevelPopup(int levelNo) {
  GameManager& game = *GameManager::Instance();
  if (game.IsPopupActive() || !levelPopupController) return;
  LevelPopupModel& model = levelPopupController->Model();
  // The preview is looked up by the question of the active level, not by levelNo, so the active
  // level has to be chosen before the popup is opened.
  const int question = game.ActiveLevel.LQ;
  const auto preview = std::ranges::find(drawOneTouchLevels, question);
  const auto index = static_cast<std::size_t>(preview - drawOneTouchLevels.begin());
  // An empty name hides the preview. It covers both a question outside the list and a picture list
  // too short for it.
  model.drawOneTouchSprite.Set(preview != drawOneTouchLevels.end() && index < drawOneTouchLevelSprites.size()
                                   ? drawOneTouchLevelSprites[index].name
                                   : std::string());
  model.levelIndex.Set(levelNo);
  model.vuzedPoint.Set(Duskel::GetOwnedQuantity(DuskelItemIds::Brainpoint));
  model.keyPoint.Set(Duskel::GetOwnedQuantity(DuskelItemIds::Key));
  // The level race, while one runs: its progress and the rank the player would have now.
  if (const Handle<SkyRaceManager> race = SkyRaceManager::IsCreated() ? SkyRaceManager::Instance() : nullptr) {
    // The order of these four matters: setting the rank makes the view draw the rows from the
    // count and range it has stored, so it goes last.
    model.skyRaceActive.Set(race->IsSkyRaceActive && race->IsSkyRaceStarted && !race->IsSkyRaceFinished);
    model.skyRaceCompletedLevels.Set(race->CalculateCompletedLevels());
    model.skyRaceRange.Set(race->SkyRaceRange);
    model.skyRaceTovansRank.Set(race->CalculateTovansRank());
  }
  // The weekend party's line.
  if (const Handle<TovansPartyManager> party = TovansPartyManager::Instance()) {
    // Comes after the race because the view decides whose turn it is by looking at the race panel.
    // The range closes the block, since it draws the bar and the status from the values set before
    // it.
    model.tovansPartyActive.Set(party->isTovansPartyActive);
    model.tovansPartyCompletedLevels.Set(party->TovansPartyTotalLevelsPassed);
    model.tovansPartySmallGiftActive.Set(party->IsTovansPartySmallGiftActive());
    model.tovansPartySmallGiftGiven.Set(party->IsTovansPartySmallGiftGiven());
    model.tovansPartyRange.Set(party->TovansPartyTargetLevelCount());
  }
  levelPopupController->Open();
}

void MapLevelControls::OpenLevelPopup(const BonusLevelData& levelData, BonusLevelPopupState popupState) {
  const Handle<BonusLevelConfig>& config = BonusLevelManager::Instance().config;
  if (!config || !config->IsBonusLevelEnabled || !bonusLevelPopupController) return;
  BonusLevelPopupModel& model = bonusLevelPopupController->Model();
  model.bonusLevelData.Set(levelData);
  model.popupState.Set(popupState);
  model.levelNumber.Set(levelData.levelNo);
  model.unlockingRequiredKey.Set(levelData.unlockingRequiredKey);
  // The player's record keeps the watches across launches; the configuration's count starts again at each.
  int watched = BonusLevelManager::Instance().GetUserLevelFromLevelData(levelData).watchCount;
  const std::vector<BonusLevelRWData>& rewarded = config->bonusLevelRW.bonusLevelRwData;
  // Level numbers count from 1 and rows from 0, so level 3 reads row 2 and needs at least three
  // rows. The larger count wins: 2 on the record against 1 in the configuration gives 2.
  if (levelData.levelNo >= 1 && levelData.levelNo - 1 < std::ssize(rewarded)) {
    watched = std::max(watched, rewarded[levelData.levelNo - 1].watchCount);
  }
  model.rewardedWatchedCount.Set(watched);
  bonusLevelPopupController->Open();
}

void MapLevelControls::OpenBonusLevel() {
  if (bonusLevelPopupController) bonusLevelPopupController->OpenBonusLevel();
}

void MapLevelControls::CloseBonusLevelPopup() {
  if (bonusLevelPopupController) bonusLevelPopupController->Close();
}

void MapLevelControls::CloseLevelPopup() {
  if (levelPopupController) levelPopupController->Close();
}

// Closes the popup itself because it is also registered as a handler and can be reached without
// the popup's own Play button.
void MapLevelControls::PlayLevel() {
  CharacterAnimation(true, false);
  GameManager::Instance()->GetLevel();
  CloseLevelPopup();
}

// Unlike GameManager's method of the same name, this loads nothing: it starts the same walk as
// ReturnToMap but does not choose a level afterwards.
void MapLevelControls::GetLevel() { CharacterAnimation(false, true); }

void MapLevelControls::ReturnToMap() {
  CharacterAnimation(false, true);
  // Stopping the earlier timer first means that two returns in quick succession choose the level
  // once, not twice.
  delayedReturn.Stop();
  delayedReturn = After(kReturnDelay, [this] { SetMapLevel(User().LevelIndex); });
}

void MapLevelControls::CharacterAnimation(bool levelStartMove, bool playFirstTime) {
  // Set before the walk is requested: if the arrival were reported during the call itself, setting
  // it afterwards would overwrite the Idle of CharacterAnimationFinished.
  mapState = MapState::Playing;
  try {
    const Handle<MapRoadControls> road = MapRoadControls::Instance();
    // With no walk to make the road reports nothing back, and the map would stay busy, deaf to every tap.
    if (!road->MoveCharacterToNextPosition(levelStartMove, playFirstTime, [this] { CharacterAnimationFinished(); })) {
      mapState = MapState::Idle;
    }
  } catch (const std::exception& error) {
    LogError("{0}", error.what());
    ReportCaught("MapLevelControls.CharacterAnimation", error);
  }
}

// The mascot has arrived: a gift that waits on his level opens now.
void MapLevelControls::CharacterAnimationFinished() {
  mapState = MapState::Idle;
  if (HaveMapGift()) OpenMapGift();
}

// A gift waits when the opened level has a row in the table and has not been collected. Any
// exception on the way counts as no gift, so the end of a walk goes on without one.
bool MapLevelControls::HaveMapGift() {
  try {
    const int level = User().OpenedLevel;
    return GiftRowOf(AppManager::Instance()->GetMapGifts(), level).has_value() && !IsCollected(level);
  } catch (const std::exception&) {
    return false;
  }
}

void MapLevelControls::OpenMapGift() {
  mapState = MapState::Gift;
  try {
    const int level = User().OpenedLevel;
    const MapGifts& gifts = AppManager::Instance()->GetMapGifts();
    // Only a row of this level, and only once: without one there is nothing to give.
    const std::optional<GiftRow> row = GiftRowOf(gifts, level);
    // Checked again although HaveMapGift asks the same, because this method is also a handler of
    // its own. Throwing leads to the catch below, which closes the window and lets the map go on
    // instead of staying in the Gift state.
    if (!row || IsCollected(level)) throw Error("level {0} has no map gift to open", level);
    // With three gifts in the table, indexes 0 to 2 pass. The check comes before anything is shown
    // or paid.
    if (!gifts.Gifts || row->GiftIndex < 0 || row->GiftIndex >= static_cast<int>(gifts.Gifts->size())) {
      throw Error("the map gift of level {0} names gift {1}, which is not in the table", level, row->GiftIndex);
    }
    const Gift gift = (*gifts.Gifts)[row->GiftIndex];
    if (mapgiftWindom) {
      mapgiftWindom->SetActive(true);
      if (MapGiftControls* controls = mapgiftWindom->FindInChildren<MapGiftControls>()) {
        controls->PlayGiftAnimation(gift);
      }
    }
    GameManager& game = *GameManager::Instance();
    if (gift.GiftType == kBrainPoints) game.AddUserCoin(gift.Amount);
    if (gift.GiftType == kHints) game.AddUserHint(gift.Amount);
    if (gift.GiftType == kSkips) game.AddUserSkip(gift.Amount);
    // Written after the payment, so an exception while paying leaves the gift uncollected, and
    // before the event, so a listener that reads the key finds it collected.
    The<Preferences>().SetInt(NumberButtonControls::MapGiftKey(level), 1);
    OnMapGiftOpen().Raise(level);
  } catch (const std::exception& error) {
    ReportCaught("MapLevelControls.OpenMapGift", error);
    LogError("{0}", error.what());
    OnMapGiftContinue();
  }
}

// Serves both the player's continue and the failure path of OpenMapGift. The window goes at once,
// but mapState stays as it is until the delayed SetMapLevel makes the map idle.
void MapLevelControls::OnMapGiftContinue() {
  if (mapgiftWindom) mapgiftWindom->SetActive(false);
  After(kGiftContinueDelay, [this] { SetMapLevel(User().LevelIndex); });
}

}  // namespace quorbit
