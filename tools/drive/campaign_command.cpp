#include <algorithm>

#include "engine/core/error.h"
#include "game/flow/game_manager.h"
#include "game/startup/profile/profile_manager.h"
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

// A level number given by an option, or 0 when it was not.
int LevelOption(const Arguments& arguments, std::string_view option) {
  const auto given = OptionValue(arguments, option);
  if (!given) return 0;
  const auto number = Parse<int>(*given);
  if (!number || *number < 1) throw Error("\"{0}\" is no level number", *given);
  return *number;
}

// Makes the new player one who has won every level before this one, and starts the game again, as they would come
// back to it: on the map, at that level.
void SkipTo(DrivenGame& game, int level) {
  const auto playing = [] { return GameManager::Instance()->State() == GameState::Playing; };
  if (!game.driver.WaitUntil(playing, kLevelPatience)) throw Error("no level started");
  const LevelOrder& order = *The<Resources>().LoadConfig<LevelOrder>();
  if (level > static_cast<int>(order.questions.size())) throw Error("the game has no level {0}", level);
  UserProfile profile = GameManager::User();
  profile.PassedLevels.clear();
  for (int passed = 1; passed < level; ++passed) profile.PassedLevels.push_back({passed, order.questions[passed - 1]});
  profile.LevelIndex = profile.OpenedLevel = level;
  ProfileManager::Instance()->SetUser(profile);
  game.driver.Run("restart");
  WaitForTheBoot(game);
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

std::optional<std::string> OptionValue(const Arguments& arguments, std::string_view option) {
  const std::string prefix = std::string(option) + "=";
  for (const std::string& argument : arguments)
    if (argument.starts_with(prefix)) return argument.substr(prefix.size());
  return std::nullopt;
}

int LevelOfQuestion(int question) {
  const LevelOrder* order = The<Resources>().LoadConfig<LevelOrder>();
  if (!order) return 0;
  const auto found = std::ranges::find(order->questions, question);
  return found == order->questions.end() ? 0 : static_cast<int>(found - order->questions.begin()) + 1;
}

void StartAtLevel(DrivenGame& game, int level) {
  if (level > 1) SkipTo(game, level);
  GameManager& manager = *GameManager::Instance();
  const auto playing = [&] { return manager.State() == GameState::Playing; };
  if (!game.driver.WaitUntil(playing, kFirstLevelPatience) && HasMap()) PlayFromTheMap(game, "the map");
  if (!game.driver.WaitUntil(playing, kLevelPatience)) throw Error("level {0} did not start", level);
}

int LevelCount() {
  const LevelOrder* order = The<Resources>().LoadConfig<LevelOrder>();
  if (!order || order->questions.empty()) throw Error("the game has no levels");
  return static_cast<int>(order->questions.size());
}

void PlayCampaign(DrivenGame& game, int firstLevel, int lastLevel,
                  const std::function<void(int, const std::string&)>& won) {
  StartAsPlayer(game);
  if (firstLevel > 1) SkipTo(game, firstLevel);
  if (lastLevel == 0) lastLevel = LevelCount();
  // A player who has won the last level has nothing left to play: a campaign killed after that win and started again
  // is over.
  if (GameManager::User().LevelIndex > lastLevel) {
    game.Quit();
    return;
  }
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
  for (const std::string& argument : arguments) {
    if (!argument.starts_with("--to=") && !argument.starts_with("--from="))
      throw Error("campaign takes --from and --to, not \"{0}\"", argument);
  }
  // The win is saved by the time the panel shows, so the line is printed once a restart would keep it.
  PlayCampaign(game, LevelOption(arguments, "--from"), LevelOption(arguments, "--to"),
               [](int level, const std::string& between) {
                 Node line = Node::Map();
                 line.Set("level", Node::Plain(std::to_string(level)));
                 line.Set("ok", Node::Plain("true"));
                 if (!between.empty()) line.Set("between", Node::Text(between));
                 PrintLine(line);
               });
}

}  // namespace quorbit::commands
