/*
 * Decides after which levels a cosmetic popup appears, and opens it. ReadSchedules turns two text
 * settings into lists of levels, CheckLevel looks for the level just completed in both, and
 * ShowPopUp mounts the popup that matches and takes the level off its list. The gift list is tried
 * first, so a level in both lists gets the gift popup.
 */
#include "game/features/cosmetics/cosmetic_gift_popup_manager.h"

#include <algorithm>

#include "game/analytics/game_events.h"
#include "game/features/cosmetics/cosmetic_grant.h"
#include "game/features/cosmetics/cosmetic_panel_controls.h"
#include "game/features/cosmetics/cosmetic_popup_schedule.h"
#include "game/flow/game_manager.h"
#include "game/screens/home/fixed_scroll_rect.h"
#include "game/screens/home/scroll_controller.h"
#include "game/screens/map/map_level_controls.h"
#include "game/startup/app_constants.h"
#include "game/startup/config/app_config.h"
#include "game/startup/init.h"
#include "sdk/framework/popups/basalto.h"

namespace quorbit {
namespace {

// A gift setting is just the three schedule numbers, while a random one has the payment type in
// front: 1, 10, 5, 4 means payment type 1, start 10, interval 5 and count 4.
constexpr std::size_t kGiftParts = 3;
constexpr std::size_t kRandomParts = 4;

bool Contains(const std::vector<int>& levels, int level) { return std::ranges::find(levels, level) != levels.end(); }

void Remove(std::vector<int>& levels, int level) {
  if (const auto found = std::ranges::find(levels, level); found != levels.end()) levels.erase(found);
}

// Start, interval and count, at the end of the parts; none of them may be 0.
bool ScheduleIsValid(const std::optional<std::vector<int>>& parts, std::size_t size) {
  // The size is tested first because stepping back three from the end needs at least three parts.
  // Of four parts the first is not checked, so 0, 10, 5, 4 is valid, while 10, 0, 4 as a gift
  // setting is refused.
  return parts && parts->size() == size &&
         std::ranges::none_of(parts->end() - 3, parts->end(), [](int value) { return value == 0; });
}

std::vector<int> Levels(const std::vector<int>& parts, int openedLevel) {
  // Counting from the end serves both shapes: the schedule starts at 0 for three parts and at 1
  // for four. Callers must have passed ScheduleIsValid, as fewer than three parts would wrap the
  // unsigned index.
  const std::size_t first = parts.size() - 3;
  return CosmeticPopupSchedule::BuildLevels(parts[first], parts[first + 1], parts[first + 2], openedLevel,
                                            AppConstants::GameDataLastLevel);
}

}  // namespace

void CosmeticGiftPopUpManager::OnStart() {
  const Handle<AppConfig>& config = Init::IsCreated() ? Init::Instance()->Config : Handle<AppConfig>{};
  if (!config) return;
  ReadSchedules(config->cosmeticGiftPopUp, config->randomCosmeticPopUp, GameManager::User().OpenedLevel);
}

void CosmeticGiftPopUpManager::ReadSchedules(std::string_view cosmeticGiftPopUp, std::string_view randomCosmeticPopUp,
                                             int openedLevel) {
  // Clearing first means that a refused setting ends with an empty list rather than the levels of
  // an earlier read. The stored settings and the payment type are replaced only by a valid
  // setting.
  cosmeticGiftPopUpLevels.clear();
  randomCosmeticPopUpLevels.clear();

  const std::optional<std::vector<int>> gift = CosmeticPopupSchedule::ParseSetting(cosmeticGiftPopUp);
  cosmeticGiftPopUpEnabled = ScheduleIsValid(gift, kGiftParts);
  if (cosmeticGiftPopUpEnabled) {
    cosmeticGiftRemoteSettings = *gift;
    cosmeticGiftPopUpLevels = Levels(*gift, openedLevel);
  }

  const std::optional<std::vector<int>> random = CosmeticPopupSchedule::ParseSetting(randomCosmeticPopUp);
  randomCosmeticPopUpEnabled = ScheduleIsValid(random, kRandomParts);
  if (randomCosmeticPopUpEnabled) {
    randomCosmeticRemoteSettings = *random;
    randomCosmeticPaymentType = random->front();
    randomCosmeticPopUpLevels = Levels(*random, openedLevel);
  }
}

// Relies on LevelIndex having moved on to the next level: at 13 the completed level is 12, and a
// list entry of 12 matches.
int CosmeticGiftPopUpManager::CompletedLevel() { return GameManager::User().LevelIndex - 1; }

bool CosmeticGiftPopUpManager::CheckLevel() const {
  const int completed = CompletedLevel();
  return Contains(cosmeticGiftPopUpLevels, completed) || Contains(randomCosmeticPopUpLevels, completed);
}

void CosmeticGiftPopUpManager::ShowPopUp() {
  using OrteliaGames::BasaltoCore::Basalto;
  // Within this method the flag turns true only at the end of the random branch; it stays false
  // when the gift popup opens.
  isPopUpOpened = false;
  const int completed = CompletedLevel();
  // A popup that cannot be mounted releases the gate, which nothing else would.
  if (Contains(cosmeticGiftPopUpLevels, completed)) {
    cosmeticGiftController = Basalto::Instance()->Mount<CosmeticGiftPopupController>();
    if (cosmeticGiftController) {
      cosmeticGiftController->Open();
    } else {
      GameManager::Instance()->SetIsPopupActive(false);
    }
    Remove(cosmeticGiftPopUpLevels, completed);
    SendOpened(kGiftOpenEvent);
    return;
  }
  if (!Contains(randomCosmeticPopUpLevels, completed)) return;

  const Handle<CosmeticPanelControls> panel = CosmeticPanelControls::Instance();
  // The member pointer lets one lambda serve all three lists. Without a panel each result is
  // empty, which leads to the same way out as owning everything.
  const auto unowned = [&](const Handle<CosmeticItemList> CosmeticPanelControls::*list) {
    return panel ? CosmeticGifts::Unowned({((*panel).*list).Get()}) : std::vector<const CosmeticItem*>{};
  };
  std::vector<const CosmeticItem*> eyes = unowned(&CosmeticPanelControls::eyesList);
  std::vector<const CosmeticItem*> hair = unowned(&CosmeticPanelControls::hairList);
  std::vector<const CosmeticItem*> mouth = unowned(&CosmeticPanelControls::mouthList);
  // With nothing left to offer, the player goes to the home page and gets the popup of the next
  // level instead. The completed level stays in the list.
  if (eyes.empty() && hair.empty() && mouth.empty()) {
    ScrollController::Instance()->ScrollToPage(FixedScrollRect::kHomePage);
    GameManager::Instance()->SetIsPopupActive(false);
    MapLevelControls::Instance()->OpenLevelPopup(GameManager::User().LevelIndex);
    return;
  }
  randomCosmeticController = Basalto::Instance()->Mount<RandomCosmeticPopUpController>();
  if (!randomCosmeticController) {
    GameManager::Instance()->SetIsPopupActive(false);
    return;
  }
  // The model is filled between mounting and opening, so that the payment type and the lists are
  // in place when Open runs.
  RandomCosmeticPopUpModel& model = randomCosmeticController->Model();
  model.paymentType.Set(randomCosmeticPaymentType);
  model.hairItemList = std::move(hair);
  model.mouthItemList = std::move(mouth);
  model.eyeItemList = std::move(eyes);
  randomCosmeticController->Open();
  // Reached only once the popup has opened, so the early returns above leave the level in the list
  // and a later call can try it again.
  Remove(randomCosmeticPopUpLevels, completed);
  isPopUpOpened = true;
  SendOpened(kRandomOpenEvent);
}

void CosmeticGiftPopUpManager::SendOpened(std::string_view event) {
  SendToFirebase(event, EventParameters{{"level_opened", GameManager::User().OpenedLevel}});
}

}  // namespace quorbit
