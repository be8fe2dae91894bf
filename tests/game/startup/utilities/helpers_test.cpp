/*
 * Checks small helpers for delayed calls, optional callbacks, rounding, rotation, random dates and
 * enumeration texts. The tests share a runtime, whose clock and scheduler drive the delayed
 * routine and give the dates their present.
 */
#include "game/startup/utilities/helpers.h"

#include <set>

#include "engine/core/clock.h"
#include "engine/core/scheduler.h"
#include "game/startup/utilities/enum_util.h"
#include "game/startup/utilities/time_extensions.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

enum class Reward { Coin, Key, Ticket };

}  // namespace

// A specialisation has to stand in the namespace of its template, so the unnamed namespace is
// closed before it and opened again after.
template <>
struct EnumDescriptions<Reward> {
  // Key and Ticket have no entry, so that falling back to the name can be checked.
  static constexpr std::pair<Reward, std::string_view> kTable[] = {{Reward::Coin, "A shiny coin"}};
};

namespace {

using HelpersTest = RuntimeTest;

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(glm::distance(actual, expected), 0, 1e-5) << actual.x << " " << actual.y << " " << actual.z;
}

TEST_F(HelpersTest, DelayedRoutineWaitsGameTime) {
  int calls = 0;
  The<Clock>().SetTimeScale(0.5f);
  The<Scheduler>().Start(Helpers::DelayedRoutine(1, [&] { ++calls; }));
  // At half speed one second of game time takes two real ones: 1.9 gives 0.95, and the further 0.2
  // gives 1.05.
  RunFor(1.9);
  EXPECT_EQ(calls, 0);
  RunFor(0.2);
  EXPECT_EQ(calls, 1);
}

TEST_F(HelpersTest, CallbacksSkipAnAbsentAction) {
  Helpers::Callback(nullptr);
  Helpers::CallbackWithValue<int>(nullptr, 1);
  std::string got;
  Helpers::CallbackWithValue([&](int a, const std::string& b) { got = Format("{0}{1}", a, b); }, 7, "x");
  EXPECT_EQ(got, "7x");
}

TEST_F(HelpersTest, TruncatesTowardZero) {
  // The negative values tell truncation from rounding down, which would give -1.24 and -1.
  const std::tuple<float, int, float> cases[] = {
      {1.239f, 2, 1.23f}, {-1.239f, 2, -1.23f}, {5.99f, 0, 5}, {-0.5f, 0, 0}};
  for (const auto& [value, digits, expected] : cases) EXPECT_FLOAT_EQ(Helpers::Truncate(value, digits), expected);
}

TEST_F(HelpersTest, RotatesZThenXThenY) {
  // The offset from the pivot is (1, 0) and turns to (0, 1), which gives (1, 2). In the next case
  // the turn about x takes (0, 0, 1) to (0, -1, 0), where the turn about y leaves it.
  ExpectNear(Helpers::RotatePointAroundPivot({2, 1, 0}, {1, 1, 0}, {0, 0, 90}), {1, 2, 0});
  // Turned about y first, the point would end on the x axis.
  ExpectNear(Helpers::RotatePointAroundPivot({0, 0, 1}, {0, 0, 0}, {90, 90, 0}), {0, -1, 0});
  // The axis has length 2 and must not stretch the point. An axis of length 0 gives no direction,
  // so the point stays.
  ExpectNear(Helpers::rotatePointAroundAxis({1, 0, 0}, 90, {0, 0, 2}), {0, 1, 0});
  ExpectNear(Helpers::rotatePointAroundAxis({1, 2, 3}, 90, {0, 0, 0}), {1, 2, 3});
}

TEST_F(HelpersTest, RandomDatesFallStrictlyBetweenTheHours) {
  const DateTime now = The<Clock>().Now();
  std::set<int> hours;
  for (int i = 0; i < 500; ++i) {
    // The range starts three days back, yet no date may lie before now. Both hours are excluded,
    // so 10 to 20 remain, and 500 draws make it all but certain that both ends turn up.
    const DateTime date = TimeExtensions::GenerateRandomRangeDateUsingHours(now.AddDays(-3), 2, 9, 21);
    hours.insert(date.Hour());
    EXPECT_GE(date, now);
    EXPECT_LT(date, now.AddDays(2));
    EXPECT_EQ(date.Second(), now.Second());
  }
  EXPECT_EQ(*hours.begin(), 10);
  EXPECT_EQ(*hours.rbegin(), 20);
  EXPECT_THAT(ErrorFrom([&] { TimeExtensions::GenerateRandomRangeDateUsingHours(now, 2, 9, 10); }),
              HasSubstr("no hour"));
  EXPECT_THAT(ErrorFrom([&] { TimeExtensions::GenerateRandomRangeDateUsingHours(now, 0, 9, 21); }),
              HasSubstr("no time"));
}

TEST_F(HelpersTest, EnumerationsDescribeThemselvesOrGiveTheirNames) {
  EXPECT_EQ(EnumUtil::GetEnumDescription(Reward::Coin), "A shiny coin");
  EXPECT_EQ(EnumExtensions::GetDescription(Reward::Ticket), "Ticket");
  // 9 belongs to no enumerator, so its digits stand in for a name.
  EXPECT_EQ(EnumExtensions::GetDescription(static_cast<Reward>(9)), "9");
}

}  // namespace
}  // namespace quorbit
