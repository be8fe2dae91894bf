// The deciphered bytes of a store: a dictionary of records in the binary format, and the debug view of them.
#include "engine/serial/nrbf.h"
#include "sdk/framework/storage/storix.h"
#include "sdk/framework/storage/storix_utils.h"
#include "tests/fuzz/fuzz_runtime.h"

using namespace quorbit;
using namespace quorbit::OrteliaGames::StorixModule;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TheRuntime();
  const std::string_view bytes = fuzz::Bytes(data, size);
  try {
    const auto values = StorixUtils::Deserialize<Storix::Dictionary>(bytes);
    // What was read can be written again.
    StorixUtils::Serialize(values);
  } catch (const Error&) {
  }
  try {
    ViewNrbf(bytes);
  } catch (const Error&) {
  }
  return 0;
}
