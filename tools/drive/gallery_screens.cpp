#include "tools/drive/gallery_screens.h"

#include <array>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/preferences.h"
#include "engine/core/text_utilities.h"
#include "engine/motion/skeleton.h"
#include "engine/render/panel.h"
#include "engine/scene/documents.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "game/bonus/bonus_level_manager.h"
#include "game/bonus/cups/shuffle_screen_controller.h"
#include "game/bonus/gamble/gamble_manager.h"
#include "game/bonus/slot/slot_screen_controller.h"
#include "game/features/cosmetics/compliment_schedules.h"
#include "game/features/cosmetics/cosmetic_gift_popup.h"
#include "game/features/cosmetics/cosmetic_grant.h"
#include "game/features/cosmetics/cosmetic_panel_controls.h"
#include "game/features/cosmetics/random_cosmetic_popup.h"
#include "game/features/daily/daily_bonus.h"
#include "game/features/daily/daily_reward_rules.h"
#include "game/features/party/tovans_party_manager.h"
#include "game/features/promo/cross_promo_levels.h"
#include "game/features/quests/quest_manager.h"
#include "game/features/wheel/lucky_wheel_manager.h"
#include "game/flow/game_manager.h"
#include "game/screens/popups/ticket_popup.h"
#include "game/startup/init.h"
#include "game/startup/profile/profile_manager.h"
#include "game/startup/survey/survey_manager.h"
#include "sdk/ads/halvane.h"
#include "sdk/framework/popups/basalto.h"
#include "sdk/framework/utilities/date_time_utility.h"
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

// Plinko, called up over the map as the end of a level would, and then, if asked, its ball dropped for a ticket and
// these steps.
std::function<void(DrivenGame&)> Plinko(std::string afterDrop) {
  return [afterDrop](DrivenGame& game) {
    ToHome(game);
    GambleManager::Instance()->OpenGambleScreen(GambleType::Plinko);
    Steps(game, "wait 1", "to plinko");
    if (afterDrop.empty()) return;
    OrteliaGames::DuskelModule::Duskel::SetOwnedQuantity("it-ticket", 1);
    Steps(game, "tap Panel/Game/Drop\n" + afterDrop, "the drop");
  };
}

// The water-sort cafe, opened as its map button opens it, and played by taps for a while: the first order waiting,
// a pour in the air, and an order served. Then the regular level of one sorting puzzle.
std::function<void(DrivenGame&)> WaterSortCafe(std::string steps) {
  return [steps](DrivenGame& game) {
    ToHome(game);
    GameManager::Instance()->OpenWaterSortLevel();
    Steps(game, "wait 1.5\n" + steps, "the water-sort cafe");
  };
}

// The last level of the campaign, as a player who has come so far meets it.
void WaterSortLevel(DrivenGame& game) {
  ToHome(game);
  GameManager& manager = *GameManager::Instance();
  manager.SetActiveLevel(Init::Instance()->Config->totalLevelCount);
  manager.GetLevel();
  Steps(game, "wait 2", "the water-sort level");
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

// The level race: the start popup that the end of level 8 brings with the packaged schedule, and with `started` the
// race started by its button, `levelsDone` of its levels then won and the player's level opened past them.
std::function<void(DrivenGame&)> SkyRace(bool started, int levelsDone, std::string_view then) {
  return [started, levelsDone, then = std::string(then)](DrivenGame& game) {
    ToHome(game);
    const auto reach = [](int level) {
      UserProfile& user = GameManager::User();
      user.OpenedLevel = level;
      user.LevelIndex = level;
    };
    const int start = 9;
    reach(start);
    GameManager::Instance()->NextLevel();
    Steps(game, "until SkyRaceStartPopUpController/Start\nwait 1.5", "to the race's start");
    if (started) {
      Steps(game, "tap SkyRaceStartPopUpController/Start\nuntil LevelPopupController/Play\nwait 1", "into the race");
      Steps(game, "tap LevelPopupController/Close\nwait 1", "back to the map");
    }
    if (levelsDone > 0) {
      game.driver.Wait(30.0 * levelsDone);
      reach(start + levelsDone);
      // A frame for the race to see how far the player has come.
      game.driver.Wait(0.1);
      GameManager::Instance()->NextLevel();
    }
    if (!then.empty()) Steps(game, then, "the race");
  };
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

// The weekend party on a Saturday morning, for a player past its start level: with `passed` at or above 0 a party
// has been started and that many levels passed since; then these steps.
std::function<void(DrivenGame&)> Party(int passed, std::string steps) {
  return [passed, steps](DrivenGame& game) {
    const DateTime now = OrteliaGames::Toolery::DateTimeUtility::Now();
    DateTime saturday = now.Date().AddHours(10);
    while (saturday.Weekday() != DayOfWeek::Saturday || saturday < now) saturday = saturday.AddDays(1);
    The<Clock>().ShiftWallClock(saturday - now);
    ToHome(game);
    UserProfile& user = GameManager::User();
    user.OpenedLevel = user.LevelIndex = 21;
    if (passed >= 0) {
      TovansPartyManager::Instance()->StartParty();
      for (int level = 1; level <= passed; ++level) user.PassedLevels.push_back({.LN = level, .LQ = level});
    }
    Steps(game, "wait 1.5\n" + steps, "the party");
  };
}

// The cosmetic gift over the home screen, before its video or, with `watched`, after it.
std::function<void(DrivenGame&)> CosmeticGiftPopup(bool watched) {
  return [watched](DrivenGame& game) {
    ToHome(game);
    const auto popup = Basalto::Instance()->Mount<CosmeticGiftPopupController>();
    if (!popup) throw Error("the cosmetic gift popup cannot be mounted");
    popup->Open();
    game.driver.Wait(1);
    if (watched) {
      Steps(game, "tap Watch\nuntil CloseAd\nuntil Done\ntap CloseAd\nuntil GetContainer/Get\nwait 1",
            "through the video");
    }
  };
}

// The cosmetic roulette over the home screen, on the layers as a new player has them, paid as given by a player
// with 150 brain points; with `spinning`, a moment after play.
std::function<void(DrivenGame&)> RandomCosmeticPopup(int paymentType, bool spinning) {
  return [paymentType, spinning](DrivenGame& game) {
    ToHome(game);
    const Handle<CosmeticPanelControls> panel = CosmeticPanelControls::Existing();
    if (!panel) throw Error("the cosmetics catalogue is not loaded");
    const auto popup = Basalto::Instance()->Mount<RandomCosmeticPopUpController>();
    if (!popup) throw Error("the cosmetic roulette cannot be mounted");
    RandomCosmeticPopUpModel& model = popup->Model();
    model.paymentType.Set(paymentType);
    model.hairItemList = CosmeticGifts::Unowned({panel->hairList.Get()});
    model.mouthItemList = CosmeticGifts::Unowned({panel->mouthList.Get()});
    model.eyeItemList = CosmeticGifts::Unowned({panel->eyesList.Get()});
    OrteliaGames::DuskelModule::Duskel::SetOwnedQuantity("it-brainpoint", 150);
    GameManager::Instance()->SetIsPopupActive(true);
    popup->Open();
    game.driver.Wait(1);
    if (spinning) Steps(game, "tap RandomCosmeticPopUpController/Play\nwait 1.6", "the spin");
  };
}

// The level-complete panel of the first level, with the extra gift that the schedules offer after it: a cosmetic,
// or keys of which the first is claimed with a ticket.
std::function<void(DrivenGame&)> LevelCompleteWithGift(bool keys) {
  return [keys](DrivenGame& game) {
    ToGameplay(game);
    ComplimentCosmeticConfig& cosmetic = *ComplimentCosmeticManager::Instance().config;
    KeyRewardedConfig& key = *KeyRewardedManager::Instance().config;
    const int completed = GameManager::User().LevelIndex;
    cosmetic.ComplimentCosmeticActive = !keys;
    cosmetic.complimentCosmeticCollection.ComplimentCosmeticModels = {{.lv = completed, .giftType = 0}};
    key.keyRewardedCollection.KeyRewardedModels = {{.lv = completed}};
    Steps(game, LevelSteps(GameManager::Instance()->ActiveLevel.LQ, "solution"), "the first level");
    if (!game.driver.WaitUntil(Solved, kWinPatience)) throw Error("the first level is not won");
    PlayOutTheWin(game, "the first level");
    Steps(game, "until Next\nwait 1", "to the level-complete panel");
    if (keys) {
      OrteliaGames::DuskelModule::Duskel::SetOwnedQuantity("it-ticket", 1);
      Steps(game, "tap KeyGift\nwait 1", "the first key");
    }
  };
}

// The level-complete panel's top area after the first level, with its schedules set beforehand: a survey, a card
// for our other games or an MREC. `then` is played on the panel.
std::function<void(DrivenGame&)> LevelCompleteTopArea(std::function<void(int completed)> schedule,
                                                      std::string then = "") {
  return [schedule, then](DrivenGame& game) {
    ToGameplay(game);
    schedule(GameManager::User().LevelIndex);
    Steps(game, LevelSteps(GameManager::Instance()->ActiveLevel.LQ, "solution"), "the first level");
    if (!game.driver.WaitUntil(Solved, kWinPatience)) throw Error("the first level is not won");
    PlayOutTheWin(game, "the first level");
    Steps(game, "until Next\nwait 1", "to the level-complete panel");
    if (!then.empty()) Steps(game, then, "on the level-complete panel");
  };
}

void ScheduleSurvey(int completed) {
  SurveyManager::Instance().config->surveyCollection.surveyModels = {{.Qcode = 1, .Lv = completed, .value = 64}};
}

void SchedulePromo(int completed, int isBig) {
  CrossPromoLevelManager::Instance().config->crossPromoLevels = {{.level = completed, .gameNumb = 1, .isBig = isBig}};
}

// The panel after the third level, whose claim every third level multiplies by a wheel; `schedule` runs before the
// level is played.
std::function<void(DrivenGame&)> WheelPanel(std::function<void()> schedule) {
  return [schedule](DrivenGame& game) {
    ToGameplay(game);
    schedule();
    GameManager::User().OpenedLevel = GameManager::User().LevelIndex = 3;
    GameManager::Instance()->SetActiveLevel(3);
    GameManager::Instance()->GetLevel();
    GameManager::Instance()->SetState(GameState::Playing);
    game.driver.Wait(1.5);
    Steps(game, LevelSteps(GameManager::Instance()->ActiveLevel.LQ, "solution"), "the third level");
    if (!game.driver.WaitUntil(Solved, kWinPatience)) throw Error("the third level is not won");
    PlayOutTheWin(game, "the third level");
    Steps(game, "until Next\nwait 1", "to the panel with its wheel");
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

// The slot machine as a level's end opens it over the map, after as many spins as asked, each paid with a ticket. The
// first spin misses and the second wins.
std::function<void(DrivenGame&)> SlotMachine(int spins) {
  return [spins](DrivenGame& game) {
    ToHome(game);
    OrteliaGames::DuskelModule::Duskel::SetOwnedQuantity("it-ticket", spins);
    GambleManager::Instance()->OpenGambleScreen(GambleType::Slot);
    const Handle<SlotScreenController> screen = Basalto::Instance()->MountSingle<SlotScreenController>();
    screen->GambleController->_winPercentage = -1;
    Steps(game, "wait 1", "to the slot machine");
    for (int spin = 0; spin < spins; ++spin) Steps(game, "tap Panel/Game/Play\nwait 4.6", "a spin");
  };
}

// A trivia quiz opened from the home screen as the bonus-level panel's play button opens it, with as many questions
// answered by its file's solution as asked, and then the steps given.
std::function<void(DrivenGame&)> Trivia(std::string prefab, int answered, std::string then = "") {
  return [prefab, answered, then](DrivenGame& game) {
    ToHome(game);
    BonusLevelManager& bonus = BonusLevelManager::Instance();
    for (const BonusLevelData& level : bonus.Levels()) {
      if (level.prefabName == prefab) bonus.OpenLevel(level);
    }
    Steps(game, "until Answer1\nwait 0.5", "to the quiz");
    std::string steps;
    int lines = 0;
    if (const Node* level = The<Documents>().Find("bonus/" + prefab)) {
      for (const Node& step : level->Find("solution")->AsList()) {
        if (lines++ < 2 * answered) steps += step.AsScalar() + "\n";
      }
    }
    Steps(game, steps + then, "the answers");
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

// The daily quests: the first `finished` of them done, as play would count them, the panel opened by the map's
// button, the first `claims` claimed by taps, and the chest opened once all are.
std::function<void(DrivenGame&)> QuestPanel(int finished, int claims, bool openChest = false) {
  return [finished, claims, openChest](DrivenGame& game) {
    ToHome(game);
    QuestManager& quests = *QuestManager::Instance();
    const std::vector<QuestData>& datas = quests.OrderedQuestDatas();
    for (int i = 0; i < finished && i < std::ssize(datas); ++i) {
      quests.UpdateQuest(datas[i].QuestType, datas[i].TargetProgress);
    }
    // One more on the way, for a bar that is part full.
    if (finished < std::ssize(datas)) quests.UpdateQuest(datas[finished].QuestType, 1);
    Steps(game, "tap QuestButton/Icon\nwait 1", "to the daily quests");
    for (int i = 0; i < claims && i < std::ssize(datas); ++i) {
      Steps(game, Format("tap {0}/Buttons/Claim\nwait 0.6", datas[i].QuestType), "claiming a quest");
    }
    if (openChest) Steps(game, "tap Xp/Chest\nwait 1.5", "opening the chest");
    game.driver.Wait(0.5);
  };
}

// The calendar: its icon on the map dealt by a tap, with `paid` the cards that ask for a video, each paid here with a
// ticket.
std::function<void(DrivenGame&)> Calendar(bool paid, std::string_view then) {
  return [paid, then = std::string(then)](DrivenGame& game) {
    ToHome(game);
    if (paid) {
      Init::Instance()->Config->dailyRewardVersion = 1;
      OrteliaGames::DuskelModule::Duskel::AddItem("it-ticket", 2);
    }
    Steps(game, "tap DailyIcon\nwait 3\n" + then, "to the calendar");
  };
}

// The bonus levels for a player at level 12: the first unlocked, with two stars, the second to unlock, with one of
// its videos watched, and the others out of reach. After a restart, as the game builds its page and its map from the
// profile.
void ToBonusLevelsReached(DrivenGame& game) {
  ToHome(game);
  UserProfile& user = GameManager::User();
  user.OpenedLevel = user.LevelIndex = 12;
  user.PassedLevels.clear();
  for (int level = 1; level < 12; ++level) user.PassedLevels.push_back({level, level});
  if (user.BonusLevels.size() >= 3) {
    user.BonusLevels[0].isLocked = false;
    user.BonusLevels[0].Star = 2;
    user.BonusLevels[1].watchCount = 1;
  }
  ProfileManager::Instance()->SetUser(user);
  Steps(game, "restart\nuntil MapMirror\nwait 3", "to the bonus levels at level 12");
}

// The special levels in their second layout, which a remote switch picks at launch: the lists swapped as the page
// would have shown them.
void ToBonusLevelsLayoutB(DrivenGame& game) {
  ToBonusLevelsReached(game);
  BonusLevelManager::Instance().config->BonusLevelPanelsType = 1;
  for (SceneObject* object : The<World>().Objects(Search::IncludeInactive)) {
    if (object->name == "BonusList" || object->name == "BonusListB") object->SetActive(object->name == "BonusListB");
  }
  Steps(game, "tap SpecialLevelsTab\nwait 2", "to the special levels");
}

// A claim two days and more ago, for a player past the first level: the streak is broken at the next start.
void ToMissedDay(DrivenGame& game) {
  ToLevelPopup(game);
  UserProfile& user = GameManager::User();
  user.dailyReward = {.dailyRewardProcess = 3,
                      .dailyRewardTime = CalendarRules::Write(The<Clock>().Now() - TimeSpan::FromHours(50))};
  ProfileManager::Instance()->SetUser(user);
  Steps(game, "restart\nuntil MapMirror\nwait 2", "to the broken streak");
}

// The daily bonus with day 4 due, as the game brings it up over the map.
void ToDailyBonus(DrivenGame& game) {
  ToHome(game);
  The<Preferences>().SetInt(DailyRewards::kLastDailyReward, 3);
  The<Preferences>().SetString(DailyRewards::kLastRewardTime,
                               DailyBonusRules::Write(The<Clock>().Now() - TimeSpan::FromHours(30),
                                                      The<Clock>().ZoneOffset(The<Clock>().UtcNow())));
  GameManager::Instance()->CheckDailyReward();
  game.driver.Wait(3);
}

// The lucky wheel, for a player past the level that unlocks it, opened by the map's button.
void ToLuckyWheel(DrivenGame& game) {
  ToHome(game);
  GameManager::User().OpenedLevel = GameManager::User().LevelIndex = 12;
  Steps(game, "tap WheelButton\nwait 1", "to the lucky wheel");
}

// Spun and claimed; `after` seconds into the claim.
std::function<void(DrivenGame&)> LuckyWheelClaimed(double after) {
  return [after](DrivenGame& game) {
    ToLuckyWheel(game);
    Steps(game, "tap LuckyWheel/SpinButton\nwait 2.5\ntap LuckyWheel/ClaimPrize", "to the claim");
    game.driver.Wait(after);
  };
}

// The wheel between levels, as the level-complete panel's Next brings it after level 6, with a ticket for each
// video spin. With a section given, only that one has weight.
std::function<void(DrivenGame&)> LuckyWheelPassPopup(std::string steps, int onlySection = -1) {
  return [steps, onlySection](DrivenGame& game) {
    ToHome(game);
    if (onlySection >= 0) {
      auto& sections = LuckyWheelManager::Instance().config->rewards.rewards;
      for (std::size_t i = 0; i < sections.size(); ++i) sections[i].weight = static_cast<int>(i) == onlySection;
    }
    OrteliaGames::DuskelModule::Duskel::SetOwnedQuantity("it-spin", 0);
    OrteliaGames::DuskelModule::Duskel::SetOwnedQuantity("it-ticket", 2);
    GameManager::User().OpenedLevel = GameManager::User().LevelIndex = 7;
    GameManager::Instance()->NextLevel();
    Steps(game, "until pass-popup/VideoSpin\n" + steps, "to the wheel between levels");
  };
}

// The tour after level 5, as the level-complete panel's Next brings it to a new player, taken on by these steps.
std::function<void(DrivenGame&)> Tour(std::string steps) {
  return [steps](DrivenGame& game) {
    ToHome(game);
    GameManager::User().OpenedLevel = GameManager::User().LevelIndex = 5;
    GameManager::Instance()->NextLevel();
    Steps(game, "until Tour/ToWheel\nwait 1\n" + steps, "the tour");
  };
}

// The offer of a bonus level after level 15, and, with its two keys owned, the popup once they have unlocked it.
std::function<void(DrivenGame&)> BonusLevelOffer(bool unlocked) {
  return [unlocked](DrivenGame& game) {
    ToHome(game);
    OrteliaGames::DuskelModule::Duskel::SetOwnedQuantity("it-key", unlocked ? 2 : 0);
    GameManager::User().OpenedLevel = GameManager::User().LevelIndex = 15;
    GameManager::Instance()->NextLevel();
    Steps(game, "until BonusLevelPopupController/Unlock/Key\nwait 1", "to the bonus-level popup");
    if (unlocked) Steps(game, "tap BonusLevelPopupController/Unlock/Key\nwait 1", "the unlock");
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
    GalleryScreen{"level-complete-cosmetic", LevelCompleteWithGift(false)},
    GalleryScreen{"level-complete-keys", LevelCompleteWithGift(true)},
    // The level-complete panel's top area: a survey before and after an answer, the cards for our other games, the
    // last level's card, and an MREC in the medallion's place.
    GalleryScreen{"level-complete-survey", LevelCompleteTopArea(ScheduleSurvey)},
    GalleryScreen{"level-complete-survey-answered", LevelCompleteTopArea(ScheduleSurvey, "tap Answer1\nwait 1.2")},
    GalleryScreen{"level-complete-promo-big", LevelCompleteTopArea([](int completed) { SchedulePromo(completed, 1); })},
    GalleryScreen{"level-complete-promo-small",
                  LevelCompleteTopArea([](int completed) { SchedulePromo(completed, 0); })},
    GalleryScreen{"level-complete-promo-last", LevelCompleteTopArea([](int completed) {
                    SchedulePromo(completed + 1, 0);
                    Init::Instance()->Config->totalLevelCount = completed;
                  })},
    GalleryScreen{"level-complete-mrec", LevelCompleteTopArea([](int completed) {
                    CrossPromoLevelManager::Instance().config->crossPromoLevels.clear();
                    SchedulePromo(completed + 1, 0);
                    Init::Instance()->Config->mrecAdEnabled = true;
                    OrteliaGames::HalvaneModule::Halvane::Mrec().Load();
                  })},
    GalleryScreen{"map-promo-button",
                  [](DrivenGame& game) {
                    ToHome(game);
                    game.driver.Wait(1);
                  }},
    GalleryScreen{"home-special-levels", HomePage("SpecialLevels")},
    GalleryScreen{"home-cosmetics", HomePage("Cosmetics")},
    GalleryScreen{"home-cosmetics-dressed", ToCosmeticsDressed},
    GalleryScreen{"home-map", HomePage("Map")},
    GalleryScreen{"home-shop", HomePage("Shop")},
    GalleryScreen{"home-settings", HomePage("Settings")},
    // The bonus levels' page and their buttons on the map, for a player who has reached some.
    GalleryScreen{"special-levels-reached",
                  [](DrivenGame& game) {
                    ToBonusLevelsReached(game);
                    Steps(game, "tap SpecialLevelsTab\nwait 2", "to the special levels");
                  }},
    GalleryScreen{"special-levels-scrolled",
                  [](DrivenGame& game) {
                    ToBonusLevelsReached(game);
                    Steps(game, "tap SpecialLevelsTab\nwait 2\ndrag Cover#1 by 0 900\nwait 1",
                          "to the foot of the special levels");
                  }},
    GalleryScreen{"special-levels-layout-b", ToBonusLevelsLayoutB},
    GalleryScreen{"map-bonus-buttons", ToBonusLevelsReached},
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
    // The lucky wheel: locked, ready, a prize, the wait for the next free spin, and between levels.
    GalleryScreen{"level-complete-wheel", WheelPanel([] {})},
    // A big card for our games on a panel whose claim has the wheel.
    GalleryScreen{"level-complete-wheel-promo", WheelPanel([] { SchedulePromo(3, 1); })},
    GalleryScreen{"lucky-wheel-locked",
                  [](DrivenGame& game) {
                    ToHome(game);
                    Steps(game, "tap WheelButton\nwait 1", "to the locked wheel");
                  }},
    GalleryScreen{"lucky-wheel", ToLuckyWheel},
    GalleryScreen{"lucky-wheel-spinning",
                  [](DrivenGame& game) {
                    ToLuckyWheel(game);
                    Steps(game, "tap LuckyWheel/SpinButton\nwait 1", "to the turning wheel");
                  }},
    GalleryScreen{"lucky-wheel-prize", LuckyWheelClaimed(1)},
    GalleryScreen{"lucky-wheel-countdown", LuckyWheelClaimed(5)},
    GalleryScreen{"lucky-wheel-between-levels", LuckyWheelPassPopup("wait 2.5")},
    GalleryScreen{"lucky-wheel-gift",
                  LuckyWheelPassPopup("tap pass-popup/VideoSpin\nwait 2.5\ntap pass-popup/ClaimPrize\nwait 3.5", 3)},
    GalleryScreen{"lucky-wheel-second-chance",
                  LuckyWheelPassPopup("tap pass-popup/VideoSpin\nwait 2.5\ntap pass-popup/ClaimPrize\nwait 5", 2)},
    GalleryScreen{"cosmetic-gift-popup", CosmeticGiftPopup(false)},
    GalleryScreen{"cosmetic-gift-popup-watched", CosmeticGiftPopup(true)},
    GalleryScreen{"random-cosmetic-popup", RandomCosmeticPopup(0, false)},
    GalleryScreen{"random-cosmetic-popup-video", RandomCosmeticPopup(1, false)},
    GalleryScreen{"random-cosmetic-popup-spinning", RandomCosmeticPopup(0, true)},
    GalleryScreen{"ticket-popup", TicketPopup(0)},
    GalleryScreen{"ticket-popup-counter", TicketPopup(1)},
    // The gift boxes.
    GalleryScreen{"gift-box", GiftBox(0)},
    GalleryScreen{"gift-box-second-chance", GiftBox(1)},
    GalleryScreen{"gift-box-both-opened", GiftBox(2)},
    // The daily quests.
    GalleryScreen{"map-quests-badge",
                  [](DrivenGame& game) {
                    ToHome(game);
                    QuestManager::Instance()->UpdateQuest(QuestType::UseHint, 2);
                    game.driver.Wait(1);
                  }},
    GalleryScreen{"quests-panel", QuestPanel(0, 0)},
    // The bonus-level popup, and the tour after level 5 that leads to it.
    GalleryScreen{"bonus-level-popup", BonusLevelOffer(false)},
    GalleryScreen{"bonus-level-popup-unlocked", BonusLevelOffer(true)},
    GalleryScreen{"tour-wheel-button", Tour("")},
    GalleryScreen{"tour-spin", Tour("tap Tour/ToWheel\nwait 1")},
    GalleryScreen{"tour-back-to-map", Tour("tap Tour/ToWheel\nwait 1\ntap Tour/Spin\nuntil Tour/ToMap\nwait 0.5")},
    GalleryScreen{"tour-lets-play",
                  Tour("tap Tour/ToWheel\nwait 1\ntap Tour/Spin\nuntil Tour/ToMap\ntap Tour/ToMap\nwait 1.5")},
    GalleryScreen{"tour-unlock",
                  Tour("tap Tour/ToWheel\nwait 1\ntap Tour/Spin\nuntil Tour/ToMap\ntap Tour/ToMap\nwait 1.5\n"
                       "tap Tour/LetsPlay\nuntil BonusLevelPopupController/Unlock/Key\nwait 1")},
    GalleryScreen{"tour-play",
                  Tour("tap Tour/ToWheel\nwait 1\ntap Tour/Spin\nuntil Tour/ToMap\ntap Tour/ToMap\nwait 1.5\n"
                       "tap Tour/LetsPlay\nuntil BonusLevelPopupController/Unlock/Key\nwait 1\n"
                       "tap BonusLevelPopupController/Unlock/Key\nuntil Tour/PlayLevel\nwait 1")},
    GalleryScreen{"quests-claims", QuestPanel(3, 2)},
    GalleryScreen{"quests-chest-ready", QuestPanel(5, 5)},
    GalleryScreen{"quests-chest-prize", QuestPanel(5, 5, true)},
    // The seven-day calendar and the daily bonus.
    GalleryScreen{"daily-calendar", Calendar(false, "")},
    GalleryScreen{"daily-calendar-claimed", Calendar(false, "tap Card2\nwait 4")},
    GalleryScreen{"daily-calendar-extra", Calendar(true, "tap Card1\nwait 4\ntap Card2\nwait 1")},
    GalleryScreen{"daily-calendar-missed", ToMissedDay},
    GalleryScreen{"daily-bonus", ToDailyBonus},
    // The slot machine.
    GalleryScreen{"slot-machine", SlotMachine(0)},
    GalleryScreen{"slot-machine-missed", SlotMachine(1)},
    GalleryScreen{"slot-machine-won", SlotMachine(2)},
    // Plinko: waiting, falling, and paid.
    GalleryScreen{"plinko", Plinko("")},
    GalleryScreen{"plinko-falling", Plinko("wait 1.6")},
    GalleryScreen{"plinko-won", Plinko("until visible Panel/Prize\nwait 0.5")},
    // The cup game in both dressings: the cups lifted over the prize, mid-shuffle, waiting for a pick, and won.
    // The weekend party: its map button, its popup as it offers a party, runs, offers the small gift and the prize,
    // and the gift popup of the prize.
    GalleryScreen{"party-map-button", Party(-1, "")},
    GalleryScreen{"party-start", Party(-1, "tap PartyButton\nwait 1")},
    GalleryScreen{"party-status", Party(4, "tap PartyButton\nwait 1")},
    GalleryScreen{"party-small-gift", Party(5, "tap PartyButton\nwait 1")},
    GalleryScreen{"party-won", Party(10, "tap PartyButton\nwait 1")},
    GalleryScreen{"party-gift", Party(10, "tap PartyButton\nwait 1\ntap TovansPartyStatusController/Claim\nwait 1.5")},
    GalleryScreen{"cups-magic-shown", Cups(GambleType::MagicCupShuffle, 0.9, false)},
    GalleryScreen{"cups-magic-shuffling", Cups(GambleType::MagicCupShuffle, 3.3, false)},
    GalleryScreen{"cups-magic-won", Cups(GambleType::MagicCupShuffle, 4.6, true)},
    GalleryScreen{"cups-pirate-shown", Cups(GambleType::PirateCupShuffle, 0.9, false)},
    GalleryScreen{"cups-pirate-choosing", Cups(GambleType::PirateCupShuffle, 6, false)},
    // The level race: its offer, the map's button while it runs, its status, the level popup's rows and the result.
    GalleryScreen{"race-start-popup", SkyRace(false, 0, "")},
    GalleryScreen{"race-map-button", SkyRace(true, 0, "")},
    GalleryScreen{
        "race-status-popup",
        SkyRace(true, 2,
                "until LevelPopupController/Close\ntap LevelPopupController/Close\nwait 1\ntap RaceButton\nwait 3.5")},
    GalleryScreen{"race-level-popup", SkyRace(true, 3, "until LevelPopupController/Play\nwait 1")},
    GalleryScreen{"race-result-popup", SkyRace(true, 7, "until SkyRaceResultPopUpController/Rewards\nwait 2")},
    GalleryScreen{"race-result-popup-collect",
                  SkyRace(true, 7, "until SkyRaceResultPopUpController/Collect\nwait 0.5")},
    // The trivia quizzes at their first, sixth and last questions, and the choice after a wrong answer.
    GalleryScreen{"trivia-flags", Trivia("BL_3002", 0)},
    GalleryScreen{"trivia-flags-middle", Trivia("BL_3002", 5)},
    GalleryScreen{"trivia-flags-last", Trivia("BL_3002", 9)},
    GalleryScreen{"trivia-animals", Trivia("BL_3014", 0)},
    GalleryScreen{"trivia-animals-middle", Trivia("BL_3014", 5)},
    GalleryScreen{"trivia-animals-last", Trivia("BL_3014", 9)},
    GalleryScreen{"trivia-animals-wrong", Trivia("BL_3014", 1, "tap Answer1\nwait 0.6")},
    GalleryScreen{"trivia-fruit", Trivia("BL_3015", 0)},
    GalleryScreen{"trivia-fruit-middle", Trivia("BL_3015", 5)},
    GalleryScreen{"trivia-fruit-last", Trivia("BL_3015", 9)},
    GalleryScreen{"trivia-space", Trivia("BL_3016", 0)},
    GalleryScreen{"trivia-space-middle", Trivia("BL_3016", 5)},
    GalleryScreen{"trivia-space-last", Trivia("BL_3016", 9)},
    GalleryScreen{"trivia-music", Trivia("BL_3017", 0)},
    GalleryScreen{"trivia-music-middle", Trivia("BL_3017", 5)},
    GalleryScreen{"trivia-music-last", Trivia("BL_3017", 9)},
    GalleryScreen{"trivia-sports", Trivia("BL_3018", 0)},
    GalleryScreen{"trivia-sports-middle", Trivia("BL_3018", 5)},
    GalleryScreen{"trivia-sports-last", Trivia("BL_3018", 9)},
    GalleryScreen{"trivia-food", Trivia("BL_3026", 0)},
    GalleryScreen{"trivia-food-middle", Trivia("BL_3026", 5)},
    GalleryScreen{"trivia-food-last", Trivia("BL_3026", 9)},
    // The water-sort cafe and the water-sort level.
    GalleryScreen{"water-sort-cafe", WaterSortCafe("")},
    GalleryScreen{"water-sort-cafe-pouring", WaterSortCafe("tap Tube2\ntap Tube1\nwait 0.9")},
    GalleryScreen{"water-sort-cafe-served", WaterSortCafe("tap Tube2\ntap Tube1\nwait 2.2")},
    GalleryScreen{"water-sort-level", WaterSortLevel},
};

}  // namespace

std::span<const GalleryScreen> GalleryScreens() { return kScreens; }

}  // namespace quorbit::commands
