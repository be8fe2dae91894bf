/*
 * Asks the consent manager for the user's answer on a set of purposes, with Google as the vendor.
 */
#pragma once

#include <span>

#include "sdk/services/consent/data_usage_consent_manager.h"

// The IAB TCF purposes that stand for each of Google's consent types.
namespace quorbit::OrteliaGames::KestruneModule {

inline constexpr int GOOGLE_ADVERSTING_PLATFORM_VENDOR_ID = 755;
inline constexpr int GOOGLE_ANALYTICS_STORAGE_PURPOSE_IDS[] = {9, 10};
inline constexpr int GOOGLE_AD_STORAGE_PURPOSE_IDS[] = {1};
inline constexpr int GOOGLE_AD_USER_DATA_PURPOSE_IDS[] = {1, 7};
inline constexpr int GOOGLE_AD_PERSONALIZATION_PURPOSE_IDS[] = {3, 4};

// The span accepts the arrays above whatever their length. All their purposes go into one
// question: ad user data asks about 1 and 7 together, and gets a single answer.
inline DataUsageConsent::UserResponse GoogleConsent(std::span<const int> purposes) {
  return DataUsageConsent::DataUsageConsentManager::GetConsent(GOOGLE_ADVERSTING_PLATFORM_VENDOR_ID,
                                                               std::vector(purposes.begin(), purposes.end()));
}

}  // namespace quorbit::OrteliaGames::KestruneModule
