/*
 * Holds independent text conversions. Those that replace, hash or reverse characters decode UTF-8
 * to code points first and work on those, while the time, blank and colour conversions work on
 * plain values or bytes.
 */
#include "game/startup/utilities/string_extensions.h"

#include <algorithm>

#include "engine/core/date_time.h"
#include "engine/core/error.h"
#include "engine/crypto/crypto.h"
#include "game/startup/utilities/code_points.h"

namespace quorbit {
namespace {

constexpr float kChannelScale = 255;
constexpr char32_t kLastAscii = 0x7F;

}  // namespace

std::string StringExtensions::ConvertToReadableTimeFormat(double seconds) {
  const TimeSpan span = TimeSpan::FromSeconds(seconds);
  // Both parts are padded to two digits, so 65 seconds read "01:05".
  return Format("{0:D2}:{1:D2}", span.Minutes(), span.Seconds());
}

std::string StringExtensions::StripVietnameseAccent(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  // Decoded so that an index means a character. The loop relies on entry 0 having one letter for
  // each later entry, 14 of them, so a new accented entry needs its plain letter at the matching
  // place.
  const std::u32string plain = DecodeUtf8(VietnameseSigns[0]);
  for (std::size_t i = 1; i < VietnameseSigns.size(); ++i) {
    const std::u32string accented = DecodeUtf8(VietnameseSigns[i]);
    // "ờ" is in entry 5, so it becomes plain[4], "o". Plain letters appear in no later entry, so a
    // replaced character is not changed again.
    std::ranges::replace_if(
        characters, [&](char32_t c) { return accented.find(c) != std::u32string::npos; }, plain[i - 1]);
  }
  return EncodeUtf8(characters);
}

std::string StringExtensions::StripWhiteSpace(std::string_view text) {
  std::string result(text);
  // Erasing single bytes is enough: in UTF-8 the byte of a blank never occurs inside a longer
  // character.
  std::erase(result, ' ');
  return result;
}

Color StringExtensions::ConvertRGBStringToColor(std::string_view rgb) {
  const std::vector<std::string> parts = Split(rgb, ',');
  if (parts.size() < 3) throw Error("\"{0}\" is no colour: it needs three parts, red, green and blue", rgb);
  float channels[3];
  for (int i = 0; i < 3; ++i) {
    const std::optional<float> value = Parse<float>(parts[i]);
    if (!value) throw Error("\"{0}\" is not a number", parts[i]);
    // Values are scaled but not clamped: 128 gives about 0.502, and 510 gives 2.
    channels[i] = *value / kChannelScale;
  }
  return {channels[0], channels[1], channels[2], 1};
}

std::string StringExtensions::CalculateMD5Hash(std::string_view input) {
  std::string ascii;
  // Decoding first gives one "?" for each character, not for each byte. Texts that differ only in
  // characters beyond ASCII, such as "éa" and "đa", therefore share a digest.
  for (const char32_t character : DecodeUtf8(input))
    ascii += character <= kLastAscii ? static_cast<char>(character) : '?';
  return ToUpper(Md5Hex(ascii));
}

std::string StringExtensions::Reverse(std::string_view text) {
  // Invalid bytes come back as U+FFFD, so reversing twice restores only valid UTF-8.
  std::u32string characters = DecodeUtf8(text);
  std::ranges::reverse(characters);
  return EncodeUtf8(characters);
}

}  // namespace quorbit
