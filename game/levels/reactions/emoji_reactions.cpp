/*
 * Runs the exchange of emojis as coroutines. A dropped Level3059Emoji hands its index to
 * ProcessEmoji, whose routine plays the man's reaction to its end, compares the index with
 * stepSize, and then starts the woman's answer without awaiting it. isInProcess shuts out further
 * emojis meanwhile, and the two active indices remember which group of pictures has to be hidden
 * before the next is shown.
 */
#include "game/levels/reactions/emoji_reactions.h"

#include "game/levels/level_script.h"
#include "game/startup/app_constants.h"

namespace quorbit {
namespace {

constexpr int kShow = 0;
constexpr int kHide = 1;
constexpr int kSmile = 0;
constexpr int kFrown = 1;

// The group of that index, or none.
SceneObject* GroupAt(const std::vector<Handle<SceneObject>>& groups, int index) {
  return Addresses(groups, index) ? groups[index].Get() : nullptr;
}

}  // namespace

void Level3059CellManager::Describe(Type<Level3059CellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("womanFace", &Level3059CellManager::womanFace)
      .Field("manFace", &Level3059CellManager::manFace)
      .Field("womanReactions", &Level3059CellManager::womanReactions)
      .Field("manReactions", &Level3059CellManager::manReactions)
      .Field("manIdleReaction", &Level3059CellManager::manIdleReaction)
      .Handler("ProcessEmoji", &Level3059CellManager::ProcessEmoji)
      .Handler("Success", &Level3059CellManager::Success);
}

void Level3059CellManager::OnCreate() {
  BaseCellManager::OnCreate();
  StartTask(ReactionRoutine(false, 0));
}

void Level3059CellManager::ProcessEmoji(int emojiIndex) { StartTask(ProcessEmojiRoutine(emojiIndex)); }

void Level3059CellManager::PlayManSmile(bool isSmiling) { PlayTransition(manFace.Get(), isSmiling ? kSmile : kFrown); }

void Level3059CellManager::PlayWomanSmile(bool isSmiling) {
  PlayTransition(womanFace.Get(), isSmiling ? kSmile : kFrown);
}

// The index is cleared before the hiding starts, so a second call returns false and hides nothing.
// An index with no group behind it still counts as shown.
bool Level3059CellManager::ResetActiveReaction(bool isMan) {
  const int shown = std::exchange(isMan ? activeManReactionIndex : activeWomanReactionIndex, -1);
  if (shown < 0) return false;
  if (const SceneObject* group = GroupAt(isMan ? manReactions : womanReactions, shown)) {
    for (const SceneObject* picture : group->Children()) PlayTransition(picture, kHide);
  }
  return true;
}

Task Level3059CellManager::ReactionRoutine(bool isMan, int index) {
  if (ResetActiveReaction(isMan)) co_await Seconds(kHideTime);
  if (isMan) {
    PlayManSmile(true);
    activeManReactionIndex = index;
  } else {
    activeWomanReactionIndex = index;
  }
  const SceneObject* group = GroupAt(isMan ? manReactions : womanReactions, index);
  if (!group) co_return;
  // The loop walks its own copy of the list across the waits. Three pictures take 3 * 0.25 = 0.75
  // s, and a caller that awaits this routine goes on only after that.
  const std::vector<SceneObject*> pictures = group->Children();
  for (const SceneObject* picture : pictures) {
    PlayTransition(picture, kShow);
    co_await Seconds(kReactionStep);
  }
}

Task Level3059CellManager::ProcessEmojiRoutine(int emojiIndex) {
  if (isInProcess) co_return;
  if (manIdleReaction) manIdleReaction->SetActive(false);
  isInProcess = true;
  co_await ReactionRoutine(true, emojiIndex);

  if (emojiIndex == stepSize) {
    PlayWomanSmile(true);
    co_await Seconds(kAnswerTime);
    // The index is worked out before NextStep runs. Group 0 is her opening, so her answers lie one
    // further on: with stepSize 1, emoji 1 shows his group 1 and then her group 2.
    StartTask(ReactionRoutine(false, stepSize + 1));
    NextStep();
    if (stepSize == questionStepSize) isFinalized = true;
  } else {
    PlayWomanSmile(false);
    Failure();
    StartTask(ReactionRoutine(false, 0));
    co_await Seconds(kAnswerTime);
    PlayManSmile(false);
  }
  // isInProcess stays true on this way out, which is what turns away later emojis once the chat is
  // over.
  if (isFinalized) co_return;

  ResetActiveReaction(true);
  co_await Seconds(kBackToIdleTime);
  if (manIdleReaction) manIdleReaction->SetActive(true);
  isInProcess = false;
}

void Level3059CellManager::Success() {
  if (!std::exchange(isFinalized, true)) ReportSuccess();
}

void Level3059Emoji::Describe(Type<Level3059Emoji>& type) {
  type.Field("cellManager", &Level3059Emoji::cellManager).Field("index", &Level3059Emoji::index);
}

void Level3059Emoji::OnTriggerEnter(Collider& other) {
  if (other.Owner().tag != AppConstants::TagTarget) return;
  if (cellManager) cellManager->ProcessEmoji(index);
  // Plays even when the manager ignores the emoji.
  PlayTransition(&Owner(), kShow);
}

}  // namespace quorbit
