/*
 * Feeds revenue into a running total kept in the preferences and checks which thresholds are
 * announced as it moves. The fixture subscribes to the threshold event and collects what it hears
 * in two vectors; the tests compare these with the stored total. A restart drops the subscription
 * but not the total, so a test that restarts must call Listen again.
 */
#include "game/analytics/cpm_event_controller.h"

#include <cmath>
#include <limits>

#include "engine/core/preferences.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

class CpmEventControllerTest : public RuntimeTest {
 protected:
  CpmEventControllerTest() { Listen(); }

  // The event lives in the runtime, so a restarted one has no subscribers.
  void Listen() {
    CpmEventController::OnCpmCumulativeThresholdPassed().Subscribe([this](float threshold, double total) {
      passed.push_back(threshold);
      totals.push_back(total);
    });
  }

  static void Add(double revenue) {
    CpmEventController::ProcessCumulativeRevenue(revenue, EventConstants::CumulativeRevenueThresholds);
  }
  // The fallback of -1 keeps a key that was never written apart from a stored total of 0.
  static float Total() { return The<Preferences>().GetFloat("PlayerPrefsCPMCumulative", -1); }

  std::vector<float> passed;
  std::vector<double> totals;
};

TEST_F(CpmEventControllerTest, EachThresholdThatTheTotalPassesIsRaisedOnceInOrder) {
  struct Case {
    std::optional<float> stored;
    double revenue;
    std::vector<float> passed;
  };
  const Case cases[] = {
      {0.04f, 0.02, {0.05f}},
      {0.04f, 0.3, {0.05f, 0.1f, 0.2f}},
      {std::nullopt, 0.05, {0.05f}},  // Reaching a threshold exactly passes it.
      {0.1f, 0.05, {}},               // A total that already stood on it does not.
      {std::nullopt, 3, {0.05f, 0.1f, 0.2f, 0.5f, 1.f, 2.f, 3.f}},
      {0.3f, -0.25, {}},
  };
  for (const Case& c : cases) {
    if (c.stored) {
      The<Preferences>().SetFloat("PlayerPrefsCPMCumulative", *c.stored);
    } else {
      The<Preferences>().DeleteKey("PlayerPrefsCPMCumulative");
    }
    // The subscription lasts through all the cases, so both lists are emptied before the next one.
    passed.clear();
    totals.clear();
    Add(c.revenue);
    // Added in float because the stored total is a float; a sum in double could differ in its last
    // bits and fail the exact comparison.
    const float expected = c.stored.value_or(0) + static_cast<float>(c.revenue);
    EXPECT_EQ(Total(), expected) << c.revenue;
    EXPECT_EQ(passed, c.passed) << c.revenue;
    // An announcement carries the final total: 0.04 and 0.3 raise 0.05, 0.1 and 0.2, all three
    // with about 0.34.
    for (const double total : totals) EXPECT_EQ(total, double{expected});
  }
}

TEST_F(CpmEventControllerTest, TheTotalOutlivesARestartAndCanFallBackBelowAThreshold) {
  Add(0.04);
  Step();
  Restart();
  Listen();
  Add(0.02);
  // The total goes from 0.06 to 0.08 here, already above 0.05, so nothing more is raised.
  Add(0.02);
  EXPECT_EQ(passed, std::vector{0.05f});
  EXPECT_THAT(log, Contains(HasSubstr("treshold: 0.05")));

  Add(-0.05);  // A refund takes the total back below 0.05, which can then be passed again.
  // From about 0.03 to 0.13 in one step, which crosses both 0.05 and 0.1.
  Add(0.1);
  EXPECT_EQ(passed, (std::vector{0.05f, 0.05f, 0.1f}));
}

TEST_F(CpmEventControllerTest, ARevenueThatIsNoNumberLeavesTheTotalAlone) {
  Add(0.04);
  // 1e300 is finite as a double but beyond the range of a float, so it is refused like the other
  // two.
  for (const double wrong : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300})
    Add(wrong);
  EXPECT_EQ(Total(), 0.04f);
  EXPECT_THAT(passed, IsEmpty());
  Add(0.02);
  EXPECT_EQ(passed, std::vector{0.05f});
}

TEST_F(CpmEventControllerTest, AnEcpmCountsAsTheRevenueOfOneImpressionAndIsCheckedForItsUnits) {
  // 6000 adds 0.06, one hundred-thousandth of it, which passes the 0.05 threshold and no other.
  CpmEventController::ProcessCumulativeEcpm(6000, EventConstants::CumulativeRevenueThresholds);
  EXPECT_FLOAT_EQ(Total(), 0.06f);
  EXPECT_EQ(passed, std::vector{0.05f});

  std::vector<std::string> reported;
  EXPECT_FALSE(CpmEventUtility::IsEcpmInDollarAcceptable(2500.01)) << "nobody listens";
  Util::OnException() = [&](const std::exception_ptr& error, std::string_view source) {
    try {
      // Rethrowing is how the message is read out of an exception_ptr.
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      reported.push_back(std::string(source) + ": " + e.what());
    }
  };
  EXPECT_TRUE(CpmEventUtility::IsEcpmInDollarAcceptable(2500));
  EXPECT_FALSE(CpmEventUtility::IsEcpmInDollarAcceptable(2500.01));
  EXPECT_THAT(reported, ElementsAre("CpmEventUtility: Ecpm > 2500 events are not supported."));
}

}  // namespace
}  // namespace quorbit
