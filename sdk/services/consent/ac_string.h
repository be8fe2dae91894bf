#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorbit::OrteliaGames::DataUsageConsent {

// Google's Additional Consent string, "2~1.35~dv.9": the ad technology providers that the TCF does not cover.
struct AdditionalConsent {
  // Empty unless the text has two or three parts.
  static std::optional<AdditionalConsent> Read(std::string_view acString);

  // The consented ids that are numbers.
  std::vector<std::uint64_t> ProviderIds() const;

  std::string version;
  std::vector<std::string> consented;
  std::vector<std::string> disclosedOnly;
};

}  // namespace quorbit::OrteliaGames::DataUsageConsent
