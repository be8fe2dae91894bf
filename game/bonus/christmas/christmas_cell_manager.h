#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/physics/colliders.h"
#include "game/bonus/parts/bonus_parts_cell_manager.h"

namespace quorbit {

// The Christmas level: three parts of three sub-steps each, with a question and a hint for every sub-step, and a gift
// game that counts ten caught gifts. The star bar shows the sub-steps of the part in play.
class BonusLevel3CellManager : public BonusPartsCellManager {
 public:
  static constexpr int kGiftPart = 3;

  static void Describe(Type<BonusLevel3CellManager>& type);

  BonusLevel3CellManager();

  void NextLevel();
  void SetProgressPart(int numb);
  void SetProgressLevel(bool isTriviaCorrect) override;
  void SendCompleteEvent();
  void LevelFinish(int index);
  // The gift game is won: its part counts, and the level is whole.
  void GiftsCaught();

  Handle<SceneObject> completeLevelPanel;
  std::vector<Handle<SceneObject>> gameParts;
  bool isFirst = true;
  bool isHintBuy = false;
  int hintCount = 1;
  std::array<std::array<std::string, 3>, 3> hintString;
  std::array<std::array<std::string, 3>, 4> QuestionString;

 protected:
  void OnCreate() override;

  int HintPart() const override;
  bool HintOwned() const override { return isHintBuy; }
  void MarkHintOwned() override;
  std::string HintText() const override;

 private:
  bool finishing = false;
};

// The gift game: gifts fall from random spawn points at a steady rhythm while it is shown, and each caught gift
// counts. Every third moves the star bar; the tenth ends the game.
class BonusLevel3MiniGame : public Component, public ITriggerHandler {
 public:
  static void Describe(Type<BonusLevel3MiniGame>& type);

  void CollectGift();

  Handle<BonusLevel3CellManager> bonusLevel3CellManager;
  std::vector<Handle<SceneObject>> posObject;
  std::vector<Handle<SceneObject>> giftObjects;
  bool isResume = false;
  float repeatTime = 1;
  int collectGiftNumb = 0;
  Handle<Text> collectText;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Task C_Spawn();

  TaskHandle spawning;
};

}  // namespace quorbit
