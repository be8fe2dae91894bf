#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/motion/transition.h"
#include "engine/physics/colliders.h"
#include "engine/ui/text_field.h"
#include "game/levels/level_script.h"

// The riddles of finding the proof before choosing: whose kite, which twin, who ate the pie. The proof is something
// under, behind or inside a thing, seen through a lens or on a second screen, counted or typed. A choice made before
// the proof is complete only shows the level's "find the proof first"; after it the right choice wins and any other
// fails, without locking anything. Most follow the proof body (ProofCellManager); each names its own handlers.
namespace quorbit {

// The proof body with a step that settles: the step that completes the count makes the proof done half a second
// later, and a choice made before then still hears "find the proof first". Its step handler is StepCounter.
class SettlingProofCellManager : public ProofCellManager {
 public:
  static constexpr float kSettleTime = 0.5f;

  static void Describe(Type<SettlingProofCellManager>& type);

  SettlingProofCellManager() { proofSettleTime = kSettleTime; }
};

// A proof found all at once (StepsDone), and the culprit chosen with FoundMurderer.
class Level3017CellManager : public ProofCellManager {
 public:
  static void Describe(Type<Level3017CellManager>& type);
};

// The settling proof body, each with the choice its riddle asks for.
class Level3021CellManager : public SettlingProofCellManager {
 public:
  static void Describe(Type<Level3021CellManager>& type);
};
class Level3025CellManager : public SettlingProofCellManager {
 public:
  static void Describe(Type<Level3025CellManager>& type);
};
class Level3026CellManager : public SettlingProofCellManager {
 public:
  static void Describe(Type<Level3026CellManager>& type);
};
class Level3027CellManager : public SettlingProofCellManager {
 public:
  static void Describe(Type<Level3027CellManager>& type);
};
class Level3032CellManager : public SettlingProofCellManager {
 public:
  static void Describe(Type<Level3032CellManager>& type);
};

// The proof body counted at once by IncreaseSteps, and chosen with FindAnswer.
class FindAnswerCellManager : public ProofCellManager {
 public:
  static void Describe(Type<FindAnswerCellManager>& type);
};
class Level3153CellManager : public FindAnswerCellManager {
 public:
  static void Describe(Type<Level3153CellManager>& type) { type.Base<FindAnswerCellManager>(); }
};
class Level3161CellManager : public FindAnswerCellManager {
 public:
  static void Describe(Type<Level3161CellManager>& type) { type.Base<FindAnswerCellManager>(); }
};
class Level3167CellManager : public FindAnswerCellManager {
 public:
  static void Describe(Type<Level3167CellManager>& type) { type.Base<FindAnswerCellManager>(); }
};
class Level3169CellManager : public FindAnswerCellManager {
 public:
  static void Describe(Type<Level3169CellManager>& type) { type.Base<FindAnswerCellManager>(); }
};
class Level3173CellManager : public FindAnswerCellManager {
 public:
  static void Describe(Type<Level3173CellManager>& type) { type.Base<FindAnswerCellManager>(); }
};
class Level3174CellManager : public FindAnswerCellManager {
 public:
  static void Describe(Type<Level3174CellManager>& type) { type.Base<FindAnswerCellManager>(); }
};
// These three may also be won by a transition of their own that calls GameWin.
class Level3198CellManager : public FindAnswerCellManager {
 public:
  static void Describe(Type<Level3198CellManager>& type);

  void GameWin() { ReportSuccessOnce(); }
};
class Level3199CellManager : public Level3198CellManager {
 public:
  static void Describe(Type<Level3199CellManager>& type) { type.Base<Level3198CellManager>(); }
};
class Level3200CellManager : public Level3198CellManager {
 public:
  static void Describe(Type<Level3200CellManager>& type) { type.Base<Level3198CellManager>(); }
};

// The proof body counted at once by IncreaseStep.
class Level3163CellManager : public ProofCellManager {
 public:
  static void Describe(Type<Level3163CellManager>& type);
};
class Level3165CellManager : public ProofCellManager {
 public:
  static void Describe(Type<Level3165CellManager>& type);
};

// A staff that counts one proof step for its level the first time a "Target" leaves its trigger: something lifted
// off it, pulled out of it.
class Level3153Staff : public Component, public ITriggerHandler {
 public:
  static void Describe(Type<Level3153Staff>& type);

  bool IsOut() const { return outBool; }

 protected:
  void OnTriggerExit(Collider& other) override;

 private:
  Handle<Level3153CellManager> manager;
  bool outBool = false;
};

// A proof that ends the level by itself: its steps, counted by IncreaseSteps and by its staffs, play the set of
// `finalTransition` as they reach `questionStepSize`, once; a transition of that ending calls GAmeSuccess.
class Level3171CellManager : public BaseCellManager {
 public:
  static void Describe(Type<Level3171CellManager>& type);

  void IncreaseSteps();
  void FinalTransition();
  void GAmeSuccess() { ReportSuccessOnce(); }

  int StepCounter() const { return stepCounter; }

 private:
  Handle<SceneObject> finalTransition;
  int stepCounter = 0;
  bool finalPlayed = false;
};

class Level3171Staff : public Component, public ITriggerHandler {
 public:
  static void Describe(Type<Level3171Staff>& type);

 protected:
  void OnTriggerExit(Collider& other) override;

 private:
  Handle<Level3171CellManager> manager;
  bool outBool = false;
};

// Proofs found with a lens: every pair the lens's listener reports adds to one count for the level, and once it has
// reached `maxCollideNumber` each pair reveals its object (the first transition of that object's first child) and,
// unless its marker says it has counted already, counts a proof step. An object without the level's marker never
// counts; one without a first child, or whose first child has no transition, reveals nothing.
class MagnifierProofCellManager : public ProofCellManager {
 public:
  static void Describe(Type<MagnifierProofCellManager>& type);

  void NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) override;

  int TargetCounter() const { return targetCounter; }

 protected:
  // The object of the pair that is revealed and counted.
  virtual SceneObject& Counted(SceneObject& /*first*/, SceneObject& second) const { return second; }
  // Marks the object as counted, and answers whether it had not been before. The base has no marker.
  virtual bool MarkOnce(SceneObject& /*counted*/) const { return true; }

 private:
  float maxCollideNumber = 1;
  int targetCounter = 0;
};

// One lens over the cups: no marker, so each cup that can count must be able to do so once only.
class Level3143CellManager : public MagnifierProofCellManager {
 public:
  static void Describe(Type<Level3143CellManager>& type);
};

// The pillow dragged aside is what is revealed and counted, once, through its Level3145Pillow.
class Level3145CellManager : public MagnifierProofCellManager {
 public:
  static void Describe(Type<Level3145CellManager>& type);

 protected:
  SceneObject& Counted(SceneObject& first, SceneObject&) const override { return first; }
  bool MarkOnce(SceneObject& counted) const override;
};

// Each man magnified counts once, through his Level3150ManId; every pair is logged by name.
class Level3150CellManager : public MagnifierProofCellManager {
 public:
  static void Describe(Type<Level3150CellManager>& type);

  void NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) override;

 protected:
  bool MarkOnce(SceneObject& counted) const override;
};

// Each cup magnified counts once, through its Level3156CupId.
class Level3156CellManager : public Level3150CellManager {
 public:
  static void Describe(Type<Level3156CellManager>& type);

 protected:
  bool MarkOnce(SceneObject& counted) const override;
};

// The lens of the cups: it stops at the first "Target" it meets (its drag is switched off there), and a "Target"
// leaving it hides `otherMagnifyImage`.
class Level3143Magnify : public Component, public ITriggerHandler {
 public:
  static void Describe(Type<Level3143Magnify>& type);

 protected:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  Handle<SceneObject> otherMagnifyImage;
};

// A lens that hides `otherMagnifyImages` as a "Target" leaves it.
class Level3150Magnify : public Component, public ITriggerHandler {
 public:
  static void Describe(Type<Level3150Magnify>& type);

 protected:
  void OnTriggerExit(Collider& other) override;

 private:
  std::vector<Handle<SceneObject>> otherMagnifyImages;
};
class Level3156Magnify : public Level3150Magnify {
 public:
  static void Describe(Type<Level3156Magnify>& type) { type.Base<Level3150Magnify>(); }
};

// The markers: set once their object has counted.
class Level3145Pillow : public Component {
 public:
  static void Describe(Type<Level3145Pillow>& type);

  bool stateChanged = false;
};
class Level3150ManId : public Component {
 public:
  static void Describe(Type<Level3150ManId>& type);

  bool setBool = false;
};
class Level3156CupId : public Component {
 public:
  static void Describe(Type<Level3156CupId>& type);

  bool setBool = false;
};

// Things put in place show what they hide (the first transition of their second child); each proof found is a
// GameNextStep, counted up to `questionStepSize`. The right answer is the number of proofs: GameSuccess(n) with n
// equal to the count wins once all are found; another number then fails, and before that shows the proof prompt.
class Level3184CellManager : public DragToTargetCellManager {
 public:
  static void Describe(Type<Level3184CellManager>& type);

  Level3184CellManager() { tagTest = true; }

  void GameNextStep();
  void GameSuccess(int index);

  int StepCounter() const { return stepCounter; }

 protected:
  void OnDrop(SceneObject& player, SceneObject& other) override;

 private:
  Handle<SceneObject> showProofTransition;
  int stepCounter = 0;
};

// Two screens to open: each opens once (IncreaseSteps(0) and (1)) and counts a step. Once both are seen, the first
// screen tapped again is the wrong answer and the second the right one; any other index is right too. Before that a
// screen seen already, or another index, shows the proof prompt.
class Level3185CellManager : public BaseCellManager {
 public:
  static void Describe(Type<Level3185CellManager>& type);

  void IncreaseSteps(int index);

  int StepCounter() const { return stepCounter; }

 private:
  bool IsProofComplete() const { return stepCounter >= questionStepSize; }
  void OpenScreen(bool& clicked, const Handle<SceneObject>& panel);
  void ShowProof() const { PlaySetOfFirstTransition(showProofTransition); }

  Handle<SceneObject> panel1, panel2;
  Handle<SceneObject> showProofTransition;
  int stepCounter = 0;
  bool screen1Clicked = false;
  bool screen2Clicked = false;
};

// Four screens (IncreaseSteps(1) … (4)), each counted the first time it opens; once `questionStepSize` have been
// opened, CheckAnswer(1) wins and another answer fails.
class Level3186CellManager : public BaseCellManager {
 public:
  static constexpr int kScreens = 4;

  static void Describe(Type<Level3186CellManager>& type);

  void IncreaseSteps(int index);
  void CheckAnswer(int index);

  int StepCounter() const { return stepCounter; }

 private:
  Handle<SceneObject>& Panel(int index);
  bool& ScreenClicked(int index);

  Handle<SceneObject> panel1, panel2, panel3, panel4;
  Handle<SceneObject> showProofTransition;
  int stepCounter = 0;
  bool screen1Clicked = false;
  bool screen2Clicked = false;
  bool screen3Clicked = false;
  bool screen4Clicked = false;
};

// Proof moves counted as the fixed-moves level counts them, every reported pair a step; once they are all made,
// FindAnswer(1) wins and another answer fails; before that a choice shows `showYourProof`. GameWin wins too.
class Level3192CellManager : public BaseCellManager {
 public:
  static void Describe(Type<Level3192CellManager>& type);

  void NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) override;
  void FindAnswer(int index);
  void GameWin() { ReportSuccessOnce(); }

 private:
  Handle<SceneObject> showYourProof;
};

// One proof, a tap that fades the boy in front away and shows the one hidden behind; then OnOptionClick with
// `correctOptionIndex` wins, once, and another option fails.
class Level3013CellManager : public BaseCellManager {
 public:
  static void Describe(Type<Level3013CellManager>& type);

  void OnProofClick();
  void OnOptionClick(float optionIndex);

  bool IsProofRevealed() const { return isProofRevealed; }

 private:
  Handle<SceneObject> showYourProofText;
  Handle<Transition> boyFadeOut;
  Handle<Transition> hiddenBoyFadeIn;
  Handle<Transition> hiddenTargetCircle;
  float correctOptionIndex = 1;
  bool isProofRevealed = false;
  bool isFinalized = false;
};

// A typed answer that counts only with its proofs: CompleteProof(i) finds proof i of `proofCount`; the `answer`,
// matched exactly, typed with every proof found takes the step, typed before plays `showYourProofTransitions`, and
// anything else is a failure that starts the count again. Once the level is won, answers do nothing.
class ProofPasswordCellManager : public BaseCellManager {
 public:
  static void Describe(Type<ProofPasswordCellManager>& type);

  // Another index changes nothing.
  void CompleteProof(int index);
  void CheckAnswer(const std::string& typed);

 protected:
  void OnStart() override;

 private:
  bool AreProofsFound() const;

  std::string answer;
  int proofCount = 0;
  Handle<Transition> showYourProofTransitions;
  std::vector<bool> proofs;
};

// The answer arrives from the level's text input; proofs are found with CompleteProf.
class Level106CellManager : public ProofPasswordCellManager {
 public:
  static void Describe(Type<Level106CellManager>& type);

  void NextStepWithValues(std::vector<std::string> values) override;
};

// The password is read from `inputField` when its button calls CheckPassword.
class Level98CellManager : public ProofPasswordCellManager {
 public:
  static void Describe(Type<Level98CellManager>& type);

  void CheckPassword();

 private:
  Handle<TextField> inputField;
};

// The settling proof body, each with the choice its riddle asks for; two may also be won by a transition of their own
// that calls GameSuccess.
class Level3033CellManager : public SettlingProofCellManager {
 public:
  static void Describe(Type<Level3033CellManager>& type);
};
class Level3036CellManager : public SettlingProofCellManager {
 public:
  static void Describe(Type<Level3036CellManager>& type);

  void GameSuccess() { ReportSuccessOnce(); }
};
class Level3056CellManager : public SettlingProofCellManager {
 public:
  static void Describe(Type<Level3056CellManager>& type);

  void GameSuccess() { ReportSuccessOnce(); }
};
class Level3061CellManager : public SettlingProofCellManager {
 public:
  static void Describe(Type<Level3061CellManager>& type);
};

// A proof made of contacts: every pair reported counts, and the pair that reaches `maxCollideNumber` plays the set of
// `finalTransitions` and completes the proof, once; FindEater chooses.
class Level3037CellManager : public ProofCellManager {
 public:
  static void Describe(Type<Level3037CellManager>& type);

  void NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) override;

  int TargetCounter() const { return targetCounter; }

 private:
  Handle<Transition> finalTransitions;
  float maxCollideNumber = 1;
  int targetCounter = 0;
  bool isFinished = false;
};

// Cups under a lens, as the other cups level: each counts once, through its Level3092CupId.
class Level3092CellManager : public MagnifierProofCellManager {
 public:
  static void Describe(Type<Level3092CellManager>& type);

 protected:
  bool MarkOnce(SceneObject& counted) const override;
};
class Level3092Magnify : public Level3150Magnify {
 public:
  static void Describe(Type<Level3092Magnify>& type) { type.Base<Level3150Magnify>(); }
};
class Level3092CupId : public Component {
 public:
  static void Describe(Type<Level3092CupId>& type);

  bool setBool = false;
};

}  // namespace quorbit
