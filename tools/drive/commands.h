#pragma once

#include <string>
#include <vector>

#include "tools/drive/driven_game.h"

// The commands of quorbit-drive, one in each file. A command fails by throwing. Their table is in main.cpp.
namespace quorbit::commands {

using Arguments = std::vector<std::string>;

// The value of an option among a command's arguments ("--to=10" for `--to 10`), if it was given.
std::optional<std::string> OptionValue(const Arguments& arguments, std::string_view option);

// Solve's work, for the commands that build on it: proves the levels named (or all, and then the bonus levels if
// asked), printing a line for each, and answers the questions tried and whether every one was proved.
struct Proof {
  std::vector<int> questions;
  bool proved = false;
};
Proof ProveLevels(DrivenGame& game, const Arguments& arguments, bool withBonusLevels);

void Play(DrivenGame& game, const Arguments& arguments);
void Bench(DrivenGame& game, const Arguments& arguments);
void Dump(DrivenGame& game, const Arguments& arguments);
void Solve(DrivenGame& game, const Arguments& arguments);
void Sheet(DrivenGame& game, const Arguments& arguments);
void Campaign(DrivenGame& game, const Arguments& arguments);
void Gallery(DrivenGame& game, const Arguments& arguments);
void Monkey(DrivenGame& game, const Arguments& arguments);

}  // namespace quorbit::commands
