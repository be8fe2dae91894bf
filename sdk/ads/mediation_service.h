#pragma once

#include <string>

#include "sdk/ads/ad.h"
#include "sdk/framework/modules/initialization.h"

namespace quorbit::OrteliaGames::HalvaneModule {

// The ad unit of each format.
inline namespace AdConfigs {

class IAdConfig {
 public:
  virtual ~IAdConfig() = default;
};

class IBannerAdConfig : public virtual IAdConfig {
 public:
  virtual std::string BannerID() const = 0;
};

class IInterstitialAdConfig : public virtual IAdConfig {
 public:
  virtual std::string InterstitialID() const = 0;
};

class IRewardedVideoAdConfig : public virtual IAdConfig {
 public:
  virtual std::string RewardedVideoID() const = 0;
};

class IAppOpenAdConfig : public virtual IAdConfig {
 public:
  virtual std::string AppOpenID() const = 0;
};

class IMrecAdConfig : public virtual IAdConfig {
 public:
  virtual std::string MrecID() const = 0;
};

}  // namespace AdConfigs

class IMediationServiceConfig : public IBannerAdConfig, public IInterstitialAdConfig, public IRewardedVideoAdConfig {
 public:
  virtual std::string ApplicationID() const = 0;
  virtual bool IsChildApp() const = 0;
};

// A service's ad of each format: null while it has none. The module subscribes to the one it finds when the service
// has started.
class IAdHandler {
 public:
  virtual ~IAdHandler() = default;
};

class IBannerAdHandler : public virtual IAdHandler {
 public:
  virtual IAdPartialScreen* Banner() = 0;
};

class IInterstitialAdHandler : public virtual IAdHandler {
 public:
  virtual IAdFullScreen* Interstitial() = 0;
};

class IRewardedVideoAdHandler : public virtual IAdHandler {
 public:
  virtual IAdFullScreen* RewardedVideo() = 0;
};

class IAppOpenAdHandler : public virtual IAdHandler {
 public:
  virtual IAdFullScreen* AppOpen() = 0;
};

class IMrecAdHandler : public virtual IAdHandler {
 public:
  virtual IAdPartialScreen* Mrec() = 0;
};

// What stands between the ad module and an advertising SDK. A service registers with Halvane::RegisterService from its
// load hook, and offers app-open and MREC ads by also implementing their handlers.
class IMediationService : public virtual IAsyncInitialize,
                          public virtual IInitializeHandler,
                          public IBannerAdHandler,
                          public IInterstitialAdHandler,
                          public IRewardedVideoAdHandler {
 public:
  virtual std::string SDKVersion() const = 0;
  // An override answers with its own class of configuration. Null when there is no such asset.
  virtual IMediationServiceConfig* ServiceConfig() const = 0;
  virtual void OpenDebugMenu() = 0;
};

}  // namespace quorbit::OrteliaGames::HalvaneModule
