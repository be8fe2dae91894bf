/*
 * Checks the cooldown between two free keys in the shop, first on the stored claim alone and then
 * through the page that shows either a claim button or a countdown. All state passes through the
 * preferences: a test stores a claim, starts the page and reads what it shows. Claims are dated in
 * the past instead of waiting for an hour to run.
 */
#include "game/screens/shop/shop_panel_controls.h"

#include "engine/core/preferences.h"
#include "game/startup/app_constants.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

constexpr int kCooldown = 3600;  // The packaged RewardedKeyCountTime.

class ShopPanelControlsTest : public RuntimeTest {
 protected:
  // Built anew on each call, so two calls agree only through the preferences under these two keys.
  static ShopRewardCooldown KeyCooldown() {
    return {AppConstants::PlayerRewardedForKeyOpenDate, AppConstants::PlayerRewardedKeyStart};
  }

  // The shop page as it starts, after the very first start of all.
  ShopPanelControls& StartPage() {
    // Without this mark the page would take its very first start, which leaves the button hidden
    // whatever the claim says.
    The<Preferences>().SetInt(AppConstants::PlayerFirstOpenDate, 1);
    SceneObject& page = *(root = &Spawn(R"(
ShopPanelControls: {keyRewardedButton: Claim, rewardedKeyMinute: Minute, rewardedKeySecond: Second}
children:
  Claim: {active: false}
  Minute: {text: "", active: false}
  Second: {text: "", active: false}
)"));
    Step();
    return page.Get<ShopPanelControls>();
  }

  SceneObject& Child(std::string_view name) const {
    for (SceneObject* child : root->Children()) {
      if (child->name == name) return *child;
    }
    throw Error("no {0}", name);
  }
  bool ClaimShown() const { return Child("Claim").IsActive(); }

  SceneObject* root = nullptr;
};

TEST_F(ShopPanelControlsTest, AClaimAtTenHasHalfItsCooldownLeftAfterARestartAtHalfPastTen) {
  const DateTime ten = DateTime::From(2024, 5, 1, 10, 0, 0);
  KeyCooldown().Claim(ten);
  Step();  // The frame's end stores the preferences.
  Restart();
  EXPECT_TRUE(KeyCooldown().Started());
  // Half an hour is 1800 of the 3600 seconds; at eleven all 3600 are used up.
  EXPECT_EQ(KeyCooldown().SecondsLeft(DateTime::From(2024, 5, 1, 10, 30, 0), kCooldown), 1800);
  EXPECT_EQ(KeyCooldown().SecondsLeft(DateTime::From(2024, 5, 1, 11, 0, 0), kCooldown), 0);
  EXPECT_EQ(The<Preferences>().GetString(AppConstants::PlayerRewardedForKeyOpenDate), "2024-05-01   10:00:00");
}

TEST_F(ShopPanelControlsTest, ThePageResumesACountdownFromTheStoredClaim) {
  KeyCooldown().Claim(ShopRewardCooldown::Now().AddSeconds(-1800));
  ShopPanelControls& page = StartPage();
  EXPECT_FALSE(ClaimShown());
  EXPECT_EQ(page.KeySecondsLeft(), 1800);
  // One second off 1800 leaves 1799, which is 29 minutes and 59 seconds.
  RunFor(1.01);
  EXPECT_EQ(Child("Minute").Get<Text>().text, "29");
  EXPECT_EQ(Child("Second").Get<Text>().text, "59");
}

TEST_F(ShopPanelControlsTest, ACooldownThatRanOutWhileClosedShowsTheButtonAndDoesNotStartAgain) {
  KeyCooldown().Claim(ShopRewardCooldown::Now().AddSeconds(-2 * kCooldown));
  StartPage();
  EXPECT_TRUE(ClaimShown());
  EXPECT_FALSE(KeyCooldown().Started());
  Step();
  // A later launch, before any claim, leaves the button there.
  Restart();
  StartPage();
  EXPECT_TRUE(ClaimShown());
}

TEST_F(ShopPanelControlsTest, TheVeryFirstStartOnlyNotesItself) {
  KeyCooldown().Claim(ShopRewardCooldown::Now());
  // Spawned directly, because StartPage would set the first-open mark that this test expects the
  // page to write.
  root = &Spawn("{ShopPanelControls: {keyRewardedButton: Claim}, children: {Claim: {active: false}}}");
  Step();
  EXPECT_EQ(The<Preferences>().GetInt(AppConstants::PlayerFirstOpenDate), 1);
  EXPECT_FALSE(ClaimShown());
}

}  // namespace
}  // namespace quorbit
