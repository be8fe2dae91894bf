#include "tools/drive/game_steps.h"

#include "engine/core/error.h"
#include "engine/core/text_utilities.h"
#include "engine/scene/documents.h"
#include "game/bonus/bonus_level_manager.h"
#include "game/features/giftbox/gift_box_view_controller.h"
#include "game/flow/game_manager.h"
#include "game/screens/map/map_level_controls.h"
#include "game/screens/panel/win_panel_controls.h"
#include "game/startup/init.h"

namespace quorbit::commands {
namespace {

constexpr double kBootPatience = 60;
constexpr double kAskPatience = 5;

}  // namespace

void WaitForTheBoot(DrivenGame& game) {
  const auto booted = [] {
    return Init::IsCreated() && Init::Instance()->initializationDone && GameManager::IsCreated();
  };
  if (!game.driver.WaitUntil(booted, kBootPatience)) throw Error("the game did not get past its boot");
}

void StartAsPlayer(DrivenGame& game) {
  game.Start();
  // A first launch asks for consent once.
  if (game.driver.WaitUntil([] { return The<World>().FindByName("Ok") != nullptr; }, kAskPatience))
    game.driver.RunScript("until Ok\ntap Ok", "consent");
  WaitForTheBoot(game);
  // The game asks for notifications once it has started.
  if (game.driver.WaitUntil([] { return The<World>().FindByName("Allow") != nullptr; }, kAskPatience)) {
    game.driver.RunScript("until Allow\ntap Allow", "notifications");
  }
}

std::string LevelSteps(int question, std::string_view which) {
  const Node* level = The<Documents>().Find("levels/" + std::to_string(question));
  if (!level) throw Error("there is no content/levels/{0}.yaml", question);
  std::string steps;
  if (const Node* list = level->Find(which)) {
    for (const Node& step : list->AsList()) steps += step.AsScalar() + "\n";
  }
  return steps;
}

bool Solved() {
  if (!GameManager::IsCreated()) return false;
  const GameState state = GameManager::Instance()->State();
  return state == GameState::Success || state == GameState::LevelUp;
}

void PlayOutTheWin(DrivenGame& game, const std::string& name) {
  const auto movedOn = [] { return GameManager::Instance()->State() != GameState::Success; };
  const auto advert = [] { return The<World>().FindByName("CloseAd") != nullptr; };
  // A level may play its payoff before it reports the win.
  game.driver.WaitUntil([] { return GameManager::Instance()->State() != GameState::Playing; }, kWinPatience);
  game.driver.WaitUntil([&] { return movedOn() || advert(); }, kWinPatience);
  if (!movedOn() && advert()) game.driver.RunScript("until CloseAd\ntap CloseAd", name + " ad");
  game.driver.WaitUntil(movedOn, kWinPatience);
}

// The map is there while the levels are played on it too, out of sight.
bool HasMap() { return The<World>().Find<MapLevelControls>(Search::IncludeInactive) != nullptr; }

std::string PlayOnThroughTheMap(DrivenGame& game, const std::string& name) {
  std::string between;
  // A gift-box level ends on the gift boxes, which a player who wants to play on leaves by No thanks.
  const auto boxes = [] { return The<World>().Find<GiftBoxViewController>() != nullptr; };
  game.driver.WaitUntil([&] { return boxes() || The<World>().Find<WinPanelControls>() != nullptr; }, kWinPatience);
  if (boxes()) {
    between = "GiftBoxViewController";
    game.driver.RunScript("until NoThanks\ntap NoThanks\nwait 2", name);
  } else {
    game.driver.RunScript("until Next\ntap Next\nwait 2", name);
  }
  // The rating prompt may come first on the way; a player who wants to play on puts it off.
  for (const char* prompt : {"starred-prompt", "simple-prompt"}) {
    const SceneObject* popup = The<World>().FindByName(prompt);
    if (popup && popup->IsActiveInHierarchy()) game.driver.RunScript(Format("tap {0}/Later\nwait 1", prompt), name);
  }
  // So may the daily quests, once, which the player closes to play on.
  if (const SceneObject* quests = The<World>().FindByName("QuestController"); quests && quests->IsActiveInHierarchy()) {
    between = "QuestController";
    game.driver.RunScript("tap QuestController/Card/Close\nwait 1", name);
  }
  // So may the level race: its offer, which a player who wants to play on declines, and a race's result, collected.
  for (const auto& [popup, button] :
       {std::pair{"SkyRaceStartPopUpController", "NoThanks"}, std::pair{"SkyRaceResultPopUpController", "Collect"}}) {
    if (!The<World>().FindByName(popup)) continue;
    between = popup;
    game.driver.RunScript(Format("until {0}/{1}\nwait 0.5\ntap {0}/{1}\nwait 1", popup, button), name);
  }
  // The weekend party may offer itself, or its prize, between levels; a player who wants to play on closes it, and
  // the level popup follows.
  if (const SceneObject* party = The<World>().FindByName("TovansPartyStatusController");
      party && party->IsActiveInHierarchy()) {
    between = "TovansPartyStatusController";
    game.driver.RunScript("wait 0.5\ntap TovansPartyStatusController/Close\nwait 1", name);
  }
  // A game of chance may come between levels; a player who wants to play on leaves it by its exit.
  for (const char* screen : {"SlotScreenController", "PlinkoScreenController", "MagicShuffleScreenController",
                             "PirateShuffleScreenController"}) {
    if (!The<World>().FindByName(screen)) continue;
    between = screen;
    game.driver.RunScript(Format("until {0}/Panel/Exit\nwait 0.5\ntap {0}/Panel/Exit\nwait 1", screen), name);
  }
  // The lucky wheel may come between levels; a player who wants to play on says no thanks to it.
  const SceneObject* wheel = The<World>().FindByName("pass-popup");
  if (wheel && wheel->IsActiveInHierarchy()) {
    between = "LuckyWheel";
    game.driver.RunScript("until pass-popup/NoThanks\ntap pass-popup/NoThanks\nwait 1", name);
  }
  // So may a cosmetic for Tovan, which the player turns down; the map is then left without its level popup.
  for (const auto& [popup, button] :
       {std::pair{"CosmeticGiftPopupController", "NoThanks"}, std::pair{"RandomCosmeticPopUpController", "Close"}}) {
    if (The<World>().FindByName(popup)) {
      game.driver.RunScript(Format("until {0}/{1}\nwait 0.5\ntap {0}/{1}\nwait 1", popup, button), name);
      between = popup;
    }
  }
  // The tour after level 5, which a new player follows as far as the first bonus level's unlock by the key the wheel
  // gave; the player then closes its popup, which ends the tour, and goes on from the map.
  if (const SceneObject* tour = The<World>().FindByName("Tour"); tour && tour->IsActiveInHierarchy()) {
    game.driver.RunScript(
        "until Tour/ToWheel\ntap Tour/ToWheel\nuntil Tour/Spin\ntap Tour/Spin\nuntil Tour/ToMap\ntap Tour/ToMap\n"
        "until Tour/LetsPlay\ntap Tour/LetsPlay\nuntil BonusLevelPopupController/Unlock/Key\nwait 0.5\n"
        "tap BonusLevelPopupController/Unlock/Key\nuntil Tour/PlayLevel\ntap BonusLevelPopupController/Close\nwait 1",
        name);
    PlayFromTheMap(game, name);
    return "Tour";
  }
  // So may the offer of a bonus level, every fifth level, which the player turns down by its close button; the
  // level popup follows.
  if (const SceneObject* offer = The<World>().FindByName("BonusLevelPopupController");
      offer && offer->IsActiveInHierarchy()) {
    between = "BonusLevelPopupController";
    game.driver.RunScript(
        "until BonusLevelPopupController/Close\nwait 0.5\ntap BonusLevelPopupController/Close\nwait 1", name);
  }
  if (between.starts_with("Cosmetic") || between.starts_with("RandomCosmetic")) {
    PlayFromTheMap(game, name);
    return between;
  }
  game.driver.RunScript("until LevelPopupController/Play\ntap LevelPopupController/Play", name);
  return between;
}

void PlayFromTheMap(DrivenGame& game, const std::string& name) {
  game.driver.RunScript(
      // A moment to look at the map first: a tap as it appears is too soon after its start to count.
      "until MapWorld/Tovan\nwait 1\ntap MapWorld/Tovan\nuntil LevelPopupController/Play\n"
      "tap LevelPopupController/Play",
      name);
}

OpenedBonusLevel OpenBonusLevel(DrivenGame& game, const std::string& prefab) {
  BonusLevelManager& bonus = BonusLevelManager::Instance();
  const auto found =
      std::ranges::find_if(bonus.Levels(), [&](const auto& level) { return level.prefabName == prefab; });
  const bool configured = found != bonus.Levels().end();
  const BonusLevelData data =
      configured ? *found : BonusLevelData{.levelNo = Parse<int>(prefab.substr(3)).value_or(0), .prefabName = prefab};
  BonusLevel* record = nullptr;
  if (!configured) {
    record = &bonus.GetUserLevelFromLevelData(data);
    *record = BonusLevel{.levelInfo = data, .isLocked = false};
  }
  bonus.OpenLevel(data, record);
  GameManager& manager = *GameManager::Instance();
  if (!game.driver.WaitUntil([&] { return manager.State() == GameState::BonusLevelPlaying; }, kLevelStartPatience))
    throw Error("{0} did not start", prefab);
  game.driver.Wait(1);
  return {data, configured};
}

}  // namespace quorbit::commands
