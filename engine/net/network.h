#pragma once

namespace quorbit {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// How the device is connected: The<Network>(). Whether any host answers is another matter. Main thread only.
class Network {
 public:
  NetworkReachability Reachability() const { return reachability; }
  void SetReachability(NetworkReachability value) { reachability = value; }

  bool IsReachable() const { return reachability != NetworkReachability::NotReachable; }
  // Throws an Error when it is not.
  void RequireReachable() const;

 private:
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};

}  // namespace quorbit
