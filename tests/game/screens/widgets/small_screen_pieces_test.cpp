/*
 * Covers small pieces of screen behaviour that share little beyond the driver: blanked riddle
 * words, the click ring, an item's flight, the rating panel and the privacy popup. Scripts given
 * to Play act as the player, while RunFor lets animations and delayed removals finish. Tests that
 * depend on the play state, the popup gate or the warning start a game manager first.
 */
#include "engine/core/preferences.h"
#include "engine/net/network.h"
#include "engine/render/panel.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "game/flow/popup_manager.h"
#include "game/screens/widgets/click_effect.h"
#include "game/screens/widgets/privacy_policy_controls.h"
#include "game/screens/widgets/swap_text_controls.h"
#include "game/screens/widgets/vuzed_point_anim.h"
#include "game/startup/app_constants.h"
#include "tests/support/driver_test.h"
#include "tests/support/game_flow.h"

namespace quorbit {
namespace {

class SmallScreenPiecesTest : public DriverTest {
 protected:
  static std::vector<ClickObject*> Effects() { return The<World>().FindAll<ClickObject>(); }
};

TEST_F(SmallScreenPiecesTest, TheTagsWordsAreBlankedWordByWordEvenInsideLongerWords) {
  struct Case {
    std::string_view text, tag, blanked;
  };
  // In the fourth case the markup put in for "one" itself contains "col", so searching the already
  // blanked text again for "col" would damage it.
  const Case cases[] = {
      {"Is one of us lying?", "one of us",
       "Is <color=white>___</color> <color=white>__</color> <color=white>__</color> lying?"},
      {"Bonus: us, us!", "us", "Bon<color=white>__</color>: <color=white>__</color>, <color=white>__</color>!"},
      // Each word counts its letters, not its bytes.
      {"Wer von uns? Über uns.", "Über", "Wer von uns? <color=white>____</color> uns."},
      // A later word never reaches into what an earlier one has left.
      {"one color", "one col hit", "<color=white>___</color> <color=white>___</color>or"},
      {"Nobody here", "one of us", "Nobody here"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(SwapTextControls::BlankOut(test.text, test.tag), test.blanked) << test.text;
  }
}

TEST_F(SmallScreenPiecesTest, SwappingTheTextStopsTheLanguageFromBringingTheWordsBack) {
  Show(R"yaml(
Riddle:
  Text: {text: "Which of us took it?"}
  LocalizedText: {textKey: Level}
  SwapTextControls: {orginalGO: self, orginalText: self, fallbackPlayerText: "of us"}
)yaml");
  SceneObject& riddle = Named("Riddle");
  // Written again after Show, so the riddle is known whatever the localized text has put there.
  riddle.Get<Text>().text = "Which of us took it?";
  riddle.Get<SwapTextControls>().SwapText();
  Step();
  EXPECT_FALSE(riddle.Find<LocalizedText>());
  // Raised as a language change would be. With the LocalizedText removed, nothing may write over
  // the blanks.
  The<Localization>().changed.Raise();
  EXPECT_EQ(riddle.Get<Text>().text, "Which <color=white>__</color> <color=white>__</color> took it?");
}

TEST_F(SmallScreenPiecesTest, APressSpawnsARingInTheLevelBeingPlayedAndNowhereOutsidePlay) {
  GameManager& game = StartedGameManager();
  Show(R"yaml(
Screen:
  anchor: fill
  ClickEffect: {clickObject: effects/click, isGamePanel: true}
  children:
    Level: {anchor: fill, TouchArea: {}, BaseCellManager: {}}
)yaml");
  // The same tap is tried in three states other than Playing, so the later ring can only be due to
  // the state.
  for (const GameState state : {GameState::Map, GameState::Paused, GameState::Success}) {
    game.SetState(state);
    Play("tap 600 900");
    EXPECT_THAT(Effects(), IsEmpty()) << static_cast<int>(state);
  }

  game.SetState(GameState::Playing);
  Play("tap 600 900");
  ASSERT_EQ(Effects().size(), 1u);
  const SceneObject& ring = Effects().front()->Owner();
  // The ring goes into the level that holds the BaseCellManager, not under the screen that carries
  // the ClickEffect.
  EXPECT_EQ(ring.Parent(), &Named("Level"));
  EXPECT_NEAR(ring.WorldPosition().x, 600, 0.01);
  EXPECT_NEAR(ring.WorldPosition().y, 900, 0.01);
  EXPECT_FALSE(ring.FindChild("Ring")->Get<Panel>().touchable) << "a second tap goes through to the level";
  RunFor(0.5);
  EXPECT_THAT(Effects(), IsEmpty()) << "it removes itself";

  Play("press 200 300\nwait 0.1");
  ASSERT_EQ(Effects().size(), 1u);
  // Kept only to compare addresses; the ring may have removed itself by the time the loop runs.
  const SceneObject* pressed = &Effects().front()->Owner();
  Play("move by 300 0\nrelease");
  // A loop, not a count, because no ring at all is also fine here. What matters is that none but
  // the first is found.
  for (const ClickObject* effect : Effects()) EXPECT_EQ(&effect->Owner(), pressed) << "a drag and a lift add none";
}

TEST_F(SmallScreenPiecesTest, AnItemFliesToItsTargetInAboutASecondAndIsRemoved) {
  // The way is 700 across and 1500 up, about 1655 in a straight line.
  Show("Item: {at: [-400, -600], size: 50}\nCounter: {at: [300, 900], size: 50}");
  // The flight ends by removing the item, so a handle is needed to ask about it afterwards.
  const Handle<SceneObject> item = &Named("Item");
  const Vec2 target = Named("Counter").WorldPosition();
  VuzedPointAnim& anim = *VuzedPointAnim::Instance();
  // The task runs on the animator, so it does not depend on the item that it removes.
  anim.StartTask(anim.CollectItemAnim(item, &Named("Counter")));
  RunFor(0.5);
  ASSERT_TRUE(item);
  EXPECT_GT(glm::distance(item->WorldPosition(), target), 1);
  RunFor(0.57);
  ASSERT_TRUE(item) << "still on the way at 1.07 s";
  EXPECT_LT(glm::distance(item->WorldPosition(), target), 40) << "nearly there, of some 1600";
  RunFor(0.1);
  EXPECT_FALSE(item);
}

TEST_F(SmallScreenPiecesTest, RatingOfflineOnlyWarnsAndOnlineLeavesForTheStoreAndTakesThePanelAway) {
  StartedGameManager();
  // Names the warning that the offline tap is to show, so it must be set before that tap.
  PopupManager::Instance()->warningAssetRef.name = "popups/warning";
  const Handle<SceneObject> panel = &The<Resources>().Spawn("rating/rate-panel");
  RunFor(1.5);
  Play("expect visible Rate\nnetwork off\ntap Rate");
  RunFor(1.5);
  EXPECT_EQ(The<Preferences>().GetInt(AppConstants::PlayerPrefKeyRateUsClicked, 0), 0);
  ASSERT_TRUE(panel);
  Play("expect visible Message\nexpect visible NotNow");
  EXPECT_THAT(printed, IsEmpty());

  // The same panel is tapped again: the offline try must leave it usable.
  Play("network on\ntap Rate");
  EXPECT_EQ(The<Preferences>().GetInt(AppConstants::PlayerPrefKeyRateUsClicked, 0), 1);
  RunFor(1.2);
  // Either a destroyed or a hidden panel will do; the handle is tested first so that a dead object
  // is not asked.
  EXPECT_FALSE(panel && panel->IsActive());
}

TEST_F(SmallScreenPiecesTest, ThePrivacyPopupOpensTheGateAsItGoesAndMakesNoGameManagerBeforeThereIsOne) {
  Handle<SceneObject> popup = &Spawn("PrivacyPolicyControls: {}");
  Step();
  popup->Destroy();
  Step();
  // The popup clears the gate on its way out, and here there is no manager to clear it on; leaving
  // must not create one.
  EXPECT_FALSE(GameManager::IsCreated());

  GameManager& game = StartedGameManager();
  for (const bool destroy : {false, true}) {
    popup = &Spawn("PrivacyPolicyControls: {}");
    Step();
    // Closed by the test after the popup has started, so only the popup's going can open it.
    game.SetIsPopupActive(true);
    destroy ? popup->Destroy() : popup->SetActive(false);
    Step();
    EXPECT_FALSE(game.IsPopupActive()) << (destroy ? "destroyed" : "hidden");
  }
}

}  // namespace
}  // namespace quorbit
