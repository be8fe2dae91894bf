#include "sdk/framework/utilities/date_time_utility.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/core/scheduler.h"
#include "engine/net/udp.h"
#include "platform/deployment.h"
#include "sdk/framework/logging/log_manager.h"

namespace quorbit::OrteliaGames::inline Toolery {
namespace {

constexpr std::uint16_t kNtpPort = 123;
constexpr std::size_t kPacketSize = 48;
constexpr char kVersion3Client = 0x1B;
constexpr int kModeMask = 0x07;
constexpr int kServerMode = 4;
constexpr int kAlarm = 3;  // The leap indicator of a server whose clock is not set.
constexpr int kLowestStratum = 1;
constexpr int kHighestStratum = 15;
constexpr std::size_t kStratumAt = 1;
constexpr std::size_t kOriginateAt = 24;
constexpr std::size_t kReceiveAt = 32;
constexpr std::size_t kTransmitAt = 40;
constexpr std::size_t kTimestampSize = 8;
constexpr std::uint64_t kEraSeconds = std::uint64_t{1} << 32;
const DateTime kNtpEpoch = DateTime::From(1900, 1, 1);

struct NetworkTime {
  DateTime _ntpTime;
  TimeSpan _timeStampAtStartup;      // The real-time counter when the server's reply arrived.
  std::atomic<bool> synced = false;  // Set last, so whoever sees it sees the rest.
  Event<bool> syncCompleted;
};

std::uint32_t BigEndianAt(std::string_view packet, std::size_t offset) {
  std::uint32_t value = 0;
  std::memcpy(&value, &packet[offset], sizeof value);
  return DateTimeUtility::SwapEndianness(value);
}

DateTime TimestampAt(std::string_view packet, std::size_t offset) {
  std::uint64_t seconds = BigEndianAt(packet, offset);
  const std::uint64_t fraction = BigEndianAt(packet, offset + 4);
  // The count starts again in February 2036. As RFC 4330 advises, what would be before 1968 is taken to be after that.
  if (seconds < kEraSeconds / 2) seconds += kEraSeconds;
  const auto milliseconds = static_cast<std::int64_t>(seconds * 1000 + (fraction * 1000 >> 32));
  return kNtpEpoch + TimeSpan{milliseconds * TimeSpan::kTicksPerMillisecond};
}

bool IsZeroAt(std::string_view packet, std::size_t offset) {
  return packet.substr(offset, kTimestampSize).find_first_not_of('\0') == std::string_view::npos;
}

// The device's time as an NTP timestamp: the server echoes it, so that its reply can be told from any other.
std::string TransmitTimestamp() {
  const TimeSpan since = The<Clock>().UtcNow() - kNtpEpoch;
  const auto seconds = static_cast<std::uint32_t>(since.ticks / TimeSpan::kTicksPerSecond);
  const auto ticks = static_cast<std::uint64_t>(since.ticks % TimeSpan::kTicksPerSecond);
  // Never zero, which would mean that the client sent none.
  const auto fraction = static_cast<std::uint32_t>((ticks << 32) / TimeSpan::kTicksPerSecond) | 1;
  std::string stamp;
  for (const std::uint32_t word : {seconds, fraction}) {
    for (int shift = 24; shift >= 0; shift -= 8) stamp += static_cast<char>(word >> shift);
  }
  return stamp;
}

// Refuses what RFC 4330 tells a client to refuse. The error says why.
void CheckReply(std::string_view reply, std::string_view sent) {
  if (reply.size() < kPacketSize) throw Error("the time server's reply has only {0} bytes", reply.size());
  const auto first = static_cast<unsigned char>(reply[0]);
  if ((first & kModeMask) != kServerMode) throw Error("the reply is not a time server's");
  if ((first >> 3 & 0x07) == 0) throw Error("the reply has no version");
  if (first >> 6 == kAlarm) throw Error("the time server says that its clock is not set");
  const int stratum = static_cast<unsigned char>(reply[kStratumAt]);
  if (stratum < kLowestStratum || stratum > kHighestStratum) {
    throw Error("the time server has stratum {0}, so no good time", stratum);
  }
  if (reply.substr(kOriginateAt, kTimestampSize) != sent) throw Error("the reply does not answer our request");
  if (IsZeroAt(reply, kTransmitAt)) throw Error("the time server gave no time");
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

void DateTimeUtility::Start() { The<Scheduler>().Start(Sync()); }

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

  const Ipv4Address address = co_await LookUpHost(hostAndPort[0], kTimeoutSeconds);
  std::string request(kPacketSize, '\0');
  request[0] = kVersion3Client;
  const std::string sent = TransmitTimestamp();
  request.replace(kTransmitAt, kTimestampSize, sent);
  const Clock& clock = The<Clock>();
  const TimeSpan sentAt = clock.Uptime();
  const std::string reply = co_await ExchangeDatagram(address, *port, request, kTimeoutSeconds);
  const TimeSpan receivedAt = clock.Uptime();
  const DateTime now = ReadReply(reply, sent, sentAt, receivedAt);

  NetworkTime& time = The<NetworkTime>();
  time._ntpTime = now;
  time._timeStampAtStartup = receivedAt;
  time.synced = true;
}

DateTime DateTimeUtility::ReadReply(std::string_view reply, std::string_view sent, TimeSpan sentAt,
                                    TimeSpan receivedAt) {
  CheckReply(reply, sent);
  // The server's time when the reply left it, and half the time on the way, as an SNTP client reckons it: the round
  // trip less what the server took between receiving and answering. A server that gave no receive time took none.
  const DateTime transmitted = TimestampAt(reply, kTransmitAt);
  const DateTime received = IsZeroAt(reply, kReceiveAt) ? transmitted : TimestampAt(reply, kReceiveAt);
  const TimeSpan serverTook = std::clamp(transmitted - received, TimeSpan{}, receivedAt - sentAt);
  const TimeSpan halfTheWay{((receivedAt - sentAt) - serverTook).ticks / 2};
  return transmitted + halfTheWay;
}

std::uint32_t DateTimeUtility::SwapEndianness(std::uint32_t value) { return __builtin_bswap32(value); }

const std::string& DateTimeUtility::NtpServer() { return Deployment::Current().timeServer; }

}  // namespace quorbit::OrteliaGames::inline Toolery
