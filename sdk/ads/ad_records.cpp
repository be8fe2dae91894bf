/*
 * Fills in the ad records: a fresh id and start time for each ad, and the conversion between
 * dollars per impression and cents per thousand impressions.
 */
#include "sdk/ads/ad_records.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "sdk/framework/utilities/date_time_utility.h"

namespace quorbit::OrteliaGames::HalvaneModule {
namespace {

constexpr double kImpressionsPerEcpm = 1000;
// 1000 * 100 = 100000, so an impression that pays 0.01 dollars has an eCPM of 1000 cents.
constexpr double kEcpmPerDollar = kImpressionsPerEcpm * kCentsPerDollar;

std::string NewGuid() {
  constexpr std::string_view kHexDigits = "0123456789abcdef";
  constexpr std::string_view kVariantDigits = "89ab";
  // The fixed 4 marks a random (version 4) GUID, and v takes one of the four digits its variant
  // allows.
  std::string guid = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
  Random& random = The<Random>();
  for (char& digit : guid) {
    if (digit == 'x' || digit == 'v') digit = random.Pick(digit == 'x' ? kHexDigits : kVariantDigits);
  }
  return guid;
}

}  // namespace

// EndLoadingTime copies StartLoadingTime, which must stay declared before it. LoadingDuration is
// thus exactly 0 at first.
AdDTO::AdDTO() : UID(NewGuid()), StartLoadingTime(DateTimeUtility::UtcNow()), EndLoadingTime(StartLoadingTime) {}

void AdDTO::SetEcpm(double revenue) { Ecpm = revenue * kEcpmPerDollar; }

void AdRevenueDTO::SetRevenue(double dollars) {
  revenue = dollars;
  // One multiplication rounds differently, and the result is compared with thresholds and truncated.
  ecpm = dollars * kImpressionsPerEcpm * kCentsPerDollar;
}

void AdRevenueDTO::SetEcpm(double cents) {
  ecpm = cents;
  revenue = cents / kEcpmPerDollar;
}

double AdRevenueDTO::EcpmInDollar() const { return ecpm / kCentsPerDollar; }

}  // namespace quorbit::OrteliaGames::HalvaneModule
