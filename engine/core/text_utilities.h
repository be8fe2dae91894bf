#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Small operations on UTF-8 text. Case and white space are those of ASCII, whatever the locale.
namespace quorbit {

std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// The decimal digits of other scripts (Arabic-Indic, Persian, Devanagari, Thai, full-width and more) as 0 to 9, so
// that a number typed on any keyboard reads as one; everything else stays as it is.
std::string AsciiDigits(std::string_view text);

// Keeps empty pieces, so an empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

}  // namespace quorbit
