/*
 * Splits an Additional Consent string at "~" into a version, the consented ids and the ids that
 * were merely disclosed, and turns the consented ones into numbers on request.
 */
#include "sdk/services/consent/ac_string.h"

#include <set>

#include "engine/core/format.h"

namespace quorbit::OrteliaGames::DataUsageConsent {
namespace {

constexpr std::string_view kDisclosedPrefix = "dv.";

// Skips empty pieces and ids already in seen. Read passes the same set for both lists, so an id
// that was consented does not turn up again as disclosed only.
std::vector<std::string> UnseenIds(std::string_view dotted, std::set<std::string>& seen) {
  std::vector<std::string> ids;
  for (const std::string& id : Split(dotted, '.')) {
    if (!id.empty() && seen.insert(id).second) ids.push_back(id);
  }
  return ids;
}

}  // namespace

std::optional<AdditionalConsent> AdditionalConsent::Read(std::string_view acString) {
  const std::vector<std::string> parts = Split(acString, '~');
  if (parts.size() != 2 && parts.size() != 3) return std::nullopt;

  AdditionalConsent consent{.version = parts[0]};
  std::set<std::string> seen;
  if (parts.size() == 3) consent.consented = UnseenIds(parts[1], seen);
  const std::string& last = parts.back();
  // With two parts, the prefix marks the last one as the disclosed list: "2~dv.9" gives no
  // consented ids and "9" as disclosed only.
  if (parts.size() == 3 ? last.size() > kDisclosedPrefix.size() : last.starts_with(kDisclosedPrefix)) {
    consent.disclosedOnly = UnseenIds(last.substr(kDisclosedPrefix.size()), seen);
  }
  return consent;
}

std::vector<std::uint64_t> AdditionalConsent::ProviderIds() const {
  std::vector<std::uint64_t> ids;
  for (const std::string& text : consented) {
    if (const auto id = Parse<std::uint64_t>(text)) ids.push_back(*id);
  }
  return ids;
}

}  // namespace quorbit::OrteliaGames::DataUsageConsent
