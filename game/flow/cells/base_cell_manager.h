#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/startup/questions/question_pool.h"

namespace quorbit {

// The base of every level script: the component at the root of a level asset that decides when its riddle is solved.
// It counts steps. Listeners, inputs and the script itself report progress through the four virtual operations; once
// `stepSize` reaches `questionStepSize` the level is won, and a failure shows the failure effect and starts the count
// again. It also keeps the level's "Translate" texts laid out for the language, and its sounds muted or not by the
// sound-effects setting, for as long as it is enabled.
//
// A level that is being left reports nothing: a step or a failure that arrives once its object is on the way out,
// from a delay that outlived it, never reaches the game manager.
class BaseCellManager : public Component {
 public:
  static void Describe(Type<BaseCellManager>& type);

  // Counts one step, up to `questionStepSize`, and reports success whenever the count is then complete, even again.
  virtual void NextStep();
  // A contact, [own object, other object]. The base gives it no worth; a script that does calls the step itself.
  virtual void NextStepWithInteraction(std::vector<Handle<SceneObject>> objects);
  // An answer typed or chosen, one string. The base gives it no worth either.
  virtual void NextStepWithValues(std::vector<std::string> values);
  // A wrong answer that also resets the count. The level stays in play.
  virtual void Failure();

  void CheckLanguage();
  // Mutes the audio sources of the level's active objects when `enabled` is false, and unmutes them when true.
  void SoundFxActions(bool enabled);

  const Question& question() const { return m_question; }
  void SetQuestion(Question value) { m_question = std::move(value); }
  int StepSize() const { return stepSize; }
  int QuestionStepSize() const { return questionStepSize; }
  // Whether the script has taken a winning answer: its ending has begun, or the win has been reported.
  bool IsSolved() const { return solved; }

  bool isDrawOneLineLevel = false;

 protected:
  // A script that replaces one of these calls the base version first, or does its work itself.
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  // A script that hosts the riddles of others answers their wins and failures itself, and those of its own count: true
  // when it took this one, which then never reaches the game manager. The reports climb from the reporting script to
  // the scripts above it, the first to take one ends the climb.
  virtual bool TakesOutcome(BaseCellManager& /*from*/, bool /*success*/) { return false; }

  // Whether the level's object is still in play, rather than being left.
  bool IsLevelInPlay() const { return !Owner().IsDoomed(); }
  // The game manager's reports, for a script that bypasses the count. Both say nothing for a level being left.
  void ReportSuccess() const;
  void ReportFailure() const;
  // The report of a script whose ending may run again (a drop after the last, a second delivery): the first reaches
  // the game manager, and the others are dropped, even once the level-complete panel has moved the game on.
  void ReportSuccessOnce();
  bool HasReportedSuccess() const { return successReported; }

  // The ending that many scripts share: after `startTime` the transitions of `effectedObject` play, when it is set and
  // has some, and the level is won `endTime` later. A task of the script's, so it ends with the level.
  void StartFinalSequence(Handle<SceneObject> effectedObject, float startTime, float endTime);

  int questionStepSize = 1;
  int stepSize = 0;

 private:
  bool TakenAbove(bool success) const;
  Task C_FinalSequence(Handle<SceneObject> effectedObject, float startTime, float endTime);

  Question m_question;
  bool IsThaiFontEnabled = false;
  bool successReported = false;
  mutable bool solved = false;
};

}  // namespace quorbit
