#pragma once

#include <exception>
#include <string_view>

namespace quorbit {

// Hands an error that the game caught and got past to the crash reporter, and to the log.
void ReportCaught(std::string_view where, const std::exception& error);

}  // namespace quorbit
