#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/bonus/bonus_level_data.h"
#include "game/flow/cells/base_cell_manager.h"
#include "game/startup/profile/user_profile.h"

namespace quorbit {

class BonusGamePlayManager;

// The base of every bonus level's script. It ties the level to the player's record, to the bonus gameplay frame
// (its hint and home buttons and its bars) and to the bonus-level manager. Progress is the fraction of steps done,
// stars follow it, and a level reopened resumes at the step its progress says.
//
// Trivia levels keep their progress differently: one decimal digit per answered question, first question first,
// 2 for a right answer and 1 for a wrong one (212: right, wrong, right). The digit operations here read and write
// that number.
class BaseBonusLevelCellManager : public BaseCellManager {
 public:
  static void Describe(Type<BaseBonusLevelCellManager>& type);

  // Called when the frame's hint button is pressed.
  virtual void HintButtonPressed() = 0;
  // Stores the fraction of steps done and shows it on the percentage bar. Levels with another bar replace it.
  virtual void SetProgressLevel(bool isTriviaCorrect);
  // The step that the stored progress resumes at, from a start at step 0.
  virtual int GetStepSizeFromUserProgress();
  // Raises the stars to what the progress earns; a finished level keeps its stars.
  virtual void SetStar();
  // Marks the level finished and grants its configured rewards.
  virtual void GainFinalReward();

  // A step or a failure inside the level, from its own count or from a riddle in one of its parts. The level answers
  // them itself: they never reach the main game's win or failure.
  void NextStep() override { PartAnswered(true); }
  void Failure() override { PartAnswered(false); }

  void HintButtonListener() { HintButtonPressed(); }
  void ShowHintBonusLevel(int /*levelNumb*/) {}

  // The digits of a trivia number, first question first; none for 0 or less. Read to the nearest whole number, so a
  // residue of arithmetic does not change them.
  static std::optional<std::vector<int>> TriviaProgressList(double value);
  // The number of at most the first ten digits; -1 for none.
  static double TriviaProgressDouble(const std::vector<int>& digits);
  // Per question the better answer of two runs. Both need digits.
  static double SetTriviaProgress(double oldValue, double progressValue);
  // Per question the worse answer of two runs. Both need digits.
  static double SetTriviaAllCorrectProcess(double oldValue, double progressValue);
  // The number with its last answer taken away: the whole number of tenths, so that no residue builds up.
  static double RemoveLastTriviaDigit(double progress);
  // Whether the run begins with as many right answers as the level has questions.
  bool TriviaAllCorrectControl(double oldProgress) const;

  BonusLevel* userLevelData = nullptr;
  std::string progressText;
  BonusGamePlayManager* gamePlay = nullptr;
  ProgressBarType progressBarType = ProgressBarType::BaseProgress;

 protected:
  // A level that replaces these calls the base versions: they hook and unhook the hint button.
  void OnCreate() override;
  void OnDestroy() override;

  bool TakesOutcome(BaseCellManager& /*from*/, bool success) override {
    PartAnswered(success);
    return true;
  }
  // What a right or a wrong answer reported inside the level means to it. Nothing, unless the level says.
  virtual void PartAnswered(bool /*right*/) {}

  // The level's record; a level opened without one gets a scratch record that nothing keeps.
  BonusLevel& Record();

 private:
  BonusLevel scratch;
};

}  // namespace quorbit
