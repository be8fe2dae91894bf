#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "engine/core/date_time.h"

// The two strings in which ad vendors expect a player's choices.
namespace quorbit {

// An IAB TCF v2 core string. It claims no legitimate interest: only what the player allowed is allowed.
std::string WriteTcString(DateTime chosenAt, const std::set<int>& purposes, const std::set<int>& vendors);

// A version 2 Additional Consent string.
std::string WriteAcString(const std::set<std::uint64_t>& consented, const std::set<std::uint64_t>& refused);

}  // namespace quorbit
