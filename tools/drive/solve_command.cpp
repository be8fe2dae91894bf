#include "engine/core/log.h"
#include "engine/scene/documents.h"
#include "game/flow/cells/base_cell_manager.h"
#include "game/flow/game_manager.h"
#include "game/screens/panel/win_panel_controls.h"
#include "game/startup/init.h"
#include "game/startup/questions/level_order.h"
#include "tools/drive/commands.h"

namespace quorbit::commands {
namespace {

constexpr double kBootPatience = 60;
constexpr double kLoadPatience = 10;
constexpr double kIdleSeconds = 3;
constexpr double kWinPatience = 15;

// Won, and perhaps already past the success effect to the level-complete panel.
bool Solved() {
  if (!GameManager::IsCreated()) return false;
  const GameState state = GameManager::Instance()->State();
  return state == GameState::Success || state == GameState::LevelUp;
}

// A proof of the level file, one step a line.
std::string Steps(const Node& level, std::string_view which) {
  std::string steps;
  if (const Node* list = level.Find(which)) {
    for (const Node& step : list->AsList()) steps += step.AsScalar() + "\n";
  }
  return steps;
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
std::string Solve(DrivenGame& game, int question) {
  const Node* level = The<Documents>().Find("levels/" + std::to_string(question));
  if (!level) throw Error("there is no content/levels/{0}.yaml", question);
  GameManager& manager = *GameManager::Instance();
  // The panel of the level before goes, as it does when a player moves on.
  if (WinPanelControls* panel = The<World>().Find<WinPanelControls>()) panel->Owner().Destroy();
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
  game.driver.RunScript(Steps(*level, "wrong"), name + " wrong");
  game.driver.Wait(1);
  if (Solved()) throw Error("question {0} is won by its wrong moves", question);
  game.driver.RunScript(Steps(*level, "solution"), name + " solution");
  if (!game.driver.WaitUntil(Solved, kWinPatience)) throw Error("question {0} is not won by its solution", question);
  // The win plays out to the level-complete panel before the next level may start, through the ad that may come
  // first, which is closed as a player would once it lets them.
  const auto movedOn = [&] { return manager.State() != GameState::Success; };
  const auto advert = [] { return The<World>().FindByName("CloseAd") != nullptr; };
  game.driver.WaitUntil([&] { return movedOn() || advert(); }, kWinPatience);
  if (!movedOn() && advert()) game.driver.RunScript("until CloseAd\ntap CloseAd", name + " ad");
  game.driver.WaitUntil(movedOn, kWinPatience);
  game.driver.Wait(1);
  game.driver.Run(Format("shot {0}-end.png", name));
  return scriptName;
}

}  // namespace

void Solve(DrivenGame& game, const Arguments& arguments) {
  std::vector<int> questions = Questions(arguments);
  game.Start();
  // With none named, every level in the order the player meets them.
  if (questions.empty()) {
    if (const LevelOrder* order = The<Resources>().LoadConfig<LevelOrder>()) questions = order->questions;
  }
  // A first launch asks for consent once.
  if (game.driver.WaitUntil([] { return The<World>().FindByName("Ok") != nullptr; }, 5))
    game.driver.RunScript("until Ok\ntap Ok", "consent");
  const auto booted = [] {
    return Init::IsCreated() && Init::Instance()->initializationDone && GameManager::IsCreated();
  };
  if (!game.driver.WaitUntil(booted, kBootPatience)) throw Error("the game did not get past its boot");
  // The game asks for notifications once it has started.
  if (game.driver.WaitUntil([] { return The<World>().FindByName("Allow") != nullptr; }, 5)) {
    game.driver.RunScript("until Allow\ntap Allow", "notifications");
  }
  bool failed = false;
  for (const int question : questions) {
    Node line = Node::Map();
    line.Set("question", Node::Plain(std::to_string(question)));
    try {
      line.Set("script", Node::Text(Solve(game, question)));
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
