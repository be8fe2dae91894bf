#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/reflection.h"

namespace quorbit {

enum class AdmostAdFormat { BANNER, INTER, REWARDED, MREC, APPOPEN, LEADER };

// Its flags are the texts "1" and "0".
struct AdmostConfiguration {
  static void Describe(Type<AdmostConfiguration>& type) {
    type.Field("applicationId", &AdmostConfiguration::applicationId)
        .Field("isUserChild", &AdmostConfiguration::isUserChild)
        .Field("isHuaweiApp", &AdmostConfiguration::isHuaweiApp)
        .Field("isApiHttps", &AdmostConfiguration::isApiHttps)
        .Field("userConsent", &AdmostConfiguration::userConsent)
        .Field("subjectToGdpr", &AdmostConfiguration::subjectToGdpr)
        .Field("subjectToCcpa", &AdmostConfiguration::subjectToCcpa);
  }

  std::string applicationId;
  std::string isUserChild;
  std::string isHuaweiApp;
  std::string isApiHttps;
  std::optional<std::string> userConsent;
  std::string subjectToGdpr;
  std::string subjectToCcpa;
};

// What the SDK needs of Admost. It calls back on the main thread.
class IAdmostSdk {
 public:
  virtual ~IAdmostSdk() = default;

  virtual void Start(const AdmostConfiguration& configuration,
                     std::function<void(bool success, std::string error)> done) = 0;
  virtual void SetAdjustUserId(const std::string& id) = 0;
  virtual void TrackAdmobMediationRevenue(AdmostAdFormat format, double revenue, const std::string& placementId,
                                          const std::string& adUnitId) = 0;

  // Remote settings. Each answers its fallback until the SDK has started, and for a value that is missing or of
  // another type.
  virtual bool GetBoolean(const std::string& key, bool fallback) const = 0;
  virtual std::int64_t GetLong(const std::string& key, std::int64_t fallback) const = 0;
  virtual double GetDouble(const std::string& key, double fallback) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback) const = 0;
};

}  // namespace quorbit
