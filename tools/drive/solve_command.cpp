#include <sstream>

#include "engine/core/log.h"
#include "engine/core/text_utilities.h"
#include "engine/scene/documents.h"
#include "game/bonus/bonus_level_cell_manager.h"
#include "game/bonus/bonus_level_manager.h"
#include "game/features/giftbox/gift_box_view_controller.h"
#include "game/flow/cells/base_cell_manager.h"
#include "game/flow/game_manager.h"
#include "game/screens/panel/win_panel_controls.h"
#include "game/startup/questions/level_order.h"
#include "tools/drive/commands.h"
#include "tools/drive/game_steps.h"

namespace quorbit::commands {
namespace {

constexpr double kLoadPatience = 10;
constexpr std::string_view kAllBonusLevels = "bonus";
constexpr double kIdleSeconds = 3;
// A bonus level's `until`, with ads closed as they come: as patient as the step itself.
constexpr double kUntilPatience = 60;
constexpr double kUntilStep = 0.25;
// The payoff is shot this long after the win: its animation is under way, and the panel comes 1.5 s after the win.
constexpr double kPayoffMoment = 0.6;

// A proof's steps less the waits at their end, which only let the payoff play out.
std::string WithoutClosingWaits(const std::string& steps) {
  std::vector<std::string> lines = Split(steps, '\n');
  while (!lines.empty() && (Trim(lines.back()).empty() || Trim(lines.back()).starts_with("wait"))) lines.pop_back();
  return Join(lines, "\n");
}

std::vector<int> Questions(const Arguments& arguments) {
  std::vector<int> questions;
  for (const std::string& argument : arguments) {
    const auto number = Parse<int>(argument);
    if (!number) throw Error("\"{0}\" is no question number", argument);
    questions.push_back(*number);
  }
  return questions;
}

// Plays one level: waiting does not win it, its wrong moves do not, and then its solution does. Says which script
// the level has.
std::string Solve(DrivenGame& game, int question, bool goOn) {
  const std::string wrong = LevelSteps(question, "wrong");
  const std::string solution = LevelSteps(question, "solution");
  GameManager& manager = *GameManager::Instance();
  // The panel of the level before goes, as it does when a player moves on.
  if (WinPanelControls* panel = The<World>().Find<WinPanelControls>()) panel->Owner().Destroy();
  if (GiftBoxViewController* boxes = The<World>().Find<GiftBoxViewController>()) boxes->Owner().Destroy();
  // And the phone is held upright again, whatever the level before had it turned to.
  game.driver.Run("tilt upright");
  manager.SRPlayLevel(question);
  if (!game.driver.WaitUntil([&] { return manager.State() == GameState::Playing; }, kLoadPatience)) {
    throw Error("question {0} did not start", question);
  }
  game.driver.Wait(1);
  BaseCellManager* script = The<World>().Find<BaseCellManager>();
  const std::string scriptName = script ? std::string(Reflect(*script).type->name) : "";
  const std::string name = std::to_string(question);
  game.driver.Run(Format("shot {0}-start.png", name));
  game.driver.Wait(kIdleSeconds);
  if (Solved()) throw Error("question {0} is won by waiting", question);
  game.driver.RunScript(wrong, name + " wrong");
  game.driver.Wait(1);
  if (Solved()) throw Error("question {0} is won by its wrong moves", question);
  game.driver.RunScript(WithoutClosingWaits(solution), name + " solution");
  if (!game.driver.WaitUntil(Solved, kWinPatience)) throw Error("question {0} is not won by its solution", question);
  game.driver.Wait(kPayoffMoment);
  game.driver.Run(Format("shot {0}-payoff.png", name));
  // The next level may start only once this one has played out to its panel.
  PlayOutTheWin(game, name);
  game.driver.Wait(1);
  game.driver.Run(Format("shot {0}-end.png", name));
  // On as a player goes: by the map and its level popup; the next question then takes that level's place.
  if (goOn && HasMap()) PlayOnThroughTheMap(game, name + " panel");
  return scriptName;
}

// Bonus levels: each is opened as the panel's play button opens it, and is won once it has been left with its three
// stars.
bool IsBonusLevel(std::string_view argument) { return argument.starts_with("BL_"); }

// A bonus level's proofs: its file's `wrong` and `solution`, beside its script or among its parameters.
std::string BonusSteps(const std::string& prefab, std::string_view which) {
  const Node* level = The<Documents>().Find("bonus/" + prefab);
  if (!level) throw Error("there is no content/bonus/{0}.yaml", prefab);
  const Node* params = level->Find("params");
  const Node* list = level->Find(which);
  if (!list && params) list = params->Find(which);
  std::string steps;
  if (list) {
    for (const Node& step : list->AsList()) steps += step.AsScalar() + "\n";
  }
  return steps;
}

// Every bonus level whose file carries a solution: the configured ones, and the water-sort level of the map.
std::vector<std::string> BonusLevelsWithSolutions() {
  std::vector<std::string> prefabs;
  for (const BonusLevelData& level : BonusLevelManager::Instance().Levels()) prefabs.push_back(level.prefabName);
  prefabs.emplace_back(GameManager::kWaterSortLevelAsset);
  std::erase_if(prefabs, [](const std::string& prefab) {
    return The<Documents>().Find("bonus/" + prefab) == nullptr || BonusSteps(prefab, "solution").empty();
  });
  return prefabs;
}

// A level's steps one by one; an interstitial that has come up over what is to be tapped is closed first, as a player
// would once it lets them.
void RunClosingAds(DrivenGame& game, const std::string& steps, const std::string& name) {
  const auto advert = [] {
    return The<World>().FindByName("interstitial") != nullptr || The<World>().FindByName("CloseAd") != nullptr;
  };
  std::istringstream lines(steps);
  int number = 0;
  const auto closeAd = [&] { game.driver.RunScript("until CloseAd\ntap CloseAd\nwait 0.5", name + " ad"); };
  for (std::string line; std::getline(lines, line);) {
    ++number;
    const std::string where = Format("{0}:{1}", name, number);
    const bool aboutTheAd = line.find("CloseAd") != std::string::npos;
    // Waiting for what an ad may come over: the ad is closed whenever it comes, until the thing is there.
    if (line.starts_with("until ") && !aboutTheAd) {
      const std::string condition = line.substr(6);
      bool there = false;
      for (double waited = 0; !there && waited < kUntilPatience; waited += kUntilStep) {
        if (advert()) closeAd();
        try {
          game.driver.RunScript("expect " + condition, where);
          there = true;
        } catch (const Error&) {
          game.driver.Wait(kUntilStep);
        }
      }
      if (!there) game.driver.RunScript(line, where);
      continue;
    }
    // A gesture on the level, as a player would make it once the ad is closed.
    const bool gesture = !line.starts_with("wait") && !line.starts_with("shot") && !line.starts_with("expect") &&
                         !line.starts_with("tree") && !Trim(line).empty();
    if (advert() && gesture && !aboutTheAd) closeAd();
    game.driver.RunScript(line, where);
  }
}

std::string SolveBonusLevel(DrivenGame& game, const std::string& prefab) {
  BonusLevelManager& bonus = BonusLevelManager::Instance();
  const std::string wrong = BonusSteps(prefab, "wrong");
  const std::string solution = BonusSteps(prefab, "solution");
  // The screens of the level before go, as they do when a player moves on.
  if (WinPanelControls* panel = The<World>().Find<WinPanelControls>()) panel->Owner().Destroy();
  if (GiftBoxViewController* boxes = The<World>().Find<GiftBoxViewController>()) boxes->Owner().Destroy();
  GameManager& manager = *GameManager::Instance();
  const OpenedBonusLevel opened = OpenBonusLevel(game, prefab);
  const BonusLevelData& data = opened.data;
  const bool configured = opened.configured;
  const auto won = [&] {
    // Left by itself, never by the home button, which the proofs do not press; with its three stars where the
    // player keeps them.
    const bool left = !bonus.currentLevelGO && manager.State() != GameState::BonusLevelPlaying;
    return left && (!configured || bonus.GetUserLevelFromLevelData(data).Star == 3);
  };
  BaseBonusLevelCellManager* script = The<World>().Find<BaseBonusLevelCellManager>();
  const std::string scriptName = script ? std::string(Reflect(*script).type->name) : "";
  game.driver.Run(Format("shot {0}-start.png", prefab));
  game.driver.Wait(kIdleSeconds);
  if (won()) throw Error("{0} is won by waiting", prefab);
  RunClosingAds(game, wrong, prefab + " wrong");
  game.driver.Wait(1);
  if (won()) throw Error("{0} is won by its wrong moves", prefab);
  RunClosingAds(game, solution, prefab + " solution");
  if (!game.driver.WaitUntil(won, kWinPatience)) throw Error("{0} is not won by its solution", prefab);
  game.driver.Wait(1);
  game.driver.Run(Format("shot {0}-end.png", prefab));
  return scriptName;
}

}  // namespace

Proof ProveLevels(DrivenGame& game, const Arguments& arguments, bool withBonusLevels) {
  // The bonus levels named, by their asset names, or all of them as "bonus"; with nothing named, every level and
  // then every bonus level.
  Arguments levels, bonusLevels;
  bool allBonusLevels = withBonusLevels && arguments.empty();
  for (const std::string& argument : arguments) {
    if (argument == kAllBonusLevels) {
      allBonusLevels = true;
    } else {
      (IsBonusLevel(argument) ? bonusLevels : levels).push_back(argument);
    }
  }
  std::vector<int> questions = Questions(levels);
  StartAsPlayer(game);
  if (arguments.empty()) {
    if (const LevelOrder* order = The<Resources>().LoadConfig<LevelOrder>()) questions = order->questions;
  }
  if (allBonusLevels) bonusLevels = BonusLevelsWithSolutions();
  bool failed = false;
  for (std::size_t i = 0; i < questions.size(); ++i) {
    const int question = questions[i];
    Node line = Node::Map();
    line.Set("question", Node::Plain(std::to_string(question)));
    try {
      line.Set("script", Node::Text(Solve(game, question, i + 1 < questions.size())));
      line.Set("ok", Node::Plain("true"));
    } catch (const std::exception& error) {
      failed = true;
      line.Set("ok", Node::Plain("false"));
      line.Set("error", Node::Text(error.what()));
    }
    PrintLine(line);
  }
  for (const std::string& prefab : bonusLevels) {
    Node line = Node::Map();
    line.Set("bonus", Node::Text(prefab));
    try {
      line.Set("script", Node::Text(SolveBonusLevel(game, prefab)));
      line.Set("ok", Node::Plain("true"));
    } catch (const std::exception& error) {
      failed = true;
      line.Set("ok", Node::Plain("false"));
      line.Set("error", Node::Text(error.what()));
    }
    PrintLine(line);
  }
  game.Quit();
  return {.questions = questions, .proved = !failed};
}

void Solve(DrivenGame& game, const Arguments& arguments) {
  if (!ProveLevels(game, arguments, true).proved) throw Error("some levels are not solved as their files say");
}

}  // namespace quorbit::commands
