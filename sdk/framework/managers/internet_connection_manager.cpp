/*
 * Polls the network in an endless task, keeps the last reading in a shared record and raises an
 * event when a poll differs from it.
 */
#include "sdk/framework/managers/internet_connection_manager.h"

#include "sdk/framework/logging/log_manager.h"

namespace quorbit::OrteliaGames::inline Toolery {
namespace {

constexpr double kPollInterval = 2;

struct Connection {
  std::optional<NetworkReachability> reachability;
  Event<NetworkReachability> changed;
};

}  // namespace

NetworkReachability InternetConnectionManager::NetworkReachability() {
  auto& known = The<Connection>().reachability;
  // A query ahead of the first poll takes the reading itself; if that poll then finds the same, it
  // raises nothing.
  if (!known) known = The<Network>().Reachability();
  return *known;
}

Event<NetworkReachability>& InternetConnectionManager::NetworkReachabilityChanged() {
  return The<Connection>().changed;
}

Task InternetConnectionManager::Begin() {
  Connection& connection = The<Connection>();
  while (true) {
    const auto reachability = The<Network>().Reachability();
    // Stored before the event is raised, so a subscriber that asks NetworkReachability gets the
    // new reading.
    if (std::exchange(connection.reachability, reachability) != reachability) {
      connection.changed.Raise(reachability);
      LoggerOf(*this).DebugFormat("Internet Reachability changed to: {0}", reachability);
    }
    co_await RealSeconds(kPollInterval);
  }
}

}  // namespace quorbit::OrteliaGames::inline Toolery
