#pragma once

#include "sdk/framework/modules/package.h"

namespace quorbit::OrteliaGames::inline Toolery {

// Starts one vendor SDK that several modules share. It has no configuration, and always needs the network.
template <class TSDKBridge>
class SDKBridge : public SinglePackage<TSDKBridge> {
 public:
  // The load hook.
  static void Inject() { SDKBridge::Instance().Initialize(); }

 protected:
  bool CheckPreconditions() override { return this->RequireNetwork(LogLevel::Error); }
};

}  // namespace quorbit::OrteliaGames::inline Toolery
