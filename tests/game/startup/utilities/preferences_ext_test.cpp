/*
 * Checks flags and dates kept in the preferences, where a flag is an integer and a date is the
 * text of a 64-bit number. Tests also write raw values through Preferences, to see how unexpected
 * ones are read.
 */
#include "game/startup/utilities/preferences_ext.h"

#include "engine/core/clock.h"
#include "engine/core/preferences.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

class PreferencesExtTest : public RuntimeTest {
 protected:
  // Differs from the dates the tests store, so getting it back means that nothing was read.
  const DateTime fallback = DateTime::From(2000, 1, 1);
};

TEST_F(PreferencesExtTest, BoolsAreOneAndZeroAndOnlyOneIsTrue) {
  EXPECT_TRUE(PreferencesExt::GetBool("Never", true));
  EXPECT_FALSE(PreferencesExt::GetBool("Never", false));
  PreferencesExt::SetBool("Flag", true);
  EXPECT_EQ(The<Preferences>().GetInt("Flag"), 1);
  EXPECT_TRUE(PreferencesExt::GetBool("Flag", false));
  PreferencesExt::SetBool("Flag", false);
  EXPECT_FALSE(PreferencesExt::GetBool("Flag", true));
  // A stored 2 counts as false; the default of true applies only when nothing is stored.
  The<Preferences>().SetInt("Flag", 2);
  EXPECT_FALSE(PreferencesExt::GetBool("Flag", true));
}

TEST_F(PreferencesExtTest, DatesRoundTripThroughTheirBinaryText) {
  // The odd ticks are a fraction of a second, which a text of whole seconds would lose.
  const DateTime date = DateTime::From(2026, 3, 2, 9, 30, 15) + TimeSpan{1234567};
  PreferencesExt::SetDate("When", date);
  EXPECT_EQ(The<Preferences>().GetString("When"), ToText(date.ticks));
  EXPECT_EQ(PreferencesExt::GetDate("When", fallback), date);
  Step();
  Restart();
  EXPECT_EQ(PreferencesExt::GetDate("When", fallback), date);
}

TEST_F(PreferencesExtTest, ADateThatCannotBeReadGivesTheDefault) {
  Preferences& preferences = The<Preferences>();
  EXPECT_EQ(PreferencesExt::GetDate("Never", fallback), fallback);
  preferences.SetString("When", "soon");
  EXPECT_EQ(PreferencesExt::GetDate("When", fallback), fallback);
  // A value of another type is treated like an unreadable text: the default comes back and nothing
  // is logged.
  preferences.SetInt("When", 5);
  EXPECT_EQ(PreferencesExt::GetDate("When", fallback), fallback);
  EXPECT_THAT(log, IsEmpty());
  // Ticks beyond the year 9999.
  preferences.SetString("When", ToText(DateTime::kMaxTicks + 1));
  EXPECT_EQ(PreferencesExt::GetDate("When", fallback), fallback);
  EXPECT_THAT(log, ElementsAre(HasSubstr("is no date")));
}

TEST_F(PreferencesExtTest, DatesOfEveryKindDecode) {
  const DateTime date = DateTime::From(2024, 6, 1, 12);
  // The top two bits hold the kind of date and must be masked off before the rest is read as
  // ticks. Bit 62 marks universal time.
  const auto universal = static_cast<std::int64_t>(static_cast<std::uint64_t>(date.ticks) | 1ull << 62);
  EXPECT_EQ(PreferencesExt::FromBinary(universal), date);
  // A local date is kept as its universal time, and comes back in the current zone.
  options.virtualTime->zoneOffset = TimeSpan::FromHours(3);
  Restart();
  // Bit 63 marks a local date. Setting it goes through an unsigned type because it is the sign
  // bit. 12:00 universal comes back as 15:00 in a zone three hours ahead.
  const auto local = static_cast<std::int64_t>(static_cast<std::uint64_t>(date.ticks) | 1ull << 63);
  EXPECT_EQ(PreferencesExt::FromBinary(local), date.AddHours(3));
}

}  // namespace
}  // namespace quorbit
