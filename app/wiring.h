#pragma once

#include <filesystem>
#include <string>

#include "engine/core/runtime.h"
#include "platform/local/device_file.h"

// The one place where the engine, the platform, the SDK and the game are put together. The game, the driver, the
// content packer and the tests all come through here. Each function acts on the current runtime.
namespace quorbit {

// The version of this build, and the assets that lie beside the program.
RuntimeOptions DefaultRuntimeOptions();

// Everything that content files may name.
void RegisterContentTypes();

// The local phone and vendors.
void ProvidePlatform(DeviceFile deviceFile);

// What starts by itself when the application is launched.
void AddLoadHooks();

}  // namespace quorbit
