#pragma once

#include "platform/admost.h"
#include "platform/local/local_vendor.h"

namespace quorbit {

// The service "admost", with the device file's remote values of that name.
class LocalAdmost : public IAdmostSdk, LocalVendor {
 public:
  LocalAdmost() : LocalVendor("admost") {}

  void Start(const AdmostConfiguration& configuration, std::function<void(bool, std::string)> done) override;
  void SetAdjustUserId(const std::string& id) override { Record("setAdjustUserId", {{"id", id}}); }
  void TrackAdmobMediationRevenue(AdmostAdFormat format, double revenue, const std::string& placementId,
                                  const std::string& adUnitId) override {
    Record("admobRevenue",
           {{"format", ToText(format)}, {"revenue", revenue}, {"placement", placementId}, {"unit", adUnitId}});
  }

  bool GetBoolean(const std::string& key, bool fallback) const override { return Get(key, fallback); }
  std::int64_t GetLong(const std::string& key, std::int64_t fallback) const override { return Get(key, fallback); }
  double GetDouble(const std::string& key, double fallback) const override { return Get(key, fallback); }
  std::string GetString(const std::string& key, const std::string& fallback) const override;

 private:
  template <class T>
  T Get(const std::string& key, T fallback) const {
    return Parse<T>(GetString(key, "")).value_or(fallback);
  }

  OrderedMap<std::string, std::string> remote;
};

}  // namespace quorbit
