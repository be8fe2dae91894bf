/*
 * Checks level scripts that answer when one object touches another. Each test shows a small level,
 * drags things with played input so that real contacts arise, and then reads how far the objects
 * have turned and how many wins were reported. As a turn adds up, a value of 20 means two plays
 * and 10 just one, which is how repeated contacts are told from single ones.
 */
#include "game/levels/contacts/contact_levels.h"

#include "game/levels/drag_upper.h"
#include "tests/game/levels/level_in_play.h"

namespace quorbit {
namespace {

// Every transition in these scenes turns its own object by 10, so that a turn tells which played and how often.
class ContactLevelTest : public LevelInPlayTest {};

TEST_F(ContactLevelTest, APlaceAnswersWhatEntersAndLeavesAndWithoutTransitionsDoesNothing) {
  Show(R"(
Level:
  size: 1400
  children:
    Spot: {at: [0, 400], size: 300, BoxCollider: {}, Level3088CollisionScript: {enterTransition: In, exitTransition: Out}}
    Bare: {at: [400, 400], size: 300, BoxCollider: {}, Level3108CollisionScript: {}}
    In: {plays: {turn: In, by: 10, in: 0}}
    Out: {plays: {turn: Out, by: 10, in: 0}}
    Stone: {use: draggable, at: [0, -300], size: 100, Panel: {}, BoxCollider: {}, Rigidbody: {}}
)");
  Play("drag Stone to Spot");
  EXPECT_FLOAT_EQ(Turn("In"), 10) << "anything entering, with no tag";
  EXPECT_FLOAT_EQ(Turn("Out"), 0);
  // The first drag takes the stone out of Spot, which plays Out. The second leaves Bare on a line
  // that clears Spot: when the stone's left edge comes to Spot's right edge at 150, its top is at
  // 150 and Spot begins at 250.
  Play("drag Stone to Bare\ndrag Stone by -400 -600");
  EXPECT_FLOAT_EQ(Turn("Out"), 10);
  EXPECT_FLOAT_EQ(Turn("In"), 10);
}

TEST_F(ContactLevelTest, TheSprayIsLockedOnlyOnceBothPartnersHaveBeenReached) {
  Show(R"(
Level:
  size: 1400
  children:
    A: {at: [-400, 400], size: 200, BoxCollider: {}, Level3151CollisionScript: {collisionScript: B, sprey: Spray, enterTransition: In}}
    B: {at: [400, 400], size: 200, BoxCollider: {}, Level3151CollisionScript: {collisionScript: A, sprey: Spray, exitTransition: Out}}
    In: {plays: {turn: In, by: 10, in: 0}}
    Out: {plays: {turn: Out, by: 10, in: 0}}
    Spray: {use: draggable, at: [0, -300], size: 100, Panel: {}, BoxCollider: {}, Rigidbody: {}}
)");
  // Two separate visits to A, with a way out between them so that the second is a new entry. A
  // answers both, but the spray can still be dragged because B has not been reached.
  Play("drag Spray to A\ndrag Spray by 0 -700\ndrag Spray to A");
  EXPECT_TRUE(Named("Spray").Get<Draggable>().IsEnabled());
  EXPECT_FLOAT_EQ(Turn("In"), 20);
  Play("drag Spray to B");
  EXPECT_FALSE(Named("Spray").Get<Draggable>().IsEnabled());
}

TEST_F(ContactLevelTest, TheBallInTheVasePlaysItsEffectsOnceAndWinsOnce) {
  Show(R"(
Level:
  size: 1400
  Level3063CellManager: {}
  children:
    Vase: {at: [0, 400], size: 250, BoxCollider: {}, Level3063Vase: {effects: [Splash], ballDragComponent: Ball}}
    Splash: {plays: [[{turn: Splash, by: 10, in: 0}], [{turn: Splash, by: 100, in: 0}]]}
    Ball: {use: draggable, at: [0, -300], size: 100, Panel: {}, BoxCollider: {}, Rigidbody: {}}
)");
  Play("drag Ball to Vase");
  // The two groups turn by 10 and by 100, so the sum shows which of them ran: 110 is one play of
  // each, while 10 or 100 would mean that one was left out.
  EXPECT_FLOAT_EQ(Turn("Splash"), 110) << "every transition of the effect";
  EXPECT_FALSE(Named("Ball").Get<Draggable>().IsInteractable());
  // The ball can no longer be dragged, so it is moved by hand. The two frames away from the vase
  // let the contact end, and coming back makes a new one, which must not play or win again.
  Named("Ball").position = {0, -300};
  Step(2);
  Named("Ball").position = {0, 400};
  RunFor(1);
  EXPECT_FLOAT_EQ(Turn("Splash"), 110) << "once";
  EXPECT_EQ(successes, 1);
}

TEST_F(ContactLevelTest, OnlyCarriedGlassesCountEachOnceAndTheSecondPairWins) {
  Show(R"(
Level:
  size: 1400
  Level3073CellManager: {}
  children:
    Bird: {at: [0, 400], size: 250, BoxCollider: {}, Level3073BirdGlasses: {}, plays: {turn: Bird, by: 10, in: 0}}
    Stone: {use: draggable, at: [-400, -300], size: 100, Panel: {}, BoxCollider: {}, Rigidbody: {}}
    Red: {at: [0, -300], size: 100, Panel: {}, BoxCollider: {}, Rigidbody: {}, DragUpper: {}, plays: {turn: Red, by: 10, in: 0}}
    Blue: {at: [400, -300], size: 100, Panel: {}, BoxCollider: {}, Rigidbody: {}, DragUpper: {}, plays: {turn: Blue, by: 10, in: 0}}
)");
  auto& bird = Named("Bird").Get<Level3073BirdGlasses>();
  // The stone has neither the DragUpper nor the transition that Red and Blue have, and touching
  // the bird with it leaves the step at 0.
  Play("drag Stone to Bird");
  EXPECT_EQ(bird.CurrentStep(), 0) << "a stone is no glasses";
  Play("drag Red to Bird");
  EXPECT_EQ(bird.CurrentStep(), 1);
  EXPECT_FLOAT_EQ(Turn("Red"), 10);
  // Counting a pair also switches off its drag and its collider, so in play it cannot be taken
  // away and brought again.
  EXPECT_FALSE(Named("Red").Get<DragUpper>().IsEnabled());
  EXPECT_FALSE(Named("Red").Get<BoxCollider>().IsEnabled());
  // Undoes that protection on purpose: with the collider back the pair can touch again, and the
  // step must still stay at 1.
  Named("Red").Get<BoxCollider>().SetEnabled(true) /* as if it touched again */;
  Step(3);
  EXPECT_EQ(bird.CurrentStep(), 1) << "each pair once";
  EXPECT_EQ(successes, 0);
  // Red and Blue are two different pairs, so this one counts. The second step plays the bird's own
  // transition and reports the win.
  Play("drag Blue to Bird");
  EXPECT_EQ(bird.CurrentStep(), 2);
  EXPECT_FLOAT_EQ(Turn("Bird"), 10);
  EXPECT_EQ(successes, 1);
}

}  // namespace
}  // namespace quorbit
