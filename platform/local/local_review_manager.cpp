/*
 * Simulates the two steps of a store review: asking for the flow, then showing a sheet for the
 * stars, whose number is kept in the preferences.
 */
#include "platform/local/local_review_manager.h"

#include "engine/core/preferences.h"
#include "platform/local/system_dialog.h"

namespace quorbit {
namespace {

constexpr std::string_view kStarsKey = "local.review.stars";

}  // namespace

Future<ReviewErrorCode> LocalReviewManager::RequestReviewFlow() {
  const Promise<ReviewErrorCode> promise;
  // A failure resolves the future with an error code and does not reject it.
  Answer([promise](bool ok) { promise.Resolve(ok ? ReviewErrorCode::NoError : ReviewErrorCode::ErrorRequestingFlow); });
  return promise.GetFuture();
}

Future<ReviewErrorCode> LocalReviewManager::LaunchReviewFlow() {
  const Promise<ReviewErrorCode> promise;
  // A stored 0 does not count as an answer, so the sheet is shown again.
  if (The<Preferences>().GetInt(kStarsKey) > 0) {
    promise.Resolve(ReviewErrorCode::NoError);
    return promise.GetFuture();
  }
  SystemDialog::Show("system/review-sheet").Then([this, promise](const Future<int>& stars) {
    The<Preferences>().SetInt(kStarsKey, stars.Get());
    Record("answer", {{"stars", stars.Get()}});
    promise.Resolve(ReviewErrorCode::NoError);
  });
  return promise.GetFuture();
}

}  // namespace quorbit
