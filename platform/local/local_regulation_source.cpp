/*
 * Derives the privacy law from the place named in the device file and serves it as the JSON body
 * of a lookup. Fetch uses the same rule as the other local vendors, so their answers agree.
 */
#include "platform/local/local_regulation_source.h"

#include <algorithm>

#include "engine/core/json.h"

namespace quorbit {
namespace {

// Country codes are compared exactly, in upper case. "GB" is not listed and so gets no law.
constexpr std::string_view kEuropeanEconomicArea[] = {
    "AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GR", "HR", "HU", "IE",
    "IS", "IT", "LI", "LT", "LU", "LV", "MT", "NL", "NO", "PL", "PT", "RO", "SE", "SI", "SK",
};

}  // namespace

PrivacyLaw LocalPrivacyLaw() {
  const std::string& country = The<Device>().region;
  if (std::ranges::count(kEuropeanEconomicArea, country) > 0) return PrivacyLaw::Gdpr;
  // The subdivision counts only within the US: "US" with "CA" gives Ccpa, while "US" with another
  // subdivision gives None.
  return country == "US" && The<DeviceFile>().subdivision == "CA" ? PrivacyLaw::Ccpa : PrivacyLaw::None;
}

Future<std::string> LocalRegulationSource::Fetch() {
  const Promise<std::string> body;
  Answer([body](bool ok) {
    if (!ok) return body.Reject(Error("The lookup was refused."));
    const PrivacyLaw law = LocalPrivacyLaw();
    body.Resolve(ToJson(Details{{"identifier", ToLower(ToText(law))},
                                {"country", The<Device>().region},
                                {"region", The<DeviceFile>().subdivision},
                                {"is_request_in_eea_or_unknown", law == PrivacyLaw::Gdpr}}));
  });
  return body.GetFuture();
}

}  // namespace quorbit
