/*
 * Implements the state queries of the ad interfaces by returning protected fields, which the
 * derived service ad has to keep up to date.
 */
#pragma once

#include "sdk/ads/ad.h"

namespace quorbit::OrteliaGames::HalvaneModule {

// A base for a mediation service's ad, which keeps its state and records in plain fields.
template <class Interface>
class ServiceAd : public Interface {
 public:
  bool IsLoaded() const override { return isLoaded; }
  bool IsLoading() const override { return isLoading; }
  bool IsShowing() const override { return isShowing; }
  AdDTO::Ptr Data() const override { return data; }
  AdRevenueDTO::Ptr RevenueData() const override { return revenueData; }
  AdErrorDTO::Ptr ErrorData() const override { return errorData; }

 protected:
  // The three flags are independent: setting one does not change another, so a derived ad must
  // update each at every transition.
  bool isLoaded = false;
  bool isLoading = false;
  bool isShowing = false;
  AdDTO::Ptr data;
  AdRevenueDTO::Ptr revenueData;
  AdErrorDTO::Ptr errorData;
};

using FullScreenServiceAd = ServiceAd<IAdFullScreen>;

class PartialScreenServiceAd : public ServiceAd<IAdPartialScreen> {
 public:
  bool IsDestroyed() const override { return isDestroyed; }

 protected:
  // Setting this leaves the loaded and showing flags as they are.
  bool isDestroyed = false;
};

}  // namespace quorbit::OrteliaGames::HalvaneModule
