// A datagram that answers the time request, from an honest, broken or hostile time server.
#include "sdk/framework/utilities/date_time_utility.h"
#include "tests/fuzz/fuzz_runtime.h"

using namespace quorbit;
using OrteliaGames::Toolery::DateTimeUtility;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TheRuntime();
  const std::string_view reply = fuzz::Bytes(data, size);
  // The request's transmit timestamp: what an answer must echo. A reply that echoes anything else is refused early,
  // so the seeds echo this one.
  const std::string sent("\xE9\x1D\x32\x80\x00\x00\x00\x01", 8);
  try {
    DateTimeUtility::ReadReply(reply, sent, TimeSpan{10 * TimeSpan::kTicksPerSecond},
                               TimeSpan{12 * TimeSpan::kTicksPerSecond});
  } catch (const Error&) {
  }
  return 0;
}
