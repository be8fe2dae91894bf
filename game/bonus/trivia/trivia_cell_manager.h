#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/image.h"
#include "engine/render/pictures.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/bonus/bonus_level_cell_manager.h"

namespace quorbit {

class ProgressBarTrivia;
class ReplayAdsButtonBehaviour;

// A trivia bonus level: ten questions with a picture each and three answers, one right. Every answer adds one digit
// to the record's progress (2 right, 1 wrong). After a wrong answer the player may watch a video to take it back and
// answer again, or go on with it kept. A replay of a finished run keeps, per question, the better answer of the two
// runs, and credits at once the questions that the last run got right in a row from where play stands.
//
// The seven quizzes are this one class. Each member below changes only where its texts come from, which pictures it
// shows, whether its continue button shows a ticket, and the placement of its video.
class BonusLevel3014CellManager : public BaseBonusLevelCellManager {
 public:
  static void Describe(Type<BonusLevel3014CellManager>& type);

  BonusLevel3014CellManager() : BonusLevel3014CellManager(Member{"14", "BonusLevel14", true, true}) {}

  void HintButtonPressed() override {}
  void SetProgressLevel(bool isTriviaCorrect) override;
  int GetStepSizeFromUserProgress() override;
  void SetStar() override;

  // The three answer buttons, 0, 1 and 2. Taps that come before the next question shows are not answers.
  void AnswerButtonClick(int numb);
  void NextQuestion();
  // On after a wrong answer, which is kept.
  void AnswerOpen();
  // The same question again, after the video: the wrong answer is taken back.
  void ReplayLevel();
  void AdsOpen();
  void CorrectAnswer();
  void WrongAnswer();
  void SetProgressText();
  void TicketControl(const std::string& itemid, int quantity);
  // The end of a won run, from the final transition.
  void LevelFinish(int index);
  void SendBonusLevelEvents(const std::string& eventname);

  // Whether taps on the answers count now.
  bool TakesAnswers() const { return !waitingForQuestion; }
  double OldProgress() const { return oldProgress; }
  double AllCorrectProgress() const { return allCorrectProgress; }

  std::vector<Handle<Button>> answerButtons;
  std::vector<Handle<Text>> answerTexts;
  Handle<Text> levelQuestion;
  Handle<Image> questionBackground;
  std::vector<int> answerTrueNumb;
  std::vector<Handle<SceneObject>> questionObject;
  Handle<SceneObject> parentOfParts;
  Handle<SceneObject> answersObject;
  Handle<ReplayAdsButtonBehaviour> replayAdsButton;
  bool isStart = false;
  int keyValue = 0;
  Handle<Text> keyText;
  Handle<SceneObject> transition, failTransition, successTransition, finalTransition;
  std::vector<Handle<SceneObject>> correctSFX;
  Handle<SceneObject> wrongSFX;
  Handle<Image> playIcon;
  PictureRef ticketSprite;

 protected:
  // What sets a member of the family apart from the others.
  struct Member {
    std::string_view number;     // In its text keys: "S14Q1".
    std::string_view placement;  // Of its video.
    bool questionBackground;     // Whether it shows the image behind the question.
    bool ticketIcon;             // Whether its continue button shows a ticket while one is owned.
  };

  explicit BonusLevel3014CellManager(Member member) : member(member) {}

  void OnStart() override;
  void OnDestroy() override;

  // The question and the answer on button k (1 to 3), in the player's language.
  virtual std::string QuestionText();
  virtual std::string AnswerText(int k);
  // Shows the picture of the current question.
  virtual void ShowQuestionPicture();
  virtual bool FindsBackground() const { return true; }

  static std::string Translated(const std::string& key, std::string_view fallback);

  const Member member;

 private:
  BonusLevel& Progress() { return Record(); }
  ProgressBarTrivia* TriviaBar() const;
  void Play(const Handle<SceneObject>& transitions) const;
  void ShowQuestionParts();
  void SetAnswerColors(Color color);
  void SendPartEvent(std::string_view event) const;
  void ShowTicketIcon();

  double oldProgress = 0;
  double allCorrectProgress = 0;
  // Between an answer and the question that follows it.
  bool waitingForQuestion = false;
  PictureRef playSprite;
  bool listensToTickets = false;
};

class BonusLevel16CellManager : public BonusLevel3014CellManager {
 public:
  static void Describe(Type<BonusLevel16CellManager>& type) { type.Base<BonusLevel3014CellManager>(); }
  BonusLevel16CellManager() : BonusLevel3014CellManager(Member{"16", "BonusLevel16", true, true}) {}
};

class BonusLevel17CellManager : public BonusLevel3014CellManager {
 public:
  static void Describe(Type<BonusLevel17CellManager>& type) { type.Base<BonusLevel3014CellManager>(); }
  BonusLevel17CellManager() : BonusLevel3014CellManager(Member{"17", "BonusLevel17", true, true}) {}
};

class BonusLevel3015CellManager : public BonusLevel3014CellManager {
 public:
  static void Describe(Type<BonusLevel3015CellManager>& type) { type.Base<BonusLevel3014CellManager>(); }
  BonusLevel3015CellManager() : BonusLevel3014CellManager(Member{"15", "BonusLevel15", false, false}) {}
};

class BonusLevel3018CellManager : public BonusLevel3014CellManager {
 public:
  static void Describe(Type<BonusLevel3018CellManager>& type) { type.Base<BonusLevel3014CellManager>(); }
  BonusLevel3018CellManager() : BonusLevel3014CellManager(Member{"18", "BonusLevel18", false, false}) {}
};

// Its keys carry the level number of its scene data, and its texts fall back to those written there.
class BonusLevel3026CellManager : public BonusLevel3014CellManager {
 public:
  static void Describe(Type<BonusLevel3026CellManager>& type);
  BonusLevel3026CellManager() : BonusLevel3014CellManager(Member{"26", "BonusLevel26", false, false}) {}

  std::string levelNo;
  std::string questionText;
  std::vector<std::string> answers;  // Three a question.

 protected:
  std::string QuestionText() override;
  std::string AnswerText(int k) override;
};

// A question of its own for each step, counted from 0 in its keys (S1Q0 first), and a picture for each shown in the
// image behind the question.
class BonusLevel3002CellManager : public BonusLevel3014CellManager {
 public:
  static void Describe(Type<BonusLevel3002CellManager>& type);
  BonusLevel3002CellManager() : BonusLevel3014CellManager(Member{"1", "BonusLevel02", true, true}) {}

  std::vector<std::string> questionText;
  std::vector<std::string> button1Text, button2Text, button3Text;
  std::vector<PictureRef> questionSprite;

 protected:
  std::string QuestionText() override;
  std::string AnswerText(int k) override;
  void ShowQuestionPicture() override;
  bool FindsBackground() const override { return false; }
};

}  // namespace quorbit
