#pragma once

#include <cstdint>
#include <string>

#include "engine/core/task.h"

// Name lookup and UDP over IPv4, as tasks. Each ends in a later frame, or at once with an Error when the network is
// not reachable. Any other failure, and the time running out, throw too. Stopping the task abandons the exchange.
namespace quorbit {

struct Ipv4Address {
  std::uint32_t inNetworkOrder = 0;
};

// The first address of a name, or of a dotted number.
TaskOf<Ipv4Address> LookUpHost(std::string host, double timeoutSeconds);

// Sends one datagram, and yields the first that comes back from that same address and port.
TaskOf<std::string> ExchangeDatagram(Ipv4Address address, std::uint16_t port, std::string request,
                                     double timeoutSeconds);

}  // namespace quorbit
