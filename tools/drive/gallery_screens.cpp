#include "tools/drive/gallery_screens.h"

#include <array>
#include <string>

#include "engine/core/text_utilities.h"
#include "engine/motion/skeleton.h"
#include "engine/render/panel.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "game/bonus/cups/shuffle_screen_controller.h"
#include "game/bonus/gamble/gamble_manager.h"
#include "game/features/cosmetics/cosmetic_panel_controls.h"
#include "game/flow/game_manager.h"
#include "game/screens/popups/ticket_popup.h"
#include "sdk/framework/popups/basalto.h"
#include "sdk/services/inventory/duskel.h"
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

// The gift boxes: level 10 won, its boxes shuffled, and as many opened with tickets as asked.
std::function<void(DrivenGame&)> GiftBox(int opened) {
  return [opened](DrivenGame& game) {
    ToGameplay(game);
    GameManager& manager = *GameManager::Instance();
    GameManager::User().OpenedLevel = GameManager::User().LevelIndex = 10;
    manager.SetActiveLevel(10);
    manager.GetLevel();
    const auto playing = [&] { return manager.State() == GameState::Playing && manager.ActiveLevel.LN == 10; };
    if (!game.driver.WaitUntil(playing, kWinPatience)) throw Error("level 10 does not start");
    Steps(game, "wait 1\n" + LevelSteps(manager.ActiveLevel.LQ, "solution"), "level 10");
    if (!game.driver.WaitUntil(Solved, kWinPatience)) throw Error("level 10 is not won");
    PlayOutTheWin(game, "level 10");
    OrteliaGames::DuskelModule::Duskel::SetOwnedQuantity("it-ticket", opened);
    Steps(game, "until Prompt\nwait 0.5", "to the gift boxes");
    if (opened >= 1) Steps(game, "tap Box1\nwait 3.5", "the first box");
    if (opened >= 2) Steps(game, "tap Box2\nuntil Next\nwait 1", "the second box");
  };
}

// The cup game, which no level's end offers yet: opened over the map by a call, watched for that long, and, when
// asked, won by a tap on the prize cup paid with a ticket.
std::function<void(DrivenGame&)> Cups(GambleType type, double seconds, bool won) {
  return [=](DrivenGame& game) {
    ToHome(game);
    GambleManager::Instance()->OpenGambleScreen(type);
    Steps(game, Format("wait {0}", seconds), "to the cups");
    if (!won) return;
    const CupShuffleController* cups = The<World>().Find<CupShuffleController>();
    if (!cups) throw Error("no cup game is shown");
    const auto full = std::ranges::find_if(
        cups->Cups(), [&](const Handle<ShuffleCup>& cup) { return cup && cup->ID == cups->FullCupId(); });
    if (full == cups->Cups().end()) throw Error("no cup holds the prize");
    OrteliaGames::DuskelModule::Duskel::SetOwnedQuantity("it-ticket", 1);
    Steps(game, "tap " + (*full)->Owner().name + "\nwait 1.5", "the prize cup");
  };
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

// A sheet over the home screen: Tovan in each item of one layer, put straight into his slot, in the clip given.
std::function<void(DrivenGame&)> CosmeticSheet(CosmeticLayer layer, std::string clip) {
  return [layer, clip](DrivenGame& game) {
    ToHome(game);
    const Handle<CosmeticPanelControls> panel = CosmeticPanelControls::Existing();
    SceneObject* home = The<World>().FindByName("Home");
    if (!panel || !panel->ListOf(layer) || !home) throw Error("the cosmetics catalogue is not loaded");
    SceneObject& sheet = The<World>().Create("CosmeticSheet", home);
    sheet.anchor = {.min = Vec2{0}, .max = Vec2{1}};
    sheet.Add<Panel>().tint = Color{0.96f, 0.94f, 1, 1};
    constexpr int kColumns = 4;
    constexpr Vec2 kCell{330, 560};
    const auto& items = panel->ListOf(layer)->cosmeticItems;
    const int rows = (static_cast<int>(items.size()) + kColumns - 1) / kColumns;
    for (int index = 0; index < std::ssize(items); ++index) {
      Node arguments = Node::Map();
      arguments.Set("bare", Node::Plain("true"));
      arguments.Set("clip", Node::Plain(clip));
      SceneObject& figure = The<Resources>().Spawn("mascot", &sheet, std::move(arguments));
      const int column = index % kColumns;
      const int row = index / kColumns;
      figure.position = {(column - (kColumns - 1) / 2.0f) * kCell.x, ((rows - 1) / 2.0f - row) * kCell.y - 120};
      figure.scale = Vec2{0.62f};
      Image& slot = figure.Find<Skeleton>()->Slot(ToLower(EnumName(layer)));
      slot.art = items[index]->itemImage;
      slot.Owner().SetActive(true);
      // As the game dresses him: what is on his head hides his antenna.
      if (SceneObject* antenna = figure.FindChild("Hips/Body/Antenna"); antenna && layer == CosmeticLayer::Hair) {
        antenna->SetActive(false);
      }
    }
    game.driver.Wait(1.3);
  };
}

// Tovan dressed the way a player dresses him, through the catalogue's style: a hat, glasses and a moustache.
void DressTovan() {
  const Handle<CosmeticPanelControls> panel = CosmeticPanelControls::Existing();
  if (!panel || panel->CurrentTovanStyleIndexes.size() != 3) throw Error("the cosmetics catalogue is not loaded");
  panel->CurrentTovanStyleIndexes = {7, 2, 2};  // The party hat, round glasses and the brown moustache.
  for (const CosmeticLayer layer : {CosmeticLayer::Hair, CosmeticLayer::Eyes, CosmeticLayer::Mouth}) {
    CosmeticPanelControls::OnItemChange(layer).Raise();
  }
}

// The cosmetics page after a player bought the devil horns with brain points and the monocle with keys, put both
// on, and watched one video towards the mohawk. The tile of what he wears on his head has the focus.
void ToCosmeticsDressed(DrivenGame& game) {
  ToHome(game);
  OrteliaGames::DuskelModule::Duskel::SetOwnedQuantity("it-brainpoint", 149);
  OrteliaGames::DuskelModule::Duskel::SetOwnedQuantity("it-key", 3);
  OrteliaGames::DuskelModule::Duskel::SetOwnedQuantity("it-ticket", 1);
  Steps(game,
        "tap CosmeticsTab\nwait 1.5\ntap Layers/Eyes/Tab\n"
        "tap it-cosmetic-eyes-glass-monocle\ntap it-cosmetic-eyes-glass-monocle/Action\nwait 0.5\n"
        "tap it-cosmetic-eyes-glass-monocle/Action\nwait 0.5\n"
        "tap Layers/Hair/Tab\ntap it-cosmetic-hair-hat-devil\ntap it-cosmetic-hair-hat-devil/Action\nwait 0.5\n"
        "tap it-cosmetic-hair-hat-devil/Action\nwait 0.5\n"
        "tap it-cosmetic-hair-hat-mohawk\ntap it-cosmetic-hair-hat-mohawk/Action\nwait 0.5\n"
        "tap it-cosmetic-hair-hat-devil\nwait 1.5",
        "to the dressed cosmetics page");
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
    GalleryScreen{"home-cosmetics-dressed", ToCosmeticsDressed},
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
    GalleryScreen{"cosmetics-hair", CosmeticSheet(CosmeticLayer::Hair, "idle")},
    GalleryScreen{"cosmetics-hair-walk", CosmeticSheet(CosmeticLayer::Hair, "walk")},
    GalleryScreen{"cosmetics-eyes", CosmeticSheet(CosmeticLayer::Eyes, "idle")},
    GalleryScreen{"cosmetics-eyes-cheer", CosmeticSheet(CosmeticLayer::Eyes, "cheer")},
    GalleryScreen{"cosmetics-mouth", CosmeticSheet(CosmeticLayer::Mouth, "idle")},
    GalleryScreen{"cosmetics-mouth-sulk", CosmeticSheet(CosmeticLayer::Mouth, "sulk")},
    GalleryScreen{"cosmetics-worn-level-popup",
                  [](DrivenGame& game) {
                    ToLevelPopup(game);
                    DressTovan();
                    game.driver.Wait(0.5);
                  }},
    GalleryScreen{"ticket-popup", TicketPopup(0)},
    GalleryScreen{"ticket-popup-counter", TicketPopup(1)},
    // The gift boxes.
    GalleryScreen{"gift-box", GiftBox(0)},
    GalleryScreen{"gift-box-second-chance", GiftBox(1)},
    GalleryScreen{"gift-box-both-opened", GiftBox(2)},
    // The cup game in both dressings: the cups lifted over the prize, mid-shuffle, waiting for a pick, and won.
    GalleryScreen{"cups-magic-shown", Cups(GambleType::MagicCupShuffle, 0.9, false)},
    GalleryScreen{"cups-magic-shuffling", Cups(GambleType::MagicCupShuffle, 3.3, false)},
    GalleryScreen{"cups-magic-won", Cups(GambleType::MagicCupShuffle, 4.6, true)},
    GalleryScreen{"cups-pirate-shown", Cups(GambleType::PirateCupShuffle, 0.9, false)},
    GalleryScreen{"cups-pirate-choosing", Cups(GambleType::PirateCupShuffle, 6, false)},
};

}  // namespace

std::span<const GalleryScreen> GalleryScreens() { return kScreens; }

}  // namespace quorbit::commands
