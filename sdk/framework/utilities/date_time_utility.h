#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "sdk/framework/namespaces.h"

namespace quorbit::OrteliaGames::inline Toolery {

// The clock for rewards, caps and timed events. Once a time server has answered, setting the device's clock no longer
// moves it; until then, and when none answers, it is the device's clock. Any thread of the runtime may read it.
class DateTimeUtility {
 public:
  // For the name lookup, and again for the reply.
  static constexpr double kTimeoutSeconds = 5;

  static DateTime UtcNow();
  static DateTime Now();
  static bool Synced();

  // Raised once, when the attempt has ended, with whether it succeeded.
  static Event<bool>& SyncCompleted();

  // The load hook: makes the one attempt.
  static void Start();

  // One SNTP exchange. It throws when it fails.
  static Task SetNetworkTimeAsync();

  // The server's time at `receivedAt`, by the real-time counter, from its reply to the request that carried the
  // transmit timestamp `sent`. Throws an Error for a reply that RFC 4330 tells a client to refuse.
  static DateTime ReadReply(std::string_view reply, std::string_view sent, TimeSpan sentAt, TimeSpan receivedAt);
  static std::uint32_t SwapEndianness(std::uint32_t value);

 private:
  static const std::string& NtpServer();
  static Task Sync();
};

}  // namespace quorbit::OrteliaGames::inline Toolery
