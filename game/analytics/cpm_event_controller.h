#pragma once

#include <array>
#include <exception>
#include <functional>
#include <span>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/runtime.h"

namespace quorbit {

struct EventConstants {
  // The player's total ad revenue in dollars since installation, a float.
  static constexpr std::string_view PlayerPrefsCPMCumulative = "PlayerPrefsCPMCumulative";
  // Kept by the game's handling of high-paying impressions.
  static constexpr std::string_view PlayerPrefsCPMWithTreshold = "PlayerPrefsCPMWithTreshold";
  // The totals, in dollars, that the game reports passing. Every revenue handler passes these, in this order.
  static constexpr std::array<float, 7> CumulativeRevenueThresholds = {0.05f, 0.1f, 0.2f, 0.5f, 1.f, 2.f, 3.f};
  // Every revenue the game reports is in dollars.
  static constexpr std::string_view Currency = "USD";
};

// Keeps the player's total ad revenue since installation, and tells its subscribers each time the total passes one of
// a list of thresholds. Revenue is in dollars for one impression. The total is kept and summed in single precision,
// as it always has been stored, so a tiny impression on a large total may leave it unchanged.
class CpmEventController {
 public:
  // The threshold passed, and the new total. Raised once for each threshold, in the order of the list.
  using ThresholdPassed = Event<float, double>;

  static ThresholdPassed& OnCpmCumulativeThresholdPassed() { return The<Events>().thresholdPassed; }

  // Adds one impression's revenue to the stored total and raises the thresholds that it passed. A revenue that is not
  // a finite number is refused with a warning, since it would spoil the total for good.
  static void ProcessCumulativeRevenue(double revValue, std::span<const float> thresholds);
  // The same from an eCPM in cents for a thousand impressions.
  static void ProcessCumulativeEcpm(double ecpmValue, std::span<const float> thresholds);
  // Raises each threshold t with previous < t <= final.
  static void SendCumulativeAdjustRevenueEvent(double previousCumulativeRevenue, double finalCumulativeRevenue,
                                               std::span<const float> thresholds);

 private:
  struct Events {
    ThresholdPassed thresholdPassed;
  };

  static bool Add(float amount, float& previous, float& total);
};

// Where the shared ad helpers report what went wrong: the exception and the name of the class that met it. Nobody
// sets it in this game.
struct Util {
  using ExceptionHandler = std::function<void(const std::exception_ptr&, std::string_view source)>;

  static ExceptionHandler& OnException() { return The<Handlers>().onException; }

 private:
  struct Handlers {
    ExceptionHandler onException;
  };
};

// Conversions between an eCPM, in cents for a thousand impressions, and the dollars that one impression pays.
struct CpmEventUtility {
  static constexpr double kCentsThousandsPerDollar = 100000;
  // Higher eCPMs are taken for a mistake of units.
  static constexpr double kMaximumEcpmInDollars = 2500;

  static double EcpmToRevenueUsd(double ecpm) { return ecpm / kCentsThousandsPerDollar; }
  static double RevenueUsdToEcpm(double revenueUsd) { return revenueUsd * kCentsThousandsPerDollar; }
  // False above the maximum, which is also reported to Util::OnException.
  static bool IsEcpmInDollarAcceptable(double ecpmInDollars);
};

}  // namespace quorbit
