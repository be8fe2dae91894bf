#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace quorbit {

// Conversions of text that screens and managers share: clock readings, accent-free Vietnamese, colours written as
// "r,g,b", and the digest that names a record. Texts are UTF-8, and whatever counts or reorders works on characters.
struct StringExtensions {
  // Entry 0 holds the plain letters; each letter of entry i stands for character i − 1 of entry 0.
  static constexpr std::array<std::string_view, 15> VietnameseSigns = {
      "aAeEoOuUiIdDyY",
      "áàạảãâấầậẩẫăắằặẳẵ",
      "ÁÀẠẢÃÂẤẦẬẨẪĂẮẰẶẲẴ",
      "éèẹẻẽêếềệểễ",
      "ÉÈẸẺẼÊẾỀỆỂỄ",
      "óòọỏõôốồộổỗơớờợởỡ",
      "ÓÒỌỎÕÔỐỒỘỔỖƠỚỜỢỞỠ",
      "úùụủũưứừựửữ",
      "ÚÙỤỦŨƯỨỪỰỬỮ",
      "íìịỉĩ",
      "ÍÌỊỈĨ",
      "đ",
      "Đ",
      "ýỳỵỷỹ",
      "ÝỲỴỶỸ",
  };

  // "mm:ss" of a duration; whole hours are dropped, so 3725 seconds read "02:05".
  static std::string ConvertToReadableTimeFormat(double seconds);

  // "Đường" becomes "Duong". Sanitize is the same.
  static std::string StripVietnameseAccent(std::string_view text);
  static std::string Sanitize(std::string_view text) { return StripVietnameseAccent(text); }

  // Removes the blanks (U+0020); tabs and line breaks stay.
  static std::string StripWhiteSpace(std::string_view text);

  // "255,128,0" on the scale 0 to 255, opaque. Throws an Error when there are fewer than three parts or one of the
  // first three is not a number.
  static Color ConvertRGBStringToColor(std::string_view rgb);

  // The MD5 digest of the text in ASCII, as 32 upper-case hex digits; each character beyond ASCII counts as "?". It
  // names records, and resists no forgery.
  static std::string CalculateMD5Hash(std::string_view input);

  // The characters in reverse order. A character written with several bytes stays whole.
  static std::string Reverse(std::string_view text);
};

}  // namespace quorbit
