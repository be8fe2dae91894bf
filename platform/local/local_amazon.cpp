#include "platform/local/local_amazon.h"

#include "engine/core/worker.h"

namespace quorbit {
namespace {

class LocalAdRequest : public AmazonAdRequest, LocalVendor {
 public:
  LocalAdRequest(std::string kind, int width, int height, const std::string& slotId)
      : LocalVendor(LocalAmazon::kName),
        details{{"kind", kind}, {"slot", slotId}, {"width", width}, {"height", height}} {}

  void LoadAd() override {
    Record("bid", details);
    AnswerWithoutSilence([wanted = wanted, success = onSuccess, failure = onFailedWithError](bool ok) {
      if (*wanted) The<Worker>().Run(std::bind_front(ok ? success : failure, std::string(ok ? "bid" : "no bid")));
    });
  }

  void DestroyFetchManager() override { *wanted = false; }

 private:
  const Details details;
  const std::shared_ptr<bool> wanted = std::make_shared<bool>(true);
};

}  // namespace

std::unique_ptr<AmazonAdRequest> LocalAmazon::APSBannerAdRequest(int width, int height, const std::string& slotId) {
  return std::make_unique<LocalAdRequest>("banner", width, height, slotId);
}

std::unique_ptr<AmazonAdRequest> LocalAmazon::APSVideoAdRequest(int width, int height, const std::string& slotId) {
  return std::make_unique<LocalAdRequest>("video", width, height, slotId);
}

}  // namespace quorbit
