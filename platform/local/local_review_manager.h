#pragma once

#include "platform/local/local_vendor.h"
#include "platform/review_manager.h"

namespace quorbit {

// The service "review". Once the player has given stars, the sheet is not shown again.
class LocalReviewManager : public IReviewManager, LocalVendor {
 public:
  LocalReviewManager() : LocalVendor("review") {}

  Future<ReviewErrorCode> RequestReviewFlow() override;
  Future<ReviewErrorCode> LaunchReviewFlow() override;
};

}  // namespace quorbit
