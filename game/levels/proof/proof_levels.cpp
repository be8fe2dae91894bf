/*
 * Runs levels in which an answer counts only after enough proof. Events from the scene raise a
 * step counter or set flags, and the answer handler then compares them with what the level needs
 * and reports a win, reports a failure or plays the request for proof. Marks that flip once, kept
 * on staffs, pillows, cups or screens, stop one object from being counted twice. Several levels
 * have no logic of their own here and only bind the shared Choose and IncreaseSteps to the names
 * their assets call.
 */
#include "game/levels/proof/proof_levels.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/input/draggable.h"
#include "game/startup/app_constants.h"

namespace quorbit {

namespace {

constexpr std::size_t kPair = 2;

// The size is tested first, so the two elements are read only when they exist. After a true result
// a caller may dereference both.
bool IsPair(const std::vector<Handle<SceneObject>>& objects) {
  return objects.size() == kPair && objects[0] && objects[1];
}

bool IsTarget(const Collider& other) { return other.Owner().tag == AppConstants::TagTarget; }

}  // namespace

// ---- The proof body, by name

void SettlingProofCellManager::Describe(Type<SettlingProofCellManager>& type) {
  // StepCounter is only a name for the inherited IncreaseSteps. Levels that derive from this class
  // get the binding through Base and add just the name of their answer handler.
  type.Base<ProofCellManager>().Handler("StepCounter", &ProofCellManager::IncreaseSteps);
}

void Level3017CellManager::Describe(Type<Level3017CellManager>& type) {
  // The handler name is the level's own, but the judging is done by the shared Choose. The string
  // has to match what the asset calls, so it cannot be renamed here alone.
  type.Base<ProofCellManager>().Handler("FoundMurderer", &ProofCellManager::Choose);
}

void Level3021CellManager::Describe(Type<Level3021CellManager>& type) {
  type.Base<SettlingProofCellManager>().Handler("FoundMother", &ProofCellManager::Choose);
}

void Level3025CellManager::Describe(Type<Level3025CellManager>& type) {
  type.Base<SettlingProofCellManager>().Handler("FoundRichest", &ProofCellManager::Choose);
}

void Level3026CellManager::Describe(Type<Level3026CellManager>& type) {
  type.Base<SettlingProofCellManager>().Handler("FoundCarOwner", &ProofCellManager::Choose);
}

void Level3027CellManager::Describe(Type<Level3027CellManager>& type) {
  type.Base<SettlingProofCellManager>().Handler("FoundListener", &ProofCellManager::Choose);
}

void Level3032CellManager::Describe(Type<Level3032CellManager>& type) {
  type.Base<SettlingProofCellManager>().Handler("FoundWhaleLover", &ProofCellManager::Choose);
}

void FindAnswerCellManager::Describe(Type<FindAnswerCellManager>& type) {
  type.Base<ProofCellManager>().Handler("FindAnswer", &ProofCellManager::Choose);
}

void Level3198CellManager::Describe(Type<Level3198CellManager>& type) {
  type.Base<FindAnswerCellManager>().Handler("GameWin", &Level3198CellManager::GameWin);
}

void Level3163CellManager::Describe(Type<Level3163CellManager>& type) {
  // Counting is bound to IncreaseStep here, not to the StepCounter name that
  // SettlingProofCellManager would bring.
  type.Base<ProofCellManager>()
      .Handler("IncreaseStep", &ProofCellManager::IncreaseSteps)
      .Handler("FindRealOwl", &ProofCellManager::Choose);
}

void Level3165CellManager::Describe(Type<Level3165CellManager>& type) {
  type.Base<ProofCellManager>()
      .Handler("IncreaseStep", &ProofCellManager::IncreaseSteps)
      .Handler("FindRealVampire", &ProofCellManager::Choose);
}

// ---- Staffs

void Level3153Staff::Describe(Type<Level3153Staff>& type) {
  type.Field("manager", &Level3153Staff::manager).Field("outBool", &Level3153Staff::outBool);
}

void Level3153Staff::OnTriggerExit(Collider& other) {
  // The tag is tested first, so another collider leaving does not use up the staff's single count.
  // Since outBool is also a described field, an asset can start a staff as already counted.
  if (!IsTarget(other) || std::exchange(outBool, true)) return;
  if (manager) manager->IncreaseSteps();
}

void Level3171CellManager::Describe(Type<Level3171CellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("finalTransition", &Level3171CellManager::finalTransition)
      .Handler("IncreaseSteps", &Level3171CellManager::IncreaseSteps)
      .Handler("FinalTransition", &Level3171CellManager::FinalTransition)
      .Handler("GAmeSuccess", &Level3171CellManager::GAmeSuccess);
}

void Level3171CellManager::IncreaseSteps() {
  // Equality makes only the step that reaches the number start the ending: with questionStepSize
  // 3, steps 1 and 2 just count, the third plays it and a fourth does nothing more.
  if (++stepCounter == questionStepSize) FinalTransition();
}

void Level3171CellManager::FinalTransition() {
  // Assets can also call this handler directly, so the flag keeps that route and the step count
  // from playing the ending twice.
  if (std::exchange(finalPlayed, true)) return;
  PlaySetOfFirstTransition(finalTransition);
}

void Level3171Staff::Describe(Type<Level3171Staff>& type) {
  type.Field("manager", &Level3171Staff::manager).Field("outBool", &Level3171Staff::outBool);
}

void Level3171Staff::OnTriggerExit(Collider& other) {
  if (!IsTarget(other) || std::exchange(outBool, true)) return;
  // Unlike Level3153Staff, this reports to Level3171CellManager, where the last staff starts the
  // ending without any answer being chosen.
  if (manager) manager->IncreaseSteps();
}

// ---- Lenses

void MagnifierProofCellManager::Describe(Type<MagnifierProofCellManager>& type) {
  type.Base<ProofCellManager>()
      .Field("maxCollideNumber", &MagnifierProofCellManager::maxCollideNumber)
      .Handler("FindCup", &ProofCellManager::Choose);
}

void MagnifierProofCellManager::NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) {
  // The base gets a copy of the list, so the objects are still here for the checks below.
  ProofCellManager::NextStepWithInteraction(objects);
  if (!IsPair(objects)) return;
  ++targetCounter;
  // The counter covers all pairs together and is not reset: with maxCollideNumber 3, the first two
  // pairs only count, while the third and every later one go on. The cast is there because the
  // limit is a float, so 2.5 would also need three pairs.
  if (static_cast<float>(targetCounter) < maxCollideNumber) return;
  SceneObject& counted = Counted(*objects[0], *objects[1]);
  // Plays on every pair past the limit, even for an object already marked. Only the step below is
  // held to once per object.
  if (counted.ChildCount() > 0) PlaySetOf(TransitionOf(counted.Child(0)));
  if (MarkOnce(counted)) IncreaseSteps();
}

void Level3143CellManager::Describe(Type<Level3143CellManager>& type) { type.Base<MagnifierProofCellManager>(); }

void Level3145CellManager::Describe(Type<Level3145CellManager>& type) {
  type.Base<MagnifierProofCellManager>().Handler("FindRichest", &ProofCellManager::Choose);
}

// The mark lives on the pillow and not on the level, which is how a const method can set it. True
// comes back only the first time, and an object without a Level3145Pillow never adds a step.
bool Level3145CellManager::MarkOnce(SceneObject& counted) const {
  Level3145Pillow* pillow = counted.Find<Level3145Pillow>();
  return pillow && !std::exchange(pillow->stateChanged, true);
}

void Level3150CellManager::Describe(Type<Level3150CellManager>& type) { type.Base<MagnifierProofCellManager>(); }

void Level3150CellManager::NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) {
  for (const Handle<SceneObject>& object : objects) {
    if (object) LogInfo("obj name : " + object->name);
  }
  // The list is moved only after the loop has read it, since a moved-from vector can no longer be
  // relied on for its contents.
  MagnifierProofCellManager::NextStepWithInteraction(std::move(objects));
}

bool Level3150CellManager::MarkOnce(SceneObject& counted) const {
  // An object without a Level3150ManId yields false and so adds no step, however often it is met.
  Level3150ManId* id = counted.Find<Level3150ManId>();
  return id && !std::exchange(id->setBool, true);
}

void Level3156CellManager::Describe(Type<Level3156CellManager>& type) { type.Base<Level3150CellManager>(); }

// Replaces only the marker type. The logging and the pair counting still come from
// Level3150CellManager and its base.
bool Level3156CellManager::MarkOnce(SceneObject& counted) const {
  Level3156CupId* id = counted.Find<Level3156CupId>();
  return id && !std::exchange(id->setBool, true);
}

void Level3143Magnify::Describe(Type<Level3143Magnify>& type) {
  type.Field("otherMagnifyImage", &Level3143Magnify::otherMagnifyImage);
}

void Level3143Magnify::OnTriggerEnter(Collider& other) {
  if (!IsTarget(other)) return;
  // Switches off the lens's own dragging, not that of the object it met, so the lens cannot be
  // dragged on once it touches a target.
  if (Draggable* drag = Owner().Find<Draggable>()) drag->SetEnabled(false);
}

// The other image goes when the target leaves the lens, not when it enters, so both can be seen
// while they overlap.
void Level3143Magnify::OnTriggerExit(Collider& other) {
  if (IsTarget(other) && otherMagnifyImage) otherMagnifyImage->SetActive(false);
}

void Level3150Magnify::Describe(Type<Level3150Magnify>& type) {
  type.Field("otherMagnifyImages", &Level3150Magnify::otherMagnifyImages);
}

void Level3150Magnify::OnTriggerExit(Collider& other) {
  if (!IsTarget(other)) return;
  // Entries left empty in the asset are skipped, so one gap does not stop the remaining images
  // from being hidden.
  for (const Handle<SceneObject>& image : otherMagnifyImages) {
    if (image) image->SetActive(false);
  }
}

void Level3145Pillow::Describe(Type<Level3145Pillow>& type) {
  // Described as a field, so an asset may start a pillow as already marked, and it then never adds
  // a step.
  type.Field("stateChanged", &Level3145Pillow::stateChanged);
}

void Level3150ManId::Describe(Type<Level3150ManId>& type) { type.Field("setBool", &Level3150ManId::setBool); }

void Level3156CupId::Describe(Type<Level3156CupId>& type) { type.Field("setBool", &Level3156CupId::setBool); }

// ---- Counted proofs and their number

void Level3184CellManager::Describe(Type<Level3184CellManager>& type) {
  type.Base<DragToTargetCellManager>()
      .Field("showProofTransition", &Level3184CellManager::showProofTransition)
      .Handler("GameNextStep", &Level3184CellManager::GameNextStep)
      .Handler("GameSuccess", &Level3184CellManager::GameSuccess);
}

void Level3184CellManager::OnDrop(SceneObject& player, SceneObject&) {
  constexpr int kShownChild = 1;
  // Children are numbered from 0, so this is the second one, and a player object with a single
  // child plays nothing.
  if (player.ChildCount() > kShownChild) PlaySetOf(TransitionOf(player.Child(kShownChild)));
}

void Level3184CellManager::GameNextStep() {
  // Counting past the number would leave the level asking for proof for ever.
  if (stepCounter < questionStepSize) ++stepCounter;
}

// The number of proofs is also the right answer. With questionStepSize 4, choosing 4 after three
// proofs only asks for proof. After the fourth, 4 wins and 3 fails.
void Level3184CellManager::GameSuccess(int index) {
  if (HasReportedSuccess()) return;
  if (stepCounter != questionStepSize) {
    PlaySetOfFirstTransition(showProofTransition);
  } else if (index == stepCounter) {
    ReportSuccessOnce();
  } else {
    ReportFailure();
  }
}

// ---- Screens

void Level3185CellManager::Describe(Type<Level3185CellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("panel1", &Level3185CellManager::panel1)
      .Field("panel2", &Level3185CellManager::panel2)
      .Field("showProofTransition", &Level3185CellManager::showProofTransition)
      .Handler("IncreaseSteps", &Level3185CellManager::IncreaseSteps);
}

// Takes the flag by reference so that one body serves both screens. It counts without looking at
// the flag, so the caller must make sure the screen is still unopened.
void Level3185CellManager::OpenScreen(bool& clicked, const Handle<SceneObject>& panel) {
  clicked = true;
  ++stepCounter;
  if (panel) panel->SetActive(true);
}

void Level3185CellManager::IncreaseSteps(int index) {
  if (HasReportedSuccess()) return;
  // The first click on 0 or 1 opens its screen and is not judged as an answer. Only a later click
  // with the same index goes on to the checks below.
  if (index == 0 && !screen1Clicked) return OpenScreen(screen1Clicked, panel1);
  if (index == 1 && !screen2Clicked) return OpenScreen(screen2Clicked, panel2);
  const bool bothSeen = screen1Clicked && screen2Clicked;
  // Any other index is ignored until both screens have been opened, because it has no screen of
  // its own to open.
  if (index != 0 && index != 1 && !bothSeen) return;
  // More screens than the count need, in a level that asks for fewer, still leave it winnable.
  if (!IsProofComplete()) return ShowProof();
  // Only index 0 is wrong here. After clicks on 0 and 1 have opened both screens and the proof is
  // complete, another 0 fails, while 1 or any higher index wins.
  if (index == 0) {
    ReportFailure();
  } else {
    ReportSuccessOnce();
  }
}

void Level3186CellManager::Describe(Type<Level3186CellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("panel1", &Level3186CellManager::panel1)
      .Field("panel2", &Level3186CellManager::panel2)
      .Field("panel3", &Level3186CellManager::panel3)
      .Field("panel4", &Level3186CellManager::panel4)
      .Field("showProofTransition", &Level3186CellManager::showProofTransition)
      .Handler("IncreaseSteps", &Level3186CellManager::IncreaseSteps)
      .Handler("CheckAnswer", &Level3186CellManager::CheckAnswer);
}

// Every index other than 1, 2 and 3 gives the fourth panel, so the range has to be checked before
// the call.
Handle<SceneObject>& Level3186CellManager::Panel(int index) {
  switch (index) {
    case 1: return panel1;
    case 2: return panel2;
    case 3: return panel3;
    default: return panel4;
  }
}

// Returns a reference so that IncreaseSteps can read and set the flag in one exchange. The same
// range rule holds as for Panel.
bool& Level3186CellManager::ScreenClicked(int index) {
  switch (index) {
    case 1: return screen1Clicked;
    case 2: return screen2Clicked;
    case 3: return screen3Clicked;
    default: return screen4Clicked;
  }
}

void Level3186CellManager::IncreaseSteps(int index) {
  // Without this check an index of 0 would open and count the fourth screen through the default
  // cases.
  if (index < 1 || index > kScreens) return;
  if (const Handle<SceneObject>& panel = Panel(index)) panel->SetActive(true);
  // A repeated click shows the panel again but adds no step: opening screen 2 three times counts
  // as one.
  if (!std::exchange(ScreenClicked(index), true)) ++stepCounter;
}

void Level3186CellManager::CheckAnswer(int index) {
  if (HasReportedSuccess()) return;
  // Screens opened beyond the number needed do no harm, since only a count below questionStepSize
  // asks for proof.
  if (stepCounter < questionStepSize) {
    PlaySetOfFirstTransition(showProofTransition);
  } else if (index == ProofCellManager::kRightChoice) {
    ReportSuccessOnce();
  } else {
    ReportFailure();
  }
}

// ---- Proof moves

void Level3192CellManager::Describe(Type<Level3192CellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("showYourProof", &Level3192CellManager::showYourProof)
      .Handler("FindAnswer", &Level3192CellManager::FindAnswer)
      .Handler("GameWin", &Level3192CellManager::GameWin);
}

void Level3192CellManager::NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) {
  BaseCellManager::NextStepWithInteraction(objects);
  // Once enough moves are counted, later ones reach only the base, so their objects keep their
  // Draggable and collider.
  if (stepSize >= questionStepSize) return;
  ++stepSize;
  if (!IsPair(objects) || objects[1]->tag != AppConstants::TagTarget) return;
  SceneObject& player = *objects[0];
  // The moved object loses its Draggable and the target its BoxCollider, so neither can make the
  // same move again.
  if (Draggable* drag = player.Find<Draggable>()) drag->Destroy();
  if (BoxCollider* collider = objects[1]->Find<BoxCollider>()) collider->Destroy();
  PlaySetOf(FirstTransitionAtOrBelow(player));
}

void Level3192CellManager::FindAnswer(int index) {
  if (HasReportedSuccess()) return;
  // An answer given too early is not judged at all: even a wrong one brings the request for proof
  // and not a failure.
  if (stepSize < questionStepSize) {
    if (showYourProof) PlaySetOf(FirstTransitionAtOrBelow(*showYourProof));
  } else if (index == ProofCellManager::kRightChoice) {
    ReportSuccessOnce();
  } else {
    ReportFailure();
  }
}

// ---- The boy behind the boy

void Level3013CellManager::Describe(Type<Level3013CellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("showYourProofText", &Level3013CellManager::showYourProofText)
      .Field("boyFadeOut", &Level3013CellManager::boyFadeOut)
      .Field("hiddenBoyFadeIn", &Level3013CellManager::hiddenBoyFadeIn)
      .Field("hiddenTargetCircle", &Level3013CellManager::hiddenTargetCircle)
      .Field("correctOptionIndex", &Level3013CellManager::correctOptionIndex)
      .Handler("OnProofClick", &Level3013CellManager::OnProofClick)
      .Handler("OnOptionClick", &Level3013CellManager::OnOptionClick);
}

void Level3013CellManager::OnProofClick() {
  if (boyFadeOut) boyFadeOut->Play();
  if (hiddenBoyFadeIn) hiddenBoyFadeIn->Play();
  if (hiddenTargetCircle) hiddenTargetCircle->Play();
  // Set whether or not the three transitions are present, so a missing one cannot block the level.
  isProofRevealed = true;
}

void Level3013CellManager::OnOptionClick(float optionIndex) {
  if (isFinalized) return;
  if (!isProofRevealed) {
    PlaySetOfFirstTransition(showYourProofText);
  } else if (optionIndex == correctOptionIndex) {
    isFinalized = true;
    ReportSuccessOnce();
  } else {
    ReportFailure();
  }
}

// ---- A typed answer with proofs

void ProofPasswordCellManager::Describe(Type<ProofPasswordCellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("answer", &ProofPasswordCellManager::answer)
      .Field("proofCount", &ProofPasswordCellManager::proofCount)
      .Field("showYourProofTransitions", &ProofPasswordCellManager::showYourProofTransitions);
}

void ProofPasswordCellManager::OnStart() {
  BaseCellManager::OnStart();
  // A negative proofCount is raised to 0 before the cast, because -1 as a size_t would ask for an
  // enormous list.
  proofs.assign(static_cast<std::size_t>(std::max(proofCount, 0)), false);
}

void ProofPasswordCellManager::CompleteProof(int index) {
  // Keeps one flag per proof instead of a count, so finding the same proof twice does not stand in
  // for another. An index outside the list is ignored.
  if (Addresses(proofs, index)) proofs[index] = true;
}

bool ProofPasswordCellManager::AreProofsFound() const {
  // An empty list passes, so a level with proofCount 0 needs nothing but the right answer.
  return std::ranges::all_of(proofs, [](bool found) { return found; });
}

void ProofPasswordCellManager::CheckAnswer(const std::string& typed) {
  // A wrong answer typed while the win plays out would show a failure over it.
  if (IsSolved()) return;
  // The text is judged before the proofs, so a wrong answer fails even when proofs are still
  // missing, and only the right one brings the request for them. The comparison is exact: for the
  // answer "cat", "Cat" fails.
  if (typed != answer) return Failure();
  if (AreProofsFound()) {
    NextStep();
  } else {
    PlaySetOf(showYourProofTransitions.Get());
  }
}

void Level106CellManager::Describe(Type<Level106CellManager>& type) {
  // The name is spelled differently from the CompleteProof of Level98CellManager, though both lead
  // to the same method. It must stay as the assets call it.
  type.Base<ProofPasswordCellManager>().Handler("CompleteProf", &ProofPasswordCellManager::CompleteProof);
}

void Level106CellManager::NextStepWithValues(std::vector<std::string> values) {
  BaseCellManager::NextStepWithValues(values);
  // A call without a value, or with several, says nothing to compare.
  if (values.size() == 1) CheckAnswer(values.front());
}

void Level98CellManager::Describe(Type<Level98CellManager>& type) {
  type.Base<ProofPasswordCellManager>()
      .Field("inputField", &Level98CellManager::inputField)
      .Handler("CompleteProof", &ProofPasswordCellManager::CompleteProof)
      .Handler("CheckPassword", &Level98CellManager::CheckPassword);
}

void Level98CellManager::CheckPassword() {
  // The text is read at the moment of the check, so edits made before it count. Without an input
  // field the handler does nothing.
  if (inputField) CheckAnswer(inputField->GetText());
}

// ---- The proof body of the fourth series

void Level3033CellManager::Describe(Type<Level3033CellManager>& type) {
  type.Base<SettlingProofCellManager>().Handler("FoundJuicyHamberger", &ProofCellManager::Choose);
}

void Level3036CellManager::Describe(Type<Level3036CellManager>& type) {
  type.Base<SettlingProofCellManager>()
      .Handler("FindEater", &ProofCellManager::Choose)
      .Handler("GameSuccess", &Level3036CellManager::GameSuccess);
}

void Level3056CellManager::Describe(Type<Level3056CellManager>& type) {
  type.Base<SettlingProofCellManager>()
      .Handler("FoundRichest", &ProofCellManager::Choose)
      .Handler("GameSuccess", &Level3056CellManager::GameSuccess);
}

void Level3061CellManager::Describe(Type<Level3061CellManager>& type) {
  type.Base<SettlingProofCellManager>().Handler("FoundCheater", &ProofCellManager::Choose);
}

void Level3037CellManager::Describe(Type<Level3037CellManager>& type) {
  type.Base<ProofCellManager>()
      .Field("finalTransitions", &Level3037CellManager::finalTransitions)
      .Field("maxCollideNumber", &Level3037CellManager::maxCollideNumber)
      .Handler("FindEater", &ProofCellManager::Choose);
}

void Level3037CellManager::NextStepWithInteraction(std::vector<Handle<SceneObject>> objects) {
  ProofCellManager::NextStepWithInteraction(objects);
  // Tested before the counter is raised, so pairs after the ending are neither counted nor able to
  // replay it.
  if (isFinished || !IsPair(objects)) return;
  if (static_cast<float>(++targetCounter) < maxCollideNumber) return;
  isFinished = true;
  PlaySetOf(finalTransitions);
  // Sets the base's flag directly, without IncreaseSteps: with maxCollideNumber 2, the second pair
  // alone completes the steps.
  stepsDone = true;
}

void Level3092CellManager::Describe(Type<Level3092CellManager>& type) { type.Base<MagnifierProofCellManager>(); }

// The mark is kept on each cup, so several cups can add a step each, but none of them twice. An
// object without a Level3092CupId adds none.
bool Level3092CellManager::MarkOnce(SceneObject& counted) const {
  Level3092CupId* id = counted.Find<Level3092CupId>();
  return id && !std::exchange(id->setBool, true);
}

void Level3092CupId::Describe(Type<Level3092CupId>& type) { type.Field("setBool", &Level3092CupId::setBool); }

}  // namespace quorbit
