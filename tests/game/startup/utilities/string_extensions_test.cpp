/*
 * Checks text helpers: times, accents, blanks, colours, digests and reversal. Several cases use
 * letters of more than one byte, because the helpers work on characters while the strings hold
 * UTF-8.
 */
#include "game/startup/utilities/string_extensions.h"

#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

TEST(StringExtensionsTest, ReadableTimeDropsWholeHours) {
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the hour is left out.
  const std::pair<double, std::string> cases[] = {{0, "00:00"}, {59, "00:59"}, {60, "01:00"}, {3725, "02:05"}};
  for (const auto& [seconds, expected] : cases) {
    EXPECT_EQ(StringExtensions::ConvertToReadableTimeFormat(seconds), expected) << seconds;
  }
}

TEST(StringExtensionsTest, VietnameseLosesItsAccentsAndNothingElse) {
  EXPECT_EQ(StringExtensions::StripVietnameseAccent("Đường"), "Duong");
  EXPECT_EQ(StringExtensions::Sanitize("Tiếng Việt ỲÝ đẹp"), "Tieng Viet YY dep");
  // Greek accents and Thai marks are outside the table and must come through untouched.
  EXPECT_EQ(StringExtensions::StripVietnameseAccent("Ελληνικά ไทย ok"), "Ελληνικά ไทย ok");
  // Every accented letter of the table maps to the letter of its row.
  for (std::size_t row = 1; row < StringExtensions::VietnameseSigns.size(); ++row) {
    // Row 0 lists the plain letters and row n holds the accented forms of letter n - 1. Finding
    // nothing but that letter proves the whole row.
    const std::string plain = StringExtensions::StripVietnameseAccent(StringExtensions::VietnameseSigns[row]);
    EXPECT_EQ(plain.find_first_not_of(StringExtensions::VietnameseSigns[0][row - 1]), std::string::npos) << plain;
  }
}

TEST(StringExtensionsTest, StripsOnlyBlanks) {
  // Tabs and line breaks are kept; the space character alone is removed.
  EXPECT_EQ(StringExtensions::StripWhiteSpace(" a b\tc\nd "), "ab\tc\nd");
}

TEST(StringExtensionsTest, ReadsColoursAndRefusesWhatIsNone) {
  // Blanks around a number are allowed and 51 / 255 is 0.2. The fourth number is ignored, so alpha
  // stays 1.
  const Color color = StringExtensions::ConvertRGBStringToColor("255, 51,0,9");
  EXPECT_FLOAT_EQ(color.r, 1);
  EXPECT_FLOAT_EQ(color.g, 0.2f);
  EXPECT_FLOAT_EQ(color.b, 0);
  EXPECT_FLOAT_EQ(color.a, 1);
  EXPECT_THAT(ErrorFrom([] { StringExtensions::ConvertRGBStringToColor("12,34"); }), HasSubstr("three"));
  EXPECT_THAT(ErrorFrom([] { StringExtensions::ConvertRGBStringToColor("12,red,0"); }),
              HasSubstr("\"red\" is not a number"));
}

TEST(StringExtensionsTest, DigestsAreUpperCaseOverAscii) {
  EXPECT_EQ(StringExtensions::CalculateMD5Hash(""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(StringExtensions::CalculateMD5Hash("abc"), "900150983CD24FB0D6963F7D28E17F72");
  // Each character beyond ASCII is a question mark, however many bytes it takes.
  EXPECT_EQ(StringExtensions::CalculateMD5Hash("Đường"), "EEE937FAEFF923ABC60112BABD77F951");
  // Three letters lie beyond ASCII, hence three question marks. Different texts can therefore
  // share a digest.
  EXPECT_EQ(StringExtensions::CalculateMD5Hash("Đường"), StringExtensions::CalculateMD5Hash("???ng"));
}

TEST(StringExtensionsTest, ReversesCharactersNotBytes) {
  EXPECT_EQ(StringExtensions::Reverse("abc"), "cba");
  // The characters take one, two and four bytes; turning the bytes around would leave invalid
  // UTF-8.
  EXPECT_EQ(StringExtensions::Reverse("aĐ😀"), "😀Đa");
  EXPECT_EQ(StringExtensions::Reverse(""), "");
}

}  // namespace
}  // namespace quorbit
