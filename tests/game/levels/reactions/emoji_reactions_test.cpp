/*
 * Plays a chat in which emojis must be sent in the right order while a woman and a man react. The
 * constructor builds the scene, so each test starts with a chat about to open; tests then send
 * emojis by index or drag the two props onto the chat. An answer takes time, during which the chat
 * is busy, so checks wait until it is idle. Smiles and frowns are read from her face, and progress
 * from StepSize and the active reactions.
 */
#include "game/levels/reactions/emoji_reactions.h"

#include "engine/core/format.h"
#include "tests/game/levels/level_in_play.h"

namespace quorbit {
namespace {

// A chat of three right emojis. Every reaction group has two pictures, each turned to 10 while shown; a face turns by 1
// for each smile and moves right by 1 for each frown. Two emoji props can be dragged onto the chat.
class EmojiChatTest : public LevelInPlayTest {
 protected:
  EmojiChatTest() {
    // The groups are indented by four spaces because they are appended to the scene text, where
    // they continue the children of Level.
    std::string groups;
    for (const char* group : {"W0", "W1", "W2", "W3", "M0", "M1", "M2", "M3"}) {
      groups += Format(
          "    {0}:\n      children:\n"
          "        {0}a: {{plays: [[{{turn: {0}a, to: 10, in: 0}}], [{{turn: {0}a, to: 0, in: 0}}]]}}\n"
          "        {0}b: {{plays: [[{{turn: {0}b, to: 10, in: 0}}], [{{turn: {0}b, to: 0, in: 0}}]]}}\n",
          group);
    }
    Show(R"(
Level:
  anchor: fill
  Level3059CellManager:
    questionStepSize: 3
    womanFace: Her
    manFace: Him
    womanReactions: [W0, W1, W2, W3]
    manReactions: [M0, M1, M2, M3]
    manIdleReaction: Idle
  children:
    Her: {plays: [[{turn: Her, by: 1, in: 0}], [{move: Her, by: [1, 0], in: 0}]]}
    Him: {plays: [[{turn: Him, by: 1, in: 0}], [{move: Him, by: [1, 0], in: 0}]]}
    Idle: {}
    Chat: {at: [0, 300], size: 300, tag: Target, Image: {}, BoxCollider: {}}
    Kiss: {at: [-300, -500], size: 120, Image: {}, Draggable: {}, Rigidbody: {}, BoxCollider: {}, Level3059Emoji: {cellManager: Level, index: 0}, plays: {turn: Kiss, by: 10, in: 0}}
    Wave: {at: [300, -500], size: 120, Image: {}, Draggable: {}, Rigidbody: {}, BoxCollider: {}, Level3059Emoji: {cellManager: Level, index: 1}, plays: {turn: Wave, by: 10, in: 0}}
)" + groups);
  }

  Level3059CellManager& Chat() { return Named("Level").Get<Level3059CellManager>(); }
  // Sends one emoji and waits until the chat is idle again, or for 3 s.
  void Send(int emoji) {
    Chat().ProcessEmoji(emoji);
    RunUntil([this] { return !Chat().IsInProcess(); }, 3);
  }
  static bool Shown(std::string_view group) {
    // Only the second picture is looked at, which shows that a group has got to its end. The group
    // must be in the scene, as the found object is used directly.
    return The<World>().FindByName(std::string(group) + "b")->rotation == 10;
  }
  static int Smiles() { return static_cast<int>(Named("Her").rotation); }
  static int Frowns() { return static_cast<int>(Named("Her").position.x); }
};

TEST_F(EmojiChatTest, TheRightOrderWinsAfterItsLastEmoji) {
  RunFor(0.6);
  EXPECT_TRUE(Shown("W0")) << "she opens the chat";
  for (int emoji = 0; emoji < 3; ++emoji) {
    Send(emoji);
    EXPECT_EQ(Smiles(), emoji + 1);
    EXPECT_EQ(successes, emoji == 2 ? 1 : 0) << emoji;
    // The chat can be idle before her next group is fully shown, hence the extra time. After emoji
    // 0 that group is W1, and after the last one W3.
    RunFor(0.6);
    EXPECT_EQ(Chat().ActiveReaction(false), emoji + 1);
    EXPECT_TRUE(Shown(Format("W{0}", emoji + 1)));
  }
  EXPECT_FALSE(Named("Level").FindChild("Idle")->IsActive()) << "the chat is over";
  Chat().ProcessEmoji(0);
  RunFor(2);
  // The argument picks the person: true is the man, whose last reaction stays 2, and false the
  // woman.
  EXPECT_EQ(Chat().ActiveReaction(true), 2) << "no emoji is answered any more";
  EXPECT_EQ(Frowns(), 0);
}

TEST_F(EmojiChatTest, AWrongEmojiStartsTheOrderAgain) {
  Send(0);
  // After emoji 0 the chat expects 1, so 2 is wrong: the step count falls back to 0 and she shows
  // her opening group again.
  Send(2);
  EXPECT_EQ(Frowns(), 1);
  EXPECT_TRUE(FailureShown());
  EXPECT_EQ(Chat().StepSize(), 0);
  EXPECT_EQ(Chat().ActiveReaction(false), 0);
  EXPECT_TRUE(Shown("W0"));
  EXPECT_FALSE(Shown("W1"));
  EXPECT_TRUE(Named("Idle").IsActive());
  ClearFailure();
  Send(0);
  // Her face keeps its turns through the restart, so the two smiles are one from before the
  // failure and one from after it.
  EXPECT_EQ(Smiles(), 2) << "the first emoji is right again";
  EXPECT_EQ(Chat().StepSize(), 1);
}

TEST_F(EmojiChatTest, AnEmojiTheManHasNoReactionForIsJustAWrongOne) {
  // The man's groups have indexes 0 to 3. Emoji 7 has none, yet the chat must come back to idle or
  // it would take no further emoji.
  Send(7);
  EXPECT_EQ(Frowns(), 1);
  EXPECT_TRUE(FailureShown());
  EXPECT_TRUE(Named("Idle").IsActive());
  EXPECT_FALSE(Chat().IsInProcess());
}

TEST_F(EmojiChatTest, AnEmojiDroppedWhileAnotherIsAnsweredOnlyPlaysItsOwnTransition) {
  Play("drag Kiss to Chat");
  // The rest proves something only if the first emoji is still being answered when the second is
  // dropped.
  ASSERT_TRUE(Chat().IsInProcess());
  Play("drag Wave to Chat");
  EXPECT_FLOAT_EQ(Named("Kiss").rotation, 10);
  EXPECT_FLOAT_EQ(Named("Wave").rotation, 10);
  RunFor(2);
  // Wave has index 1, the next right emoji after Kiss, so had it been answered in turn the count
  // would be 2.
  EXPECT_EQ(Chat().StepSize(), 1);
  EXPECT_EQ(Frowns(), 0) << "the wave was never answered";
}

}  // namespace
}  // namespace quorbit
