// preferences.json as a damaged or tampered save holds it: a bad one is kept aside, and the game starts afresh.
#include "engine/core/preferences.h"

#include <fstream>

#include "tests/fuzz/fuzz_runtime.h"

using namespace quorbit;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TheRuntime();
  const std::filesystem::path path = fuzz::DataFolder() / "preferences.json";
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
  Preferences preferences;
  // What was read is written back as it would be at the next save.
  preferences.SetInt("fuzz", 1);
  preferences.Save();
  for (const auto& entry : std::filesystem::directory_iterator(fuzz::DataFolder())) {
    if (entry.path().filename().string().starts_with("preferences.json")) std::filesystem::remove(entry.path());
  }
  return 0;
}
