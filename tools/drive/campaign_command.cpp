#include "engine/core/error.h"
#include "game/flow/game_manager.h"
#include "game/startup/questions/level_order.h"
#include "tools/drive/commands.h"
#include "tools/drive/game_steps.h"

namespace quorbit::commands {
namespace {

constexpr double kLevelPatience = 30;
constexpr double kFirstLevelPatience = 8;

// What the game may ask on the way, and the answer of a player who wants to play on.
struct Answer {
  const char* popup;
  const char* button;
};
constexpr Answer kAnswers[] = {{"starred-prompt", "Later"}, {"simple-prompt", "Later"}};

void AnswerPopups(DrivenGame& game, const std::string& name) {
  for (const Answer& answer : kAnswers) {
    const SceneObject* popup = The<World>().FindByName(answer.popup);
    if (!popup || !popup->IsActiveInHierarchy()) continue;
    game.driver.RunScript(Format("until {0}/{1}\ntap {0}/{1}\nwait 1", answer.popup, answer.button), name);
  }
}

// The number of the last level to play: the one named, or none for the last there is.
int LastLevel(const Arguments& arguments) {
  if (arguments.empty()) return 0;
  const auto number = Parse<int>(arguments.front());
  if (!number || *number < 1) throw Error("\"{0}\" is no level number", arguments.front());
  return *number;
}

// Plays the level that is on the screen by its file's solution, and leaves its panel by Next unless it is the last
// one asked for. Answers the level's number, and notes what came between it and the next.
int PlayLevel(DrivenGame& game, int lastLevel, std::string& between) {
  GameManager& manager = *GameManager::Instance();
  const auto playing = [&] { return manager.State() == GameState::Playing; };
  // A returning player starts on the map.
  if (!game.driver.WaitUntil(playing, kFirstLevelPatience) && HasMap()) PlayFromTheMap(game, "the map");
  if (!game.driver.WaitUntil(playing, kLevelPatience)) throw Error("no level started");
  const int level = GameManager::User().LevelIndex;
  const std::string name = Format("level {0}", level);
  game.driver.Wait(1);
  AnswerPopups(game, name + " popup");
  game.driver.RunScript(LevelSteps(manager.ActiveLevel.LQ, "solution"), name);
  if (!game.driver.WaitUntil(Solved, kWinPatience)) throw Error("{0} is not won by its solution", name);
  PlayOutTheWin(game, name);
  if (level >= lastLevel) return level;
  if (HasMap()) {
    between = PlayOnThroughTheMap(game, name + " panel");
  } else {
    game.driver.RunScript("until Next\ntap Next", name + " panel");
  }
  return level;
}

}  // namespace

int LevelCount() {
  const LevelOrder* order = The<Resources>().LoadConfig<LevelOrder>();
  if (!order || order->questions.empty()) throw Error("the game has no levels");
  return static_cast<int>(order->questions.size());
}

void PlayCampaign(DrivenGame& game, int lastLevel, const std::function<void(int, const std::string&)>& won) {
  StartAsPlayer(game);
  if (lastLevel == 0) lastLevel = LevelCount();
  for (int level = 0; level < lastLevel;) {
    std::string between;
    try {
      level = PlayLevel(game, lastLevel, between);
    } catch (const std::exception& error) {
      Node line = Node::Map();
      line.Set("level", Node::Plain(std::to_string(GameManager::User().LevelIndex)));
      line.Set("ok", Node::Plain("false"));
      line.Set("error", Node::Text(error.what()));
      PrintLine(line);
      game.Quit();
      throw Error("the campaign stopped before level {0}", lastLevel);
    }
    won(level, between);
  }
  game.Quit();
}

void Campaign(DrivenGame& game, const Arguments& arguments) {
  // The win is saved by the time the panel shows, so the line is printed once a restart would keep it.
  PlayCampaign(game, LastLevel(arguments), [](int level, const std::string& between) {
    Node line = Node::Map();
    line.Set("level", Node::Plain(std::to_string(level)));
    line.Set("ok", Node::Plain("true"));
    if (!between.empty()) line.Set("between", Node::Text(between));
    PrintLine(line);
  });
}

}  // namespace quorbit::commands
