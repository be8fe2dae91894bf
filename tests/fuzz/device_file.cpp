// The local device file, which a developer or tester writes by hand.
#include "platform/local/device_file.h"

#include <fstream>

#include "tests/fuzz/fuzz_runtime.h"

using namespace quorbit;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TheRuntime();
  const std::filesystem::path path = fuzz::DataFolder() / "device.yaml";
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
  try {
    DeviceFile::Load(path);
  } catch (const Error&) {
  }
  return 0;
}
