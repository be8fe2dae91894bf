#pragma once

#include <string>
#include <string_view>

namespace quorbit {

// The characters of a UTF-8 text, for the utilities that count, compare or reorder characters rather than bytes.
// A byte that begins no valid character reads as U+FFFD, one for each such byte.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace quorbit
