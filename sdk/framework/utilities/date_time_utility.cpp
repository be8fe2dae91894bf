#include "sdk/framework/utilities/date_time_utility.h"

#include <atomic>
#include <cstring>

#include "engine/core/scheduler.h"
#include "engine/net/udp.h"
#include "platform/deployment.h"
#include "sdk/framework/logging/log_manager.h"

namespace quorbit::OrteliaGames::Toolery {
namespace {

constexpr std::uint16_t kNtpPort = 123;
constexpr std::size_t kPacketSize = 48;
constexpr char kVersion3Client = 0x1B;
constexpr int kModeMask = 0x07;
constexpr int kServerMode = 4;
constexpr std::size_t kStratumAt = 1;
constexpr std::size_t kSecondsAt = 40;
constexpr std::size_t kFractionAt = 44;
constexpr std::uint64_t kEraSeconds = std::uint64_t{1} << 32;

struct NetworkTime {
  DateTime _ntpTime;
  TimeSpan _timeStampAtStartup;
  std::atomic<bool> synced = false;  // Set last, so whoever sees it sees the rest.
  Event<bool> syncCompleted;
};

std::uint32_t BigEndianAt(std::string_view packet, std::size_t offset) {
  std::uint32_t value = 0;
  std::memcpy(&value, &packet[offset], sizeof value);
  return DateTimeUtility::SwapEndianness(value);
}

DateTime TransmitTimeOf(std::string_view reply) {
  if (reply.size() < kPacketSize) throw Error("the time server's reply has only {0} bytes", reply.size());
  if ((reply[0] & kModeMask) != kServerMode) throw Error("the reply is not a time server's");
  std::uint64_t seconds = BigEndianAt(reply, kSecondsAt);
  const std::uint64_t fraction = BigEndianAt(reply, kFractionAt);
  if (reply[kStratumAt] == 0 || (seconds == 0 && fraction == 0)) throw Error("the time server gave no time");

  // The count starts again in February 2036. As RFC 4330 advises, what would be before 1968 is taken to be after that.
  if (seconds < kEraSeconds / 2) seconds += kEraSeconds;
  const auto milliseconds = static_cast<std::int64_t>(seconds * 1000 + (fraction * 1000 >> 32));
  return DateTime::From(1900, 1, 1) + TimeSpan{milliseconds * TimeSpan::kTicksPerMillisecond};
}

}  // namespace

DateTime DateTimeUtility::UtcNow() {
  const NetworkTime& time = The<NetworkTime>();
  const Clock& clock = The<Clock>();
  return time.synced ? time._ntpTime + (clock.Uptime() - time._timeStampAtStartup) : clock.UtcNow();
}

DateTime DateTimeUtility::Now() { return The<Clock>().ToLocal(UtcNow()); }

bool DateTimeUtility::Synced() { return The<NetworkTime>().synced; }

Event<bool>& DateTimeUtility::SyncCompleted() { return The<NetworkTime>().syncCompleted; }

void DateTimeUtility::Start() {
  The<NetworkTime>()._timeStampAtStartup = The<Clock>().Uptime();
  The<Scheduler>().Start(Sync());
}

Task DateTimeUtility::Sync() {
  try {
    if (!NtpServer().empty()) co_await SetNetworkTimeAsync();
  } catch (const std::exception&) {
    LogManager::GetLogger("DateTimeUtility").Error("Failed to get NTP time.", std::current_exception());
  }
  // A failure may come within the load hook, before anybody could subscribe.
  if (!Synced()) co_await NextFrame();
  SyncCompleted().Raise(Synced());
}

Task DateTimeUtility::SetNetworkTimeAsync() {
  const std::vector<std::string> hostAndPort = Split(NtpServer(), ':');
  const auto port = hostAndPort.size() == 1 ? kNtpPort : Parse<std::uint16_t>(hostAndPort[1]);
  if (!port || hostAndPort.size() > 2) throw Error("\"{0}\" is not a host and port", NtpServer());

  std::string request(kPacketSize, '\0');
  request[0] = kVersion3Client;
  const Ipv4Address address = co_await LookUpHost(hostAndPort[0], kTimeoutSeconds);
  const std::string reply = co_await ExchangeDatagram(address, *port, request, kTimeoutSeconds);

  NetworkTime& time = The<NetworkTime>();
  time._ntpTime = TransmitTimeOf(reply);
  time.synced = true;
}

std::uint32_t DateTimeUtility::SwapEndianness(std::uint32_t value) { return __builtin_bswap32(value); }

const std::string& DateTimeUtility::NtpServer() { return Deployment::Current().timeServer; }

}  // namespace quorbit::OrteliaGames::Toolery
