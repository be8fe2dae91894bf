#include "tools/drive/gallery_screens.h"

#include <array>
#include <string>

#include "engine/scene/world.h"
#include "game/flow/game_manager.h"
#include "game/screens/popups/ticket_popup.h"
#include "sdk/framework/popups/basalto.h"
#include "tools/drive/game_steps.h"

namespace quorbit::commands {
namespace {

using OrteliaGames::BasaltoCore::Basalto;

void Steps(DrivenGame& game, std::string_view steps, std::string_view name) { game.driver.RunScript(steps, name); }

// Past the consent and the notification prompt, into the first level.
void ToGameplay(DrivenGame& game) {
  Steps(game, "until Ok\ntap Ok\nuntil Refuse\ntap Refuse\nwait 1", "to the gameplay");
}

void ToSettingsInGame(DrivenGame& game) {
  ToGameplay(game);
  Steps(game, "tap Gear\nwait 1", "to the settings in a level");
}

void ToHome(DrivenGame& game) {
  ToGameplay(game);
  Steps(game, "tap Gameplay/Safe/Top/Home\nwait 1.5", "to the home screen");
}

// A page of the home screen, by a tap on its tab.
std::function<void(DrivenGame&)> HomePage(std::string page) {
  return [page](DrivenGame& game) {
    ToHome(game);
    Steps(game, "tap " + page + "Tab\nwait 1", "to the page");
  };
}

// The first level won, and the panel's Next pressed: the map offers the next level.
void ToLevelPopup(DrivenGame& game) {
  ToGameplay(game);
  Steps(game, LevelSteps(GameManager::Instance()->ActiveLevel.LQ, "solution"), "the first level");
  if (!game.driver.WaitUntil(Solved, kWinPatience)) throw Error("the first level is not won");
  PlayOutTheWin(game, "the first level");
  Steps(game, "until Next\ntap Next\nuntil Play\nwait 1", "to the level popup");
}

std::function<void(DrivenGame&)> TicketPopup(int variant) {
  return [variant](DrivenGame& game) {
    ToGameplay(game);
    const auto popup = Basalto::Instance()->Mount<TicketPopUpController>();
    if (!popup) throw Error("the ticket popup cannot be mounted");
    popup->Model().variant.Set(variant);
    popup->Open();
    game.driver.Wait(1);
  };
}

const std::array kScreens = {
    GalleryScreen{"boot-consent", [](DrivenGame& game) { Steps(game, "until Ok\nwait 1", "to the consent"); }},
    GalleryScreen{"notification-permission",
                  [](DrivenGame& game) { Steps(game, "until Ok\ntap Ok\nuntil Refuse\nwait 1", "to the prompt"); }},
    GalleryScreen{"gameplay", ToGameplay},
    GalleryScreen{"hint-popup",
                  [](DrivenGame& game) {
                    ToGameplay(game);
                    Steps(game, "tap Hint\nwait 1", "to the hint");
                  }},
    GalleryScreen{"level-complete",
                  [](DrivenGame& game) {
                    ToGameplay(game);
                    Steps(game, LevelSteps(GameManager::Instance()->ActiveLevel.LQ, "solution"), "the first level");
                    if (!game.driver.WaitUntil(Solved, kWinPatience)) throw Error("the first level is not won");
                    PlayOutTheWin(game, "the first level");
                    Steps(game, "until Next\nwait 1", "to the level-complete panel");
                  }},
    GalleryScreen{"home-special-levels", HomePage("SpecialLevels")},
    GalleryScreen{"home-cosmetics", HomePage("Cosmetics")},
    GalleryScreen{"home-map", HomePage("Map")},
    GalleryScreen{"home-shop", HomePage("Shop")},
    GalleryScreen{"home-settings", HomePage("Settings")},
    GalleryScreen{"level-popup", ToLevelPopup},
    GalleryScreen{"leave-game",
                  [](DrivenGame& game) {
                    ToHome(game);
                    Steps(game, "back\nwait 1", "to the leave-game question");
                  }},
    GalleryScreen{"settings-in-game", ToSettingsInGame},
    GalleryScreen{"language-panel",
                  [](DrivenGame& game) {
                    ToSettingsInGame(game);
                    Steps(game, "tap SettingsInGame/Language\nwait 1", "to the language panel");
                  }},
    GalleryScreen{"ticket-popup", TicketPopup(0)},
    GalleryScreen{"ticket-popup-counter", TicketPopup(1)},
};

}  // namespace

std::span<const GalleryScreen> GalleryScreens() { return kScreens; }

}  // namespace quorbit::commands
