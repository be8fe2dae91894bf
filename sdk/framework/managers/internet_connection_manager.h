#pragma once

#include "engine/net/network.h"
#include "sdk/framework/modules/singleton.h"

namespace quorbit::OrteliaGames::inline Toolery {

// Polls the phone's network every two real seconds, and announces changes.
class InternetConnectionManager : public SingletonBehaviour<InternetConnectionManager> {
 public:
  static void Inject() { Instance(); }

  // As it was at the last poll.
  static quorbit::NetworkReachability NetworkReachability();
  static bool IsOnline() { return NetworkReachability() != NetworkReachability::NotReachable; }
  static Event<quorbit::NetworkReachability>& NetworkReachabilityChanged();

 protected:
  void OnCreate() override { StartTask(Begin()); }

 private:
  Task Begin();
};

}  // namespace quorbit::OrteliaGames::inline Toolery
