#pragma once

#include "sdk/services/consent/data_usage_consent_manager.h"

// For the tests of whatever waits for consent. `answer` is what the player said to everything on the platform's
// layers; in a Safe area nobody is asked, and every query answers Yes.
namespace quorbit {

// Puts the device in the area, as that of a player who has answered before: no popup will open.
void RememberConsent(OrteliaGames::DataUsageConsent::Area area, OrteliaGames::DataUsageConsent::UserResponse answer);

// Also starts the privacy policy and the consent module, and steps frames until consent has a result: two or three
// in a Safe area, about a dozen elsewhere. It works with or without the load hooks.
void SettleConsent(
    OrteliaGames::DataUsageConsent::Area area = OrteliaGames::DataUsageConsent::Area::Safe,
    OrteliaGames::DataUsageConsent::UserResponse answer = OrteliaGames::DataUsageConsent::UserResponse::Yes);

// The player changes their mind. In a regulated area, ConsentUpdated is raised before this returns.
void ChangeConsent(OrteliaGames::DataUsageConsent::UserResponse answer);

}  // namespace quorbit
