/*
 * Runs the shop offer that pays through a rewarded video or a ticket, opened by the popup manager
 * as in the game. The claim text given to Offer decides the offer's origin, and with it the names
 * of the events sent. The callback's results gather in answers, while ads, connection and
 * analytics are scripted by the fixture.
 */
#include "game/screens/offers/shop_popup_panel_controls.h"

#include "game/flow/popup_manager.h"
#include "sdk/services/inventory/duskel_item_ids.h"
#include "tests/game/ads/ad_manager_fixture.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;

class ShopPopupPanelTest : public AdManagerFixture {
 protected:
  void SetUp() override {
    StartGame({}, "notificationPermission: allowed");
    Spawn("{GameManager: {}}");
    Spawn("{PopupManager: {hintSkipshopPopupAssetRef: offers/hint-skip-shop}}");
    Step();
  }

  // The popup's asset loads over time, so this waits until the controls exist. The reference holds
  // until the popup is given back, a second after its answer.
  ShopPopupPanelControls& Offer(const std::string& claimText) {
    PopupManager::Instance()->ShowHintSkipShopPopupPanel(claimText, [this](bool earned) { answers.push_back(earned); });
    EXPECT_TRUE(RunUntil([] { return The<World>().Find<ShopPopupPanelControls>() != nullptr; }));
    Step();
    return *The<World>().Find<ShopPopupPanelControls>();
  }

  std::vector<bool> answers;
};

TEST_F(ShopPopupPanelTest, ASkipsVideoReportsAsASkipAndAnswersTrueOnce) {
  ShopPopupPanelControls& offer = Offer("GetMoreCoinFromSkip");
  EXPECT_EQ(offer.Origin(), ShopPopupPanelControls::PopupOrigin::Skip);
  Ads().rewarded.Fill();
  Play("until Watch\nexpect text Watch \"Watch a video for brain points\"\ntap Watch");
  EXPECT_THAT(Sent("firebase", "ev_rw_skip_click"), testing::SizeIs(1));
  Ads().rewarded.Close(true);
  // The ad reports its end twice; the answer and the events must still come once.
  Ads().rewarded.Close(true);
  RunFor(1.5);
  EXPECT_THAT(answers, ElementsAre(true));
  for (const char* event : {"ev_rewarded_show", "ev_rewarded_complete", "ev_rw_skip_complete", "ev_rw_skip_show"}) {
    EXPECT_THAT(Sent("firebase", event), testing::SizeIs(1)) << event;
  }
  EXPECT_THAT(Sent("adjust", "quspub"), testing::SizeIs(1)) << "the Adjust token of rw_skip";
  EXPECT_EQ(The<World>().Find<ShopPopupPanelControls>(), nullptr) << "given back a second after the answer";
}

TEST_F(ShopPopupPanelTest, AnyOtherKeyIsForBrainPointsAndNoThanksComesLateAndAnswersFalse) {
  EXPECT_EQ(Offer("GetMoreCoinFromRW").Origin(), ShopPopupPanelControls::PopupOrigin::Brainpoint);
  // The refusal is hidden at first and can be tapped after 2.2 seconds. The last wait outlasts the
  // second before the popup is gone.
  Play("expect hidden NoThanks\nwait 2.2\ntap NoThanks\nwait 1.2");
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_FALSE(GameManager::Instance()->IsPopupActive());
}

TEST_F(ShopPopupPanelTest, ATicketStandsInOfflineAndTheIconShowsOneOnceOwned) {
  ShopPopupPanelControls& offer = Offer("GetMoreCoinFromHint");
  EXPECT_NE(offer.rewardedAdIcon->art, offer.ticketSprite);
  // Added while the offer is open: the icon follows the inventory without a reopening.
  Duskel::AddItem(DuskelItemIds::Ticket, 1);
  EXPECT_EQ(offer.rewardedAdIcon->art, offer.ticketSprite);
  // No video can be had offline, so the tap spends the ticket, and the claim still counts as
  // complete.
  SetOnline(false);
  Play("tap Watch");
  RunFor(1.5);
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_EQ(Duskel::GetOwnedQuantity(DuskelItemIds::Ticket), 0);
  EXPECT_THAT(Sent("firebase", "ev_rw_hint_complete"), testing::SizeIs(1));
}

}  // namespace
}  // namespace quorbit
