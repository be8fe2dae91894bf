/*
 * Passes a banner's events on as the proxy's own, and keeps the subscriptions so that this can be
 * ended for one banner at a time.
 */
#include "sdk/ads/applovin/banner_proxy.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin {

void BannerProxy::RegisterEvents(IAdPartialScreen& banner) {
  auto& links = forwarded[&banner];
  if (!links.empty()) return;
  // Each handler holds a reference to an event of this proxy, so it is valid only while the proxy
  // lives.
  const auto forward = [&links]<class... Args>(Event<Args...>& from, Event<Args...>& to) {
    links.emplace_back(&from, from.Subscribe([&to](Args... args) { to.Raise(args...); }));
  };
  forward(banner.FailedToLoad, FailedToLoad);
  forward(banner.Loaded, Loaded);
  forward(banner.LoadedStatusChanged, LoadedStatusChanged);
  forward(banner.Shown, Shown);
  forward(banner.Hidden, Hidden);
  forward(banner.Destroyed, Destroyed);
  forward(banner.AdDataObtained, AdDataObtained);
  forward(banner.RevenueDataObtained, RevenueDataObtained);
  forward(banner.ErrorDataObtained, ErrorDataObtained);
}

void BannerProxy::UnregisterEvents(IAdPartialScreen& banner) {
  // A banner without links gets an empty entry here, which the erase removes again, so nothing
  // changes for it.
  for (const auto& [event, subscription] : forwarded[&banner]) event->Unsubscribe(subscription);
  forwarded.erase(&banner);
}

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin
