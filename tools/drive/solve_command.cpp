#include "engine/core/log.h"
#include "engine/scene/documents.h"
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
constexpr double kIdleSeconds = 3;

// --- Bonus levels: named by their asset, "BL_1000", and opened as the game opens them ---

bool IsBonusLevel(std::string_view name) { return name.starts_with("BL_"); }

// A bonus level's proofs are parameters of its file, beside its script.
std::string BonusSteps(const std::string& asset, std::string_view which) {
  const Node* level = The<Documents>().Find("bonus/" + asset);
  if (!level) throw Error("there is no content/bonus/{0}.yaml", asset);
  std::string steps;
  const Node* params = level->Find("params");
  if (const Node* list = params ? params->Find(which) : nullptr) {
    for (const Node& step : list->AsList()) steps += step.AsScalar() + "\n";
  }
  return steps;
}

// Every bonus level whose file carries a solution: the configured ones and the water-sort cafe.
std::vector<std::string> BonusLevelsWithSolutions() {
  std::vector<std::string> assets;
  for (const BonusLevelData& level : BonusLevelManager::Instance().Levels()) assets.push_back(level.prefabName);
  assets.emplace_back(GameManager::kWaterSortLevelAsset);
  std::erase_if(assets, [](const std::string& asset) {
    const Node* level = The<Documents>().Find("bonus/" + asset);
    const Node* params = level ? level->Find("params") : nullptr;
    return !params || !params->Find("solution");
  });
  return assets;
}

// A bonus level is won once it has closed by itself, not by the home button, which the proofs never press.
bool BonusSolved() {
  return !BonusLevelManager::Instance().currentLevelGO &&
         GameManager::Instance()->State() != GameState::BonusLevelPlaying;
}

void SolveBonus(DrivenGame& game, const std::string& asset) {
  // The panel of the level before goes, as it does when a player moves on.
  if (WinPanelControls* panel = The<World>().Find<WinPanelControls>()) panel->Owner().Destroy();
  if (GiftBoxViewController* boxes = The<World>().Find<GiftBoxViewController>()) boxes->Owner().Destroy();
  const std::string solution = BonusSteps(asset, "solution");
  const auto number = Parse<int>(asset.substr(3));
  const BonusLevelData level{.levelNo = number.value_or(0), .prefabName = asset};
  BonusLevel& record = BonusLevelManager::Instance().GetUserLevelFromLevelData(level);
  record = BonusLevel{.levelInfo = level, .isLocked = false};
  BonusLevelManager::Instance().OpenLevel(level, &record);
  const auto playing = [] {
    return GameManager::Instance()->State() == GameState::BonusLevelPlaying &&
           BonusLevelManager::Instance().currentLevelGO;
  };
  if (!game.driver.WaitUntil(playing, kLoadPatience)) throw Error("{0} did not start", asset);
  game.driver.Wait(1);
  game.driver.Run(Format("shot {0}-start.png", asset));
  game.driver.Wait(kIdleSeconds);
  if (BonusSolved()) throw Error("{0} is won by waiting", asset);
  game.driver.RunScript(BonusSteps(asset, "wrong"), asset + " wrong");
  game.driver.Wait(1);
  if (BonusSolved()) throw Error("{0} is won by its wrong moves", asset);
  game.driver.RunScript(solution, asset + " solution");
  if (!game.driver.WaitUntil(BonusSolved, kWinPatience)) throw Error("{0} is not won by its solution", asset);
  game.driver.Wait(1);
  game.driver.Run(Format("shot {0}-end.png", asset));
}

std::vector<int> Questions(const Arguments& arguments) {
  std::vector<int> questions;
  for (const std::string& argument : arguments) {
    if (IsBonusLevel(argument)) continue;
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
  game.driver.RunScript(solution, name + " solution");
  if (!game.driver.WaitUntil(Solved, kWinPatience)) throw Error("question {0} is not won by its solution", question);
  // The next level may start only once this one has played out to its panel.
  PlayOutTheWin(game, name);
  game.driver.Wait(1);
  game.driver.Run(Format("shot {0}-end.png", name));
  // On as a player goes: by the map and its level popup; the next question then takes that level's place.
  if (goOn && HasMap()) PlayOnThroughTheMap(game, name + " panel");
  return scriptName;
}

}  // namespace

void Solve(DrivenGame& game, const Arguments& arguments) {
  std::vector<int> questions = Questions(arguments);
  StartAsPlayer(game);
  // With none named, every level in the order the player meets them, and then the bonus levels.
  if (arguments.empty()) {
    if (const LevelOrder* order = The<Resources>().LoadConfig<LevelOrder>()) questions = order->questions;
  }
  std::vector<std::string> bonusLevels;
  for (const std::string& argument : arguments) {
    if (IsBonusLevel(argument)) bonusLevels.push_back(argument);
  }
  if (arguments.empty()) bonusLevels = BonusLevelsWithSolutions();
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
  for (const std::string& asset : bonusLevels) {
    Node line = Node::Map();
    line.Set("bonus", Node::Text(asset));
    try {
      SolveBonus(game, asset);
      line.Set("ok", Node::Plain("true"));
    } catch (const std::exception& error) {
      failed = true;
      line.Set("ok", Node::Plain("false"));
      line.Set("error", Node::Text(error.what()));
    }
    PrintLine(line);
  }
  game.Quit();
  if (failed) throw Error("some levels are not solved as their files say");
}

}  // namespace quorbit::commands
