/*
 * Turns the program's arguments into a CommandLine that is ready to use, or throws an Error whose
 * text is fit to show the player. CLI11 fills plain strings first, and these become paths and a
 * WindowSize once parsing has succeeded. An asset folder is kept as it was typed, and
 * FindAssetFolder resolves it later.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/wiring.h"
#include "engine/core/files.h"

namespace quorbit {
namespace {

// An XDG_DATA_HOME that is set but empty counts as unset, as the XDG convention has it. Parse
// comes here just when --data-dir is missing, so a machine without HOME can still play if it names
// a folder.
std::filesystem::path DefaultDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data) return std::filesystem::path(data) / "quorbit";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw Error("there is no home folder: name a data folder with --data-dir");
  return std::filesystem::path(home) / ".local/share/quorbit";
}

}  // namespace

WindowSize WindowSize::Parse(std::string_view text) {
  constexpr int kShortest = 100;
  constexpr int kLongest = 8192;
  const auto sides = Split(text, 'x');
  // Bad numbers become 0, which the check of the shortest side refuses. "540" alone gives one
  // piece that is both front and back, a plausible 540 by 540, so the pieces have to be counted
  // too.
  const WindowSize size{quorbit::Parse<int>(sides.front()).value_or(0), quorbit::Parse<int>(sides.back()).value_or(0)};
  if (sides.size() != 2 || std::min(size.width, size.height) < kShortest ||
      std::max(size.width, size.height) > kLongest) {
    throw Error("--size expects WxH with sides from {0} to {1}, such as 540x960, not \"{2}\"", kShortest, kLongest,
                text);
  }
  return size;
}

// A relative name is tried against the working directory first. The fallback is not checked, so
// the result may be a folder that does not exist.
std::filesystem::path FindAssetFolder(const std::filesystem::path& name) {
  return std::filesystem::is_directory(name) ? name : ProgramFolder() / name;
}

std::optional<CommandLine> CommandLine::Parse(int argc, char** argv) {
  std::string dataFolder;
  std::string deviceFile;
  std::string assetFolder;
  std::string scene;
  std::string size = "540x960";

  CLI::App parser("Quorbit, a game of trick riddles.", "quorbit");
  parser.add_option("--data-dir", dataFolder, "Where progress is kept (default: $XDG_DATA_HOME/quorbit)")
      ->type_name("DIR");
  parser.add_option("--size", size, "The window's size (default: 540x960)")->type_name("WxH");
  parser.add_option("--device", deviceFile, "A YAML file that describes the phone to act as")->type_name("FILE");
  parser.add_option("--assets", assetFolder)->group("");
  parser.add_option("--scene", scene)->group("");
  parser.set_version_flag("--version", "Quorbit " + DefaultRuntimeOptions().version);
  try {
    parser.parse(argc, argv);
  } catch (const CLI::Success& request) {
    parser.exit(request);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw Error("{0} (see --help)", error.what());
  }
  return CommandLine{dataFolder.empty() ? DefaultDataFolder() : std::filesystem::path(dataFolder), deviceFile,
                     WindowSize::Parse(size), assetFolder, scene};
}

}  // namespace quorbit
