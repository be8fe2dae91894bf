#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/reflection.h"

namespace quorbit::OrteliaGames::DataUsageConsent {

// What an IAB TCF v2 consent string allows. Each list is in rising order.
struct TcfConsents {
  static void Describe(Type<TcfConsents>& type);

  // Reads the core segment. Throws an Error for anything but a whole one of version 2.
  static TcfConsents Decode(std::string_view tcString);

  std::vector<int> VendorConsents;
  std::vector<int> VendorLegitimateInterests;
  std::vector<int> PurposeConsents;
  std::vector<int> PurposeLegitimateInterests;
};

}  // namespace quorbit::OrteliaGames::DataUsageConsent
