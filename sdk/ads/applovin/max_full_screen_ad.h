#pragma once

#include "sdk/ads/applovin/max_ad.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin {

// What sets the three full-screen formats apart at MAX.
struct FullScreenFormat {
  std::string_view name;
  MaxAdCallbacks MaxSdkCallbacks::*callbacks;
  void (IMaxSdk::*load)(IMaxSdk::Id);
  bool (IMaxSdk::*isReady)(IMaxSdk::Id) const;
  void (IMaxSdk::*show)(IMaxSdk::Id, IMaxSdk::Text, IMaxSdk::Text);
  bool closesWithReward = false;  // Otherwise it always closes with true.
  bool recordsNetworkPlacement = true;

  std::string_view logPrefix{};
  std::string_view callbackName;  // How the line of each callback begins.
  std::string_view displayFailedName;
  std::string_view invalidIdLine;
};

// One full-screen unit, from its load to its close. It never reloads by itself.
class MaxFullScreenAd : public MaxAd<FullScreenServiceAd> {
 public:
  bool IsLoaded() const override;
  void Initialize() override;
  // An ad that is not ready is left for MAX to refuse.
  void Show(const std::string& adTag) override;

 protected:
  explicit MaxFullScreenAd(const FullScreenFormat& format, std::optional<std::string> ownId = {})
      : MaxAd(std::move(ownId)), format(format) {}

  // For an ad that is neither loaded nor loading.
  void StartLoad();
  virtual void RequestAd() { LoadFromMax(); }
  void LoadFromMax() { (Max().*format.load)(UnitId()); }

 private:
  void TraceCallback(std::string_view what, const std::string& id) const;
  void LogFailure(std::string_view callback, const std::string& id, const MaxErrorInfo& error) const;

  const FullScreenFormat format;
  bool _watched = false;
};

// An interstitial or rewarded unit with an id of its own. Its first load may wait for a bid from Amazon.
class UnitFullScreenAd : public MaxFullScreenAd, public IApplovinAd {
 public:
  struct Traits {
    FullScreenFormat format;
    SetLocalExtraParameter setLocalExtraParameter;
    std::string_view initializePrefix;
    BlockingLines blocking{};
    // Debug lines.
    std::string_view loadRequested{};
    std::string_view loadSkipped{};
    std::string_view loadStarting{};
    std::string_view showRequested{};
  };

  const std::string& AdUnitId() const { return *ownId; }
  std::string UnitId() const override { return AdUnitId(); }
  bool Initialized() const { return initialized; }

  void Initialize() override;
  void Load() override;
  void Show(const std::string& adTag) override;

 protected:
  UnitFullScreenAd(const Traits& traits, std::string_view adUnitId)
      : MaxFullScreenAd(traits.format, std::string(Trim(adUnitId))), IApplovinAd(traits.blocking), traits(traits) {}

  // Empty when this unit asks for no bid.
  virtual std::optional<std::string> AmazonSlot() const = 0;

 private:
  void RequestAd() override;
  std::string LogName() const override { return AdUnitId(); }

  const Traits traits;
  bool initialized = false;
  std::unique_ptr<AmazonAdRequest> _amazonRequest;
};

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin
