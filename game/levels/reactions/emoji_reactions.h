#pragma once

#include <vector>

#include "engine/physics/colliders.h"
#include "game/flow/cells/base_cell_manager.h"

// A chat between two characters: the player sends the man's emojis to the woman, one at a time, and they must come in
// the one right order. The man shows the reaction that goes with each emoji, then the woman answers: a smile and her
// next reaction for the right one, a frown and her opening reaction again for a wrong one, which is a failure. The step
// count is the place in the order: the right emoji is always the one whose index is the count so far.
//
// A reaction is a group of pictures shown one after another; each picture's first transition shows it and its second
// hides it. A face's first transition is a smile and its second a frown.
namespace quorbit {

class Level3059CellManager : public BaseCellManager {
 public:
  static constexpr double kReactionStep = 0.25;
  static constexpr double kHideTime = 0.1;
  static constexpr double kAnswerTime = 0.5;
  static constexpr double kBackToIdleTime = 0.5;

  static void Describe(Type<Level3059CellManager>& type);

  // Ignored while another emoji is being answered, and once the chat is complete.
  void ProcessEmoji(int emojiIndex);
  void PlayManSmile(bool isSmiling);
  void PlayWomanSmile(bool isSmiling);
  // Hides the character's reaction, and answers whether one was shown.
  bool ResetActiveReaction(bool isMan);
  // Once.
  void Success();

  int ActiveReaction(bool isMan) const { return isMan ? activeManReactionIndex : activeWomanReactionIndex; }
  bool IsInProcess() const { return isInProcess; }

 protected:
  void OnCreate() override;

 private:
  // Shows a reaction picture by picture. An index outside the character's reactions shows nothing.
  Task ReactionRoutine(bool isMan, int index);
  Task ProcessEmojiRoutine(int emojiIndex);

  Handle<SceneObject> womanFace, manFace;
  std::vector<Handle<SceneObject>> womanReactions, manReactions;
  Handle<SceneObject> manIdleReaction;
  bool isFinalized = false;
  bool isInProcess = false;
  int activeManReactionIndex = -1;
  int activeWomanReactionIndex = -1;
};

// An emoji the player drags onto the chat, a "Target": it sends itself, and plays its own transition.
class Level3059Emoji : public Component, public ITriggerHandler {
 public:
  static void Describe(Type<Level3059Emoji>& type);

 protected:
  void OnTriggerEnter(Collider& other) override;

 private:
  Handle<Level3059CellManager> cellManager;
  int index = 0;
};

}  // namespace quorbit
