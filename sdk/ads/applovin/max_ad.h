#pragma once

#include "engine/core/ordered_map.h"
#include "sdk/ads/applovin/applovin_ad.h"
#include "sdk/ads/service_ad.h"
#include "sdk/framework/managers/main_thread_dispatcher.h"

namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin {

inline constexpr const char* AMAZON_AD_RESPONSE = "amazon_ad_response";
inline constexpr const char* AMAZON_AD_ERROR = "amazon_ad_error";

using SetLocalExtraParameter = void (IMaxSdk::*)(IMaxSdk::Id, IMaxSdk::Text, IMaxSdk::Text);

// Sends the request, hands MAX the bid or the error for that unit, and then runs `load` on the main thread.
void BidThenLoad(AmazonAdRequest& request, SetLocalExtraParameter set, const std::string& unitId,
                 const std::function<void()>& load);

// An ad that talks to MAX itself: it brings MAX's callbacks to the main thread, and keeps the records.
template <class Base>
class MaxAd : public Base {
 public:
  bool Enabled() const override { return !UnitId().empty(); }
  virtual std::string UnitId() const = 0;

  // The dollars that the last ad it loaded pays. Showing that ad leaves it as it is.
  double Revenue() const { return revenue; }

 protected:
  // With an `ownId`, the callbacks of other units are passed over.
  explicit MaxAd(std::optional<std::string> ownId = {});

  template <class... Details, class Handler>
  void Listen(Event<const std::string&, const Details&...>& event, Handler handler) {
    event.Subscribe(this, [this, handler](const std::string& id, const Details&... details) {
      if (ownId && id != *ownId) return;
      MainThreadDispatcher::Enqueue([handler, id, details...] { handler(id, details...); });
    });
  }

  std::string CustomData() const;
  void BeginRecords(std::string_view format);
  void ReportLoaded(const MaxAdInfo& info);
  void ReportFailure(Event<>& failed, AdOpError operation, const MaxErrorInfo& error);
  void ReportRevenue(const MaxAdInfo& info);

  const std::optional<std::string> ownId;

 private:
  const OrderedMap<std::string, std::string> ExtraParameters;
  double revenue = 0;
};

// A banner or an MREC: a view that MAX keeps filling with new ads.
class MaxViewAd : public MaxAd<PartialScreenServiceAd>, public IApplovinAd {
 protected:
  explicit MaxViewAd(std::optional<std::string> ownId = {}) : MaxAd(std::move(ownId)) { isDestroyed = true; }

  void ReportLoading();
  void ReportViewLoaded(const MaxAdInfo& info);
  void ReportViewFailed(const MaxErrorInfo& error);
  void ReportShown();
  void ReportHidden();
  void ReportDestroyed();
};

}  // namespace quorbit::OrteliaGames::HalvaneModule::Services::Applovin
