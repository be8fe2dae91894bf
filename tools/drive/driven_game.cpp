/*
 * Owns the runtime that the driver steps, and builds it anew for each start. Prepare replaces the
 * runtime and fits it with the options, Start then applies the caller's changes and launches, and
 * the driver's restart comes back into Start through the host callback. The data folder and the
 * fault count outlive each runtime, so a restarted game finds its saved files.
 */
#include "tools/drive/driven_game.h"

#include <cstdio>
#include <cstdlib>

#include "app/wiring.h"
#include "engine/core/json.h"
#include "engine/render/screen.h"
#include "engine/scene/application.h"
#include "game/screens/language/language_controls.h"

namespace quorbit {
namespace {

std::filesystem::path MakeScratchFolder() {
  // mkdtemp overwrites the X's in place, so the pattern ends up as the folder's real name.
  std::string pattern = std::filesystem::temp_directory_path() / "quorbit-drive-XXXXXX";
  if (!mkdtemp(pattern.data())) throw Error("cannot make a temporary folder: name one with --data-dir");
  return pattern;
}

}  // namespace

void PrintLine(const Node& line) {
  std::puts(WriteJson(line).c_str());
  std::fflush(stdout);
}

DrivenGame::DrivenGame(DriveOptions driveOptions)
    : options(std::move(driveOptions)),
      driver({[this](const auto& beforeLaunch) { Start(beforeLaunch); }, PrintLine, options.shotFolder}) {
  if (options.dataFolder.empty()) scratchFolder = MakeScratchFolder();
}

DrivenGame::~DrivenGame() {
  // The runtime goes first, so that it is no longer using the folder when that is removed.
  runtime.reset();
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  if (!scratchFolder.empty()) std::filesystem::remove_all(scratchFolder, ignored);
}

void DrivenGame::Prepare() {
  RuntimeOptions runtimeOptions = DefaultRuntimeOptions();
  runtimeOptions.dataFolder = scratchFolder.empty() ? options.dataFolder : scratchFolder;
  if (!options.assetFolder.empty()) runtimeOptions.assetFolder = FindAssetFolder(options.assetFolder);
  runtimeOptions.virtualTime = VirtualTime{};
  runtimeOptions.seed = options.seed;
  // Destroyed before the new one is built; the assignment below alone would construct the second
  // while the first still lived.
  runtime.reset();
  runtime = std::make_unique<Runtime>(runtimeOptions);
  runtime->faulted.Subscribe([this](const Fault& fault) {
    ++faults;
    Node line = Node::Map();
    line.Set("fault", Node::Text(fault.message));
    line.Set("where", Node::Text(fault.where));
    PrintLine(line);
  });

  RegisterContentTypes();
  DeviceFile deviceFile = options.deviceFile.empty() ? DeviceFile{} : DeviceFile::Load(options.deviceFile);
  if (!options.language.empty()) {
    // A name of the game's languages stands for its code.
    deviceFile.device.language = LanguageControls::GetLanguageCode(options.language).value_or(options.language);
  }
  ProvidePlatform(std::move(deviceFile));
  The<Screen>().windowPixels = Vec2(options.size.width, options.size.height);
}

void DrivenGame::Start(const std::function<void()>& beforeLaunch) {
  Prepare();
  if (beforeLaunch) beforeLaunch();
  AddLoadHooks();
  The<Application>().Launch(options.scene);
}

void DrivenGame::Quit() { The<Application>().Quit(); }

}  // namespace quorbit
