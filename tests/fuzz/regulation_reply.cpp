// The body of the area lookup's reply, of either endpoint, or the device's.
#include "sdk/services/consent/regulation_lookup.h"
#include "tests/fuzz/fuzz_runtime.h"

using namespace quorbit;
using namespace quorbit::OrteliaGames::DataUsageConsent;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TheRuntime();
  const std::string body(fuzz::Bytes(data, size));
  try {
    FromJson<std::optional<EngineGDPRInfo>>(body);
  } catch (const Error&) {
  }
  try {
    FromJson<std::optional<EEAInfo>>(body);
  } catch (const Error&) {
  }
  return 0;
}
