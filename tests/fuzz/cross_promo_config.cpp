// The remote catalogue of promoted games, as the remote settings deliver it.
#include "engine/core/json.h"
#include "sdk/engagement/promotion/cross_promo.h"
#include "tests/fuzz/fuzz_runtime.h"

using namespace quorbit;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TheRuntime();
  try {
    const auto catalogue = FromJson<OrteliaGames::VantrelModule::CrossPromoData>(std::string(fuzz::Bytes(data, size)));
    ToJson(catalogue);
  } catch (const Error&) {
  }
  return 0;
}
