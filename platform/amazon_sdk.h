#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorbit {

enum class MraidPolicy { AUTO_DETECT, MOPUB, DFP, CUSTOM, NONE };
enum class DTBAdNetwork { MAX = 4 };

// One request for a bid. Once sent, it makes one of its two calls, on another thread. What they carry means something
// only to the mediation SDK.
class AmazonAdRequest {
 public:
  virtual ~AmazonAdRequest() = default;

  virtual void LoadAd() = 0;
  // Gives up an answer that has not come yet.
  virtual void DestroyFetchManager() = 0;

  std::function<void(const std::string& response)> onSuccess;
  std::function<void(const std::string& adError)> onFailedWithError;
};

// What the SDK needs of Amazon Publisher Services.
class IAmazonSdk {
 public:
  virtual ~IAmazonSdk() = default;

  virtual void Initialize(const std::string& appId) = 0;
  virtual void EnableTesting(bool enabled) = 0;
  virtual void EnableLogging(bool enabled) = 0;
  virtual void UseGeoLocation(bool allowed) = 0;
  virtual void SetMRAIDPolicy(MraidPolicy policy) = 0;
  virtual void SetAdNetworkInfo(DTBAdNetwork network) = 0;
  virtual void SetMRAIDSupportedVersions(const std::vector<std::string>& versions) = 0;

  virtual std::unique_ptr<AmazonAdRequest> APSBannerAdRequest(int width, int height, const std::string& slotId) = 0;
  virtual std::unique_ptr<AmazonAdRequest> APSVideoAdRequest(int width, int height, const std::string& slotId) = 0;
};

}  // namespace quorbit
