#pragma once

#include "engine/core/future.h"

namespace quorbit {

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow };

// The store's in-app review. It never tells whether the player rated, or even saw the sheet.
class IReviewManager {
 public:
  virtual ~IReviewManager() = default;

  virtual Future<ReviewErrorCode> RequestReviewFlow() = 0;
  // After a successful request. It completes when the sheet has gone.
  virtual Future<ReviewErrorCode> LaunchReviewFlow() = 0;
};

}  // namespace quorbit
