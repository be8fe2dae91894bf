/*
 * Writes numbers as text and fills the numbered placeholders of a pattern. A real number is first
 * reduced to its shortest decimal digits; ReadStyle turns the style into a Layout, and Write
 * rounds the digits and lays them out. Integers with a decimal style take the same path, while
 * plain and hexadecimal ones skip it. FormatArguments hands each placeholder's style to the
 * argument's own conversion, and WriteReal in turn uses Format for exponents.
 */
#include "engine/core/format.h"

#include <algorithm>
#include <cmath>

namespace quorbit::detail {
namespace {

constexpr int kMostDigits = 99;

// A number as 0.DIGITS times ten to the power `point`. Rounding these digits, not the binary value, makes 2.675
// round to 2.68 as a reader expects.
struct Decimal {
  bool negative = false;
  std::string digits;
  int point = 0;

  // Positions outside the stored digits read as zero, which supplies the padding on both sides.
  char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

  void RoundTo(int decimals) {
    // For 2.675 with two decimals, the digits 2675 and point 1 keep three digits; the next is 5,
    // so 267 becomes 268. The count can be negative for tiny numbers, hence the clamp below.
    const int kept = point + decimals;
    const bool up = DigitAt(kept) >= '5';
    digits.resize(std::clamp<int>(kept, 0, std::ssize(digits)));
    if (!up) return;
    while (digits.ends_with('9')) digits.pop_back();
    // Nothing is left when all kept digits were nines or none were kept. 9.99 to one decimal
    // becomes 1 with the point moved to 2, which is 10; 0.005 to two decimals becomes 0.01.
    if (digits.empty()) {
      digits.push_back('1');
      ++point;
    } else {
      ++digits.back();
    }
  }
};

// The integer part is padded with zeros to integerDigits. Decimals beyond leastDecimals appear
// only as far as they are not trailing zeros.
struct Layout {
  int integerDigits = 1;
  int leastDecimals = 0;
  int mostDecimals = 0;
  bool grouped = false;
};

// Gives the fewest digits that read back as the same value. 0.05 is written as 5e-02, so the
// digits are 5 and the point is -1, one more than the exponent.
template <class Real>
Decimal ShortestDecimal(Real value) {
  char buffer[32];
  const auto written = std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific);
  const std::string_view text(buffer, written.ptr);
  const auto exponent = text.find('e');
  return {value < 0, ReplaceAll(text.substr(0, exponent), ".", ""), *Parse<int>(text.substr(exponent + 1)) + 1};
}

// Reads the number after the style's letter, 3 for "F3", and limits it to 0 through 99.
int StyleCount(std::string_view style, int fallback) {
  return std::clamp(Parse<int>(style.substr(1)).value_or(fallback), 0, kMostDigits);
}

// The style must not be empty, since its first character is read at once; the callers check that.
Layout ReadStyle(std::string_view style) {
  const char letter = ToLower(style).front();
  if (letter == 'd') return {.integerDigits = std::max(1, StyleCount(style, 1))};
  if (letter == 'f' || letter == 'n') return {1, StyleCount(style, 2), StyleCount(style, 2), letter == 'n'};

  // Any other style is a picture of the number: "#,##0.0#" asks for at least one integer digit,
  // grouping, and one or two decimals.
  const auto whole = style.substr(0, style.find('.'));
  const auto fraction = style.substr(whole.size());
  const auto count = [](std::string_view text, char c) { return static_cast<int>(std::ranges::count(text, c)); };
  return {count(whole, '0'), count(fraction, '0'), count(fraction, '0') + count(fraction, '#'), count(whole, ',') > 0};
}

std::string Write(Decimal number, const Layout& layout) {
  number.RoundTo(layout.mostDecimals);
  // Checked after rounding, so -0.001 with two decimals is written 0.00, without a minus.
  const bool zero = number.digits.find_first_not_of('0') == std::string::npos;
  std::string text = number.negative && !zero ? "-" : "";
  for (int place = std::max(zero ? 0 : number.point, layout.integerDigits); place > 0; --place) {
    text += number.DigitAt(number.point - place);
    // Places count down to 1 at the units, so 1234567 gets its commas after places 7 and 4:
    // 1,234,567.
    if (layout.grouped && place > 1 && place % 3 == 1) text += ',';
  }
  int decimals = layout.mostDecimals;
  while (decimals > layout.leastDecimals && number.DigitAt(number.point + decimals - 1) == '0') --decimals;
  if (decimals > 0) text += '.';
  for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.point + i);
  return text;
}

template <class Real>
std::string WriteReal(Real value, std::string_view style, int plainDigits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  Decimal number = ShortestDecimal(value);
  if (!style.empty()) return Write(number, ReadStyle(style));

  const Layout allDigits{.mostDecimals = kMostDigits};
  const int exponent = number.point - 1;
  // Without a style, 0.0001 is written plainly and 0.00001 as 1E-05. At the upper end a double
  // changes over at 1E+15 and a float at 1E+07.
  if (exponent > -5 && exponent < plainDigits) return Write(number, allDigits);
  // Leaves one digit before the decimal point, so 1.5 times ten to the 20th is written 1.5E+20.
  number.point = 1;
  return Format("{0}E{1}{2:00}", Write(number, allDigits), exponent < 0 ? '-' : '+', std::abs(exponent));
}

}  // namespace

// The sign comes separately because the magnitude of the lowest signed 64-bit number does not fit
// the signed type. Hexadecimal keeps the sign too: -255 under "x" is -ff.
std::string IntegerToText(bool negative, std::uint64_t magnitude, std::string_view style) {
  const bool hexadecimal = style.starts_with('x') || style.starts_with('X');
  char buffer[24];
  std::string digits(buffer, std::to_chars(buffer, std::end(buffer), magnitude, hexadecimal ? 16 : 10).ptr);
  if (hexadecimal) {
    while (std::ssize(digits) < StyleCount(style, 0)) digits.insert(digits.begin(), '0');
    if (style.front() == 'X') digits = ToUpper(digits);
  } else if (!style.empty()) {
    // An integer has its point behind the last digit: 42 is the digits 42 with point 2.
    return Write({negative, digits, static_cast<int>(digits.size())}, ReadStyle(style));
  }
  return std::string(negative, '-').append(digits);
}

std::string RealToText(float value, std::string_view style) { return WriteReal(value, style, 7); }
std::string RealToText(double value, std::string_view style) { return WriteReal(value, style, 15); }

std::string FormatArguments(std::string_view pattern, std::span<const FormatArgument> arguments) {
  std::string text;
  while (!pattern.empty()) {
    // A doubled brace is consumed as two characters and written as one.
    std::size_t taken = pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1;
    const auto close = taken == 1 && pattern.front() == '{' ? pattern.find('}') : std::string_view::npos;
    const auto inside = close == std::string_view::npos ? std::string_view() : pattern.substr(1, close - 1);
    const auto colon = std::min(inside.find(':'), inside.size());
    const auto index = Parse<std::size_t>(inside.substr(0, colon));
    // In "{0:00}" the index is 0 and the style 00. A brace without a valid index, as in "{x}", or
    // "{5}" with two arguments, is copied as ordinary text rather than failing.
    if (index && *index < arguments.size()) {
      const FormatArgument& argument = arguments[*index];
      text += argument.toText(argument.value, inside.substr(std::min(colon + 1, inside.size())));
      taken = close + 1;
    } else {
      text += pattern.front();
    }
    pattern.remove_prefix(taken);
  }
  return text;
}

}  // namespace quorbit::detail
