/*
 * Lets code that needs the network fail early with an Error.
 */
#include "engine/net/network.h"

#include "engine/core/error.h"

namespace quorbit {

void Network::RequireReachable() const {
  if (!IsReachable()) throw Error("the network is not reachable");
}

}  // namespace quorbit
