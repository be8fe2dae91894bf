#include "engine/core/text_utilities.h"

#include <gtest/gtest.h>

namespace quorbit {
namespace {

TEST(AsciiDigitsTest, DigitsOfEveryScriptReadAsOnesAndEverythingElseStays) {
  const struct {
    const char* typed;
    const char* read;
  } cases[] = {
      {"42", "42"},
      {"\u0664\u0662", "42"},            // Arabic-Indic
      {"\u06F4\u06F2", "42"},            // Persian
      {"\u096A\u0968", "42"},            // Devanagari
      {"\uFF14\uFF12", "42"},            // full-width
      {"\u0E54\u0E52", "42"},            // Thai
      {"\u0669 cats", "9 cats"},         // only the digits change
      {"\u00E9\u4E00", "\u00E9\u4E00"},  // letters of other scripts, even one that means a number
      {"\xE0\xA5", "\xE0\xA5"},          // a cut-off character is left as it is
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(AsciiDigits(c.typed), c.read) << c.typed;
}

}  // namespace
}  // namespace quorbit
