#pragma once

#include "sdk/ads/applovin/multi_full_screen_ad.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin::inline Interstitials {

// One interstitial unit. Only the default one asks Amazon for a bid.
class UnitInterstitialAd : public UnitFullScreenAd {
 public:
  explicit UnitInterstitialAd(std::string_view adUnitId);

 private:
  std::optional<std::string> AmazonSlot() const override;
};

class MultiInterstitialAd : public MultiFullScreenAd {
 public:
  static constexpr std::string_view FirstInterstitialTimeoutContext = "FirstInterstitialTimeoutContext";

  explicit MultiInterstitialAd(const std::vector<std::string>& adUnitIds);

 private:
  std::optional<float> FirstAdTimeLimit() const override;
  std::optional<float> ForceSwitchInterval() const override;
  bool LoadsAfterClose() const override;
};

// The service's interstitial: several units with revenue optimisation on, and otherwise the default one.
class BusinessInterstitialAd : public BusinessFullScreenAd {
 public:
  BusinessInterstitialAd();

 private:
  void TraceEvent(std::string_view handler) const override;
};

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin::inline Interstitials
