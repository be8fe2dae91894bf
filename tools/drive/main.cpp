/*
 * Turns a command line into one run of a driven game. A table of commands becomes a set of
 * subcommands, which all write into the same options and arguments. Once parsing has filled these,
 * the game is built from the options and the chosen command runs on it. The exit code is 0 when
 * the run ends without faults; an exception that escapes is printed as a line with an `error`
 * entry and gives 1.
 */
#include <CLI/CLI.hpp>

#include "engine/core/text_utilities.h"
#include "tools/drive/commands.h"

namespace quorbit {
namespace {

struct Command {
  const char* name;
  const char* summary;
  // Decides how the command line is read: text that starts with -- is a list of options parted by
  // spaces, anything else names one positional argument.
  const char* arguments;
  void (*run)(DrivenGame&, const commands::Arguments&);
};

constexpr Command kCommands[] = {
    {"play", "Runs a gesture script (-: standard input)", "SCRIPT", commands::Play},
    {"bench", "Measures the budgets that are named, or all", "NAME", commands::Bench},
    {"dump", "Deciphers a store: its file, or the text of its preferences entry", "FILE", commands::Dump},
    {"solve",
     "Proves levels by their files, or all: waiting and the wrong moves do not win, the solution does; `bonus` is "
     "every bonus level",
     "QUESTION", commands::Solve},
    {"sheet", "Solves levels, or all, and lays out their start and payoff pictures, 24 levels a sheet", "QUESTION",
     commands::Sheet},
    {"campaign",
     "Plays as a player, new or on from the saved profile or from the level named by --from, to the level named by "
     "--to, or the last",
     "--to --from", commands::Campaign},
    {"gallery", "Shoots every screen and popup, or those whose names begin so; fails on a clipped text or a lost glyph",
     "NAME", commands::Gallery},
    {"monkey", "Plays at random for the minutes named by --minutes (default 60), and fails on an error or a dead end",
     "--minutes", commands::Monkey},
};

// Called for each subcommand, so these options stand after the command's name, as in `play --seed
// 3`. The parser keeps references to the fields, so `options` has to outlive the parsing.
void AddOptions(CLI::App& parser, DriveOptions& options) {
  const auto setSize = [&options](const std::string& text) { options.size = WindowSize::Parse(text); };
  parser.add_option("--data-dir", options.dataFolder, "Where progress is kept (default: nowhere)")->type_name("DIR");
  parser.add_option("--device", options.deviceFile, "A YAML file that describes the phone")->type_name("FILE");
  parser.add_option_function<std::string>("--size", setSize, "In pixels (default: 540x960)")->type_name("WxH");
  parser.add_option("--language", options.language, "The phone's language, such as de")->type_name("NAME");
  parser.add_option("--seed", options.seed, "Of all chance (default: 1)")->type_name("N");
  parser.add_option("--shots", options.shotFolder, "Where pictures go (default: here)")->type_name("DIR");
  parser.add_option("--assets", options.assetFolder, "Packed content other than the game's")->type_name("DIR");
  parser.add_option("--scene", options.scene, "The scene to begin in")->type_name("NAME");
  parser.add_option("--question", options.question, "For play: a player who begins on this riddle")->type_name("Q");
  parser.add_option("--bonus", options.bonus, "For play: a player who begins in this bonus level")->type_name("BL_N");
}

int Run(int argc, char** argv) {
  DriveOptions options;
  commands::Arguments arguments;
  CLI::App parser("Plays Quorbit without a window, for tests. See docs/driver.md.", "quorbit-drive");
  // Exactly one command has to be named; none or two is a parse error.
  parser.require_subcommand(1);
  for (const Command& command : kCommands) {
    CLI::App& subcommand = *parser.add_subcommand(command.name, command.summary);
    // Arguments that look like options are options, given to the command as "--to=10": `campaign --to 10`.
    if (std::string_view(command.arguments).starts_with("--")) {
      for (const std::string& option : Split(command.arguments, ' ')) {
        // The callback runs during parsing, after this loop is over, so it holds its own copy of
        // the option's name and only refers to `arguments`.
        subcommand
            .add_option_function<std::string>(
                option, [&arguments, option](const std::string& value) { arguments.push_back(option + "=" + value); },
                command.run == commands::Monkey ? "How long"
                : option == "--to"              ? "The last level"
                                                : "The first level")
            ->type_name("N");
      }
    } else {
      // Not required: when it is left out, `arguments` stays empty and the command gets an empty
      // list.
      subcommand.add_option(command.arguments, arguments);
    }
    AddOptions(subcommand, options);
  }
  try {
    parser.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // A request for help arrives as an exception too, but ends with code 0. Real parse errors are
    // not caught here and go on to main.
    return parser.exit(request);
  }

  DrivenGame game(options);
  for (const Command& command : kCommands) {
    if (parser.got_subcommand(command.name)) command.run(game, arguments);
  }
  // Faults count even when the command itself returned normally.
  return game.Faults() == 0 ? 0 : 1;
}

}  // namespace
}  // namespace quorbit

int main(int argc, char** argv) {
  try {
    return quorbit::Run(argc, argv);
  } catch (const std::exception& error) {
    quorbit::Node line = quorbit::Node::Map();
    line.Set("error", quorbit::Node::Text(error.what()));
    quorbit::PrintLine(line);
    return 1;
  }
}
