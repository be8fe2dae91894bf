/*
 * Runs the game from start to finish: main parses the arguments, Play builds a runtime and wires
 * it up, and the main loop holds control until the application is asked to quit. Whatever is
 * thrown on the way ends in main as one line on stderr and exit code 1, while --help and --version
 * leave with 0.
 */
#include <cstdio>

#include "app/command_line.h"
#include "app/main_loop.h"
#include "app/wiring.h"
#include "engine/audio/mixer.h"
#include "engine/render/display.h"
#include "engine/render/screen.h"
#include "engine/scene/application.h"

namespace quorbit {
namespace {

void Play(const CommandLine& commandLine) {
  RuntimeOptions options = DefaultRuntimeOptions();
  options.dataFolder = commandLine.dataFolder;
  if (!commandLine.assetFolder.empty()) options.assetFolder = FindAssetFolder(commandLine.assetFolder);
  // The options must be complete by here. The calls below act on the current runtime, so it has to
  // exist before them.
  Runtime runtime(options);
  RegisterContentTypes();
  ProvidePlatform(commandLine.deviceFile.empty() ? DeviceFile{} : DeviceFile::Load(commandLine.deviceFile));
  AddLoadHooks();

  // The window's size is set before OpenWindow, and the window is open before RunMainLoop, which
  // requires it.
  The<Screen>().windowPixels = {commandLine.size.width, commandLine.size.height};
  The<Display>().OpenWindow();
  The<Mixer>().OpenDevice();
  The<Application>().Launch(commandLine.scene);
  RunMainLoop();
  The<Application>().Quit();
}

}  // namespace
}  // namespace quorbit

int main(int argc, char** argv) {
  try {
    if (const auto commandLine = quorbit::CommandLine::Parse(argc, argv)) quorbit::Play(*commandLine);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "quorbit: %s\n", error.what());
    return 1;
  }
}
