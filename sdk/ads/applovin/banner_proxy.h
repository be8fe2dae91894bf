#pragma once

#include <map>

#include "sdk/ads/applovin/applovin_ad.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin {

// A banner that stands for others, and raises their events, all but Clicked, as its own.
class BannerProxy : public AdProxy<IAdPartialScreen>, public IApplovinAd {
 public:
  bool IsDestroyed() const override { return Ask(&IAdPartialScreen::IsDestroyed); }

 protected:
  using IApplovinAd::IApplovinAd;

  // Registering a banner again changes nothing.
  void RegisterEvents(IAdPartialScreen& banner);
  void UnregisterEvents(IAdPartialScreen& banner);

 private:
  std::map<const IAdPartialScreen*, std::vector<std::pair<EventBase*, Subscription>>> forwarded;
};

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin
