/*
 * Looks up names and exchanges single datagrams as tasks that go on from frame to frame. Both
 * check the network first, start a Deadline, and then loop: await the next frame, wait as long as
 * Grace() gives, and return if the result is there. The time is checked at the end of each round,
 * so one look is always taken.
 */
#include "engine/net/udp.h"

#include <cerrno>
#include <future>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <system_error>
#include <thread>
#include <unistd.h>

#include "engine/core/runtime.h"
#include "engine/net/deadline.h"
#include "engine/net/network.h"

namespace quorbit {
namespace {

// The most that UDP's 16-bit length field can state, so recv cuts no reply short.
constexpr std::size_t kLargestDatagram = 65'535;

Ipv4Address ResolveBlocking(const std::string& host) {
  const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
  addrinfo* found = nullptr;
  if (const int status = getaddrinfo(host.c_str(), nullptr, &hints, &found); status != 0) {
    throw Error("cannot look up {0}: {1}", host, gai_strerror(status));
  }
  // Only AF_INET was asked for, so the cast holds. The address is copied out before the list is
  // freed.
  const Ipv4Address address{reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr};
  freeaddrinfo(found);
  return address;
}

struct UdpSocket {
  UdpSocket() = default;
  UdpSocket(const UdpSocket&) = delete;
  ~UdpSocket() {
    if (descriptor >= 0) close(descriptor);
  }

  // Non-blocking, so that recv returns with EAGAIN when poll has found nothing.
  const int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
};

// The default argument reads errno at the call, before building the message can change it.
Error SocketFailure(std::string_view verb, int code = errno) {
  return Error("cannot {0} a datagram: {1}", verb, std::generic_category().message(code));
}

}  // namespace

TaskOf<Ipv4Address> LookUpHost(std::string host, double timeoutSeconds) {
  The<Network>().RequireReachable();
  Deadline deadline(timeoutSeconds);
  // A lookup cannot be interrupted, so it gets a thread that shares nothing with the runtime and may outlive it.
  std::packaged_task lookup(&ResolveBlocking);
  // Has to be taken before the task is moved into the thread.
  std::future<Ipv4Address> address = lookup.get_future();
  std::thread(std::move(lookup), host).detach();
  do {
    co_await NextFrame();
    // get() also rethrows here what ResolveBlocking threw on its thread.
    if (address.wait_for(deadline.Grace()) == std::future_status::ready) co_return address.get();
  } while (!deadline.HasPassed());
  throw Error("looking up {0} timed out", host);
}

TaskOf<std::string> ExchangeDatagram(Ipv4Address address, std::uint16_t port, std::string request,
                                     double timeoutSeconds) {
  The<Network>().RequireReachable();
  Deadline deadline(timeoutSeconds);
  const UdpSocket udp;
  // A connected socket hears nobody else.
  const sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {address.inNetworkOrder}};
  // The chain stops at the first call that fails, so errno is still that call's.
  if (udp.descriptor < 0 || connect(udp.descriptor, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0 ||
      send(udp.descriptor, request.data(), request.size(), 0) < 0) {
    throw SocketFailure("send");
  }

  std::string reply(kLargestDatagram, '\0');
  do {
    co_await NextFrame();
    The<Network>().RequireReachable();
    pollfd readable{.fd = udp.descriptor, .events = POLLIN};
    // The result is not needed: recv tells whether anything came.
    poll(&readable, 1, static_cast<int>(deadline.Grace().count()));
    const auto size = recv(udp.descriptor, reply.data(), reply.size(), 0);
    // Zero is an empty datagram, which is a valid reply, not a closed connection.
    if (size >= 0) co_return reply.substr(0, size);
    if (errno != EAGAIN && errno != EINTR) throw SocketFailure("receive");
  } while (!deadline.HasPassed());
  throw Error("waiting for a datagram timed out");
}

}  // namespace quorbit
