/*
 * Trims, compares, splits, joins and rewrites text byte by byte. Changing only ASCII letters
 * leaves multi-byte UTF-8 characters whole, because all their bytes are 0x80 or above. Only
 * AsciiDigits decodes characters, to find the digits of other scripts.
 */
#include "engine/core/text_utilities.h"

#include <algorithm>

namespace quorbit {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

// The result is a view into the given text, so it must not outlive it. For "  a b " first is 2 and
// the last match is 4, which gives a length of 3.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Lower);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Upper);
  return result;
}

namespace {

// The zero of each script's run of ten decimal digits.
constexpr char32_t kDigitZeros[] = {0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6, 0x0C66,
                                    0x0CE6, 0x0D66, 0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x17E0, 0x1810, 0xFF10};

int DigitOf(char32_t code) {
  for (const char32_t zero : kDigitZeros) {
    if (code >= zero && code <= zero + 9) return static_cast<int>(code - zero);
  }
  return -1;
}

}  // namespace

std::string AsciiDigits(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length > 1 && i + length <= text.size()) {
      // The mask keeps the payload bits of the lead byte. The bytes D9 A3 give 0x19, then 0x19 <<
      // 6 | 0x23 = 0x663, which is 3 above the zero at 0x0660 and becomes '3'.
      auto code = static_cast<char32_t>(lead & (0x7F >> length));
      for (std::size_t k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
      if (const int digit = DigitOf(code); digit >= 0) {
        result += static_cast<char>('0' + digit);
        i += length;
        continue;
      }
    }
    // Copies one byte only. The remaining bytes of a character that is no digit follow in later
    // rounds, where each counts as length 1; a sequence cut off at the end of the text passes
    // through in the same way.
    result += text[i++];
  }
  return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would be found at 0 forever, so it leaves the text as it is. Replacements are
  // not searched again: "aaa" with "aa" turned into "a" gives "aa".
  for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  // The rest after the last separator is a piece even when empty, so "a," gives "a" and "".
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  std::string result;
  for (const std::string& piece : pieces) {
    // Compares addresses rather than testing for an empty result, so that an empty first piece
    // still gets its separator: "" and "b" give ",b".
    if (&piece != pieces.data()) result += separator;
    result += piece;
  }
  return result;
}

}  // namespace quorbit
