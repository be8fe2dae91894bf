#include <iostream>
#include <iterator>

#include "engine/core/files.h"
#include "tools/drive/commands.h"

namespace quorbit::commands {

void Play(DrivenGame& game, const Arguments& arguments) {
  if (arguments.size() != 1) throw Error("play expects one script, or - for standard input");
  const std::string& name = arguments.front();
  const std::string script = name == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : ReadFile(name);
  game.Start();
  game.driver.RunScript(script, name);
  game.Quit();
}

}  // namespace quorbit::commands
