/*
 * Runs one script against the game, reading the whole of it from a file or from standard input
 * before the game is started. The options then choose where play begins, and the script's steps
 * run from there; the game is quit once they have all run.
 */
#include <iostream>
#include <iterator>

#include "engine/core/files.h"
#include "game/flow/game_manager.h"
#include "tools/drive/commands.h"
#include "tools/drive/game_steps.h"

namespace quorbit::commands {

void Play(DrivenGame& game, const Arguments& arguments) {
  if (arguments.size() != 1) throw Error("play expects one script, or - for standard input");
  const std::string& name = arguments.front();
  const std::string script = name == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : ReadFile(name);
  if (game.options.question > 0 || !game.options.bonus.empty()) {
    StartAsPlayer(game);
  }
  // The first branch that fits is taken: given both options, the bonus level is opened and the
  // question is ignored.
  if (!game.options.bonus.empty()) {
    OpenBonusLevel(game, game.options.bonus);
  } else if (const int level = game.options.question > 0 ? LevelOfQuestion(game.options.question) : 0; level > 0) {
    StartAtLevel(game, level);
  } else if (game.options.question > 0) {
    // A riddle outside the sequence is played under its own number.
    GameManager& manager = *GameManager::Instance();
    manager.SRPlayLevel(game.options.question);
    if (!game.driver.WaitUntil([&] { return manager.State() == GameState::Playing; }, kLevelStartPatience))
      throw Error("question {0} did not start", game.options.question);
  } else {
    game.Start();
  }
  game.driver.RunScript(script, name);
  game.Quit();
}

}  // namespace quorbit::commands
