#include "game/startup/utilities/code_points.h"

namespace quorbit {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLargest = 0x10FFFF;
// By the length of a character: the bits its first byte carries, and the least value it may spell.
constexpr char32_t kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the character that begins with this byte, or 0 for a byte that begins none.
int LengthOf(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  characters.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const int length = LengthOf(static_cast<unsigned char>(text[at]));
    bool valid = length > 0 && at + length <= text.size();
    char32_t character = valid ? static_cast<unsigned char>(text[at]) & kLeadMask[length] : 0;
    for (int i = 1; valid && i < length; ++i) {
      const auto byte = static_cast<unsigned char>(text[at + i]);
      valid = IsContinuation(byte);
      character = character << 6 | (byte & 0x3F);
    }
    // Overlong forms, surrogates and what lies beyond Unicode are not characters.
    valid =
        valid && character >= kShortest[length] && character <= kLargest && (character < 0xD800 || character > 0xDFFF);
    characters.push_back(valid ? character : kReplacement);
    at += valid ? length : 1;
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  text.reserve(characters.size());
  for (char32_t character : characters) {
    if (character > kLargest || (character >= 0xD800 && character <= 0xDFFF)) character = kReplacement;
    if (character < 0x80) {
      text += static_cast<char>(character);
    } else if (character < 0x800) {
      text += static_cast<char>(0xC0 | character >> 6);
      text += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
      text += static_cast<char>(0xE0 | character >> 12);
      text += static_cast<char>(0x80 | (character >> 6 & 0x3F));
      text += static_cast<char>(0x80 | (character & 0x3F));
    } else {
      text += static_cast<char>(0xF0 | character >> 18);
      text += static_cast<char>(0x80 | (character >> 12 & 0x3F));
      text += static_cast<char>(0x80 | (character >> 6 & 0x3F));
      text += static_cast<char>(0x80 | (character & 0x3F));
    }
  }
  return text;
}

}  // namespace quorbit
