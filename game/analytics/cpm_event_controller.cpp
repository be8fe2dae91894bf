/*
 * Adds ad revenue to a stored running total and raises an event for the thresholds that the total
 * crosses. Both Process methods go through Add, which reads and writes one preference key, and
 * pass the totals before and after to SendCumulativeAdjustRevenueEvent. The eCPM check at the end
 * stands apart and leaves the total alone.
 */
#include "game/analytics/cpm_event_controller.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/preferences.h"

namespace quorbit {

bool CpmEventController::Add(float amount, float& previous, float& total) {
  // On refusal previous and total stay unset, so callers have to stop when this returns false.
  if (!std::isfinite(amount)) {
    LogWarning("REVENUEEVENTTEST: revenue {0} is not a number of dollars, and is left out", amount);
    return false;
  }
  Preferences& preferences = The<Preferences>();
  previous = preferences.GetFloat(EventConstants::PlayerPrefsCPMCumulative, 0);
  total = previous + amount;
  preferences.SetFloat(EventConstants::PlayerPrefsCPMCumulative, total);
  return true;
}

void CpmEventController::ProcessCumulativeRevenue(double revValue, std::span<const float> thresholds) {
  float previous = 0;
  float total = 0;
  if (!Add(static_cast<float>(revValue), previous, total)) return;
  LogInfo("REVENUEEVENTTEST: revenue: {0} , prev: {1} , final: {2}", revValue, previous, total);
  SendCumulativeAdjustRevenueEvent(previous, total, thresholds);
}

void CpmEventController::ProcessCumulativeEcpm(double ecpmValue, std::span<const float> thresholds) {
  float previous = 0;
  float total = 0;
  // An eCPM of 2500 cents is 2500 / 100000 = 0.025 dollars for the one impression.
  if (!Add(static_cast<float>(CpmEventUtility::EcpmToRevenueUsd(ecpmValue)), previous, total)) return;
  SendCumulativeAdjustRevenueEvent(previous, total, thresholds);
}

void CpmEventController::SendCumulativeAdjustRevenueEvent(double previousCumulativeRevenue,
                                                          double finalCumulativeRevenue,
                                                          std::span<const float> thresholds) {
  LogInfo("REVENUEEVENTTEST: prev: {0} , final: {1}", previousCumulativeRevenue, finalCumulativeRevenue);
  for (const float threshold : thresholds) {
    // Going from 0.08 to 0.25 raises 0.1 and 0.2. A total that lands exactly on a threshold raises
    // it now, and the strict left side keeps it from being raised again by the next impression.
    if (previousCumulativeRevenue < threshold && finalCumulativeRevenue >= threshold) {
      OnCpmCumulativeThresholdPassed().Raise(threshold, finalCumulativeRevenue);
      LogInfo("REVENUEEVENTTEST: prev: {0} , final: {1}, treshold: {2}", previousCumulativeRevenue,
              finalCumulativeRevenue, threshold);
    }
  }
}

bool CpmEventUtility::IsEcpmInDollarAcceptable(double ecpmInDollars) {
  // Exactly 2500 passes. A NaN fails this comparison and is refused too.
  if (ecpmInDollars <= kMaximumEcpmInDollars) return true;
  if (const Util::ExceptionHandler& report = Util::OnException()) {
    const auto error = std::make_exception_ptr(
        std::domain_error(Format("Ecpm > {0} events are not supported.", kMaximumEcpmInDollars)));
    report(error, "CpmEventUtility");
  }
  return false;
}

}  // namespace quorbit
