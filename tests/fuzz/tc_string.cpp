// A TC string, as a consent platform or a damaged preference gives it.
#include "sdk/services/consent/tc_string.h"

#include "tests/fuzz/fuzz_runtime.h"

using namespace quorbit;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TheRuntime();
  try {
    OrteliaGames::DataUsageConsent::TcfConsents::Decode(fuzz::Bytes(data, size));
  } catch (const Error&) {
  }
  return 0;
}
