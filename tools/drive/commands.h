#pragma once

#include <string>
#include <vector>

#include "tools/drive/driven_game.h"

// The commands of quorbit-drive, one in each file. A command fails by throwing. Their table is in main.cpp.
namespace quorbit::commands {

using Arguments = std::vector<std::string>;

void Play(DrivenGame& game, const Arguments& arguments);
void Bench(DrivenGame& game, const Arguments& arguments);
void Dump(DrivenGame& game, const Arguments& arguments);
void Solve(DrivenGame& game, const Arguments& arguments);
void Campaign(DrivenGame& game, const Arguments& arguments);
void Gallery(DrivenGame& game, const Arguments& arguments);
void Monkey(DrivenGame& game, const Arguments& arguments);

}  // namespace quorbit::commands
