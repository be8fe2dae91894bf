/*
 * Plays through the rating prompt by taps and checks that each request ends in one dismissal
 * callback, whether the user rates, postpones or the store fails.
 */
#include "sdk/engagement/rating/wexley.h"
#include "tests/support/sdk_test.h"

namespace quorbit::OrteliaGames::WexleyModule {
namespace {

class RatingTest : public SdkTest {
 protected:
  void Ask() {
    dismissals = 0;
    Wexley::RequestJudgement([this] { ++dismissals; });
    RunFor(0.5);
  }

  int dismissals = 0;
};

TEST_F(RatingTest, FourStarsAndRateOpenTheReviewSheet) {
  Relaunch();
  Ask();
  // Four stars lead on to the store's sheet, so the dismissal waits until that is answered too.
  Play("tap Rate\nwait 0.5\ntap Star4\ntap Rate\nwait 1");
  EXPECT_EQ(dismissals, 0);
  Play("tap Give5\nwait 1");
  EXPECT_EQ(dismissals, 1);
  EXPECT_THAT(Sent("review", "answer"), ElementsAre(R"({"stars":5})"));
}

TEST_F(RatingTest, LaterAsksAgainButTooFewStarsNever) {
  Relaunch();
  Ask();
  Play("tap Later\nwait 1");
  EXPECT_EQ(dismissals, 1);
  Ask();
  Play("tap Star5\ntap Star3\nexpect hidden Star4/Fill\ntap Rate\nwait 1");
  EXPECT_EQ(dismissals, 1);
  // The low rating is remembered across the restart: Ask resets the count, and the dismissal then
  // comes without a tap.
  Relaunch();
  Ask();
  EXPECT_EQ(dismissals, 1);
  EXPECT_THAT(Sent("review", "answer"), IsEmpty());
}

TEST_F(RatingTest, AnErrorOfTheStoreStillDismissesOnce) {
  Relaunch("services: {review: fail}");
  Wexley::Config()->promptAsset = {"rating/simple-prompt"};
  Ask();
  // The second tap must not bring a second dismissal.
  Play("double-tap Rate\nwait 1");
  EXPECT_EQ(dismissals, 1);
  EXPECT_THAT(log, Contains(HasSubstr("ErrorRequestingFlow")));
}

}  // namespace
}  // namespace quorbit::OrteliaGames::WexleyModule
