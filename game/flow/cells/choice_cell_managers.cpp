/*
 * Judges answers given by typing, shaking, tapping or picking, with one script for each kind of
 * riddle. Handlers record the player's choice, then a judging step either advances the inherited
 * count or reports a failure and puts the scene back. Delayed tasks run the endings and the
 * returns, so several scripts keep a flag or a pick counter that refuses input until the task is
 * done. The recorded picks and the count have to be cleared together, since the count often serves
 * as the index into the picks.
 */
#include "game/flow/cells/choice_cell_managers.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/text_utilities.h"
#include "engine/motion/tweens.h"
#include "engine/scene/world.h"
#include "game/levels/level_script.h"

namespace quorbit {

void NumberInputCellManager::Describe(Type<NumberInputCellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("answer", &NumberInputCellManager::answer)
      .Field("effectedObject", &NumberInputCellManager::effectedObject)
      .Field("wrongAnswer", &NumberInputCellManager::wrongAnswer)
      .Field("finalTranstionStartTime", &NumberInputCellManager::finalTranstionStartTime)
      .Field("finalTranstionEndTime", &NumberInputCellManager::finalTranstionEndTime);
}

// With `questionStepSize` 3, submissions one and two are only counted, and the third and every
// later one are judged. A call that does not carry exactly one string still counts as a step but
// is never judged.
void NumberInputCellManager::NextStepWithValues(std::vector<std::string> values) {
  if (answered) return;
  if (stepSize < questionStepSize) ++stepSize;
  if (stepSize != questionStepSize || values.size() != 1) return;
  // Anything that is not a whole number is simply a wrong answer.
  const std::optional<int> number = Parse<int>(AsciiDigits(values.front()));
  if (!number || *number != answer) {
    AnswerWrong(number);
    // ReportFailure leaves `stepSize` complete, so the next submission is judged at once; Failure
    // would set it to 0 and make the player fill the count again.
    return ReportFailure();
  }
  if (!effectedObject) return ReportSuccess();
  // Set before the ending starts, so a submission during its waits can neither start a second
  // ending nor report a failure.
  answered = true;
  StartFinalSequence(effectedObject, finalTranstionStartTime, finalTranstionEndTime);
}

void NumberInputCellManager::AnswerWrong(std::optional<int> number) const {
  if (!wrongAnswer) return;
  const std::vector<Transition*> chains = Transition::ChainsOf(*wrongAnswer);
  if (chains.empty()) return;
  const int last = static_cast<int>(chains.size()) - 1;
  // With four chains, 2 plays chain 2, while 7, -1 and text that is no number all play chain 3,
  // the last.
  const int index = number && *number >= 0 ? std::min(*number, last) : last;
  chains[static_cast<std::size_t>(index)]->Play();
}

void ShakeInputCellManager::Describe(Type<ShakeInputCellManager>& type) {
  type.Base<BaseCellManager>().Field("effectedObjects", &ShakeInputCellManager::effectedObjects);
}

// With `questionStepSize` 3, the first two shakes bring objects out and the third only reports the
// win.
void ShakeInputCellManager::NextStep() {
  if (stepSize < questionStepSize) ++stepSize;
  if (stepSize == questionStepSize) return ReportSuccess();
  for (const Handle<SceneObject>& object : effectedObjects) {
    // An object already on show is left alone, so a further shake does not restart its
    // transitions.
    if (!object || object->IsActiveInHierarchy()) continue;
    object->SetActive(true);
    PlaySetOfFirstTransition(object);
  }
}

// --- Buttons in order ---

void OrderedInputCellManager::Describe(Type<OrderedInputCellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("answer", &OrderedInputCellManager::answer)
      .Field("badge", &OrderedInputCellManager::badge)
      .Field("hideText", &OrderedInputCellManager::hideText)
      .Field("finalTranstionStartTime", &OrderedInputCellManager::finalTranstionStartTime)
      .Field("finalTranstionEndTime", &OrderedInputCellManager::finalTranstionEndTime)
      .Field("finalTransitionObject", &OrderedInputCellManager::finalTransitionObject)
      .Field("onWrong", &OrderedInputCellManager::onWrong)
      .Handler("SetNumberOnObject", &OrderedInputCellManager::SetNumberOnObject);
}

void OrderedInputCellManager::SetNumberOnObject(Handle<SceneObject> button) {
  // Any text under the button, hidden or not, marks it as already tapped. The badge's own text
  // serves as that mark, so a button with a numbered badge takes no second tap until the badge is
  // destroyed.
  if (!button || !button->FindAllInChildren<Text>(Search::IncludeInactive).empty()) return;
  ++order;
  if (badge) {
    SceneObject& copy = The<World>().Clone(*badge, button.Get());
    copy.SetActive(true);
    if (Text* number = copy.FindInChildren<Text>(Search::IncludeInactive)) number->text = std::to_string(order);
    numberBoxList.push_back(&copy);
  }
  // A button named "7" records 7; a name that is no number records 0. The tap must be stored
  // before NextStep, which reads it at position `stepSize`.
  orderList.push_back(Parse<int>(button->name).value_or(0));
  NextStep();
}

void OrderedInputCellManager::NextStep() {
  if (stepSize < questionStepSize) {
    // The size checks come first to keep both lookups in range, and a step without a tap behind it
    // counts as wrong. With `answer` 3, 1, 2, the taps 3 and 2 fail at the second tap, where 2
    // meets 1.
    if (orderList.size() <= static_cast<std::size_t>(stepSize) || answer.size() <= static_cast<std::size_t>(stepSize) ||
        orderList[stepSize] != answer[stepSize]) {
      return Reset();
    }
    ++stepSize;
    if (hideText) hideText->SetActive(false);
  }
  if (stepSize != questionStepSize) return;
  // Compares the whole lists because the count may complete before the answer does: with
  // `questionStepSize` 2 and `answer` 3, 1, 2, the taps 3 and 1 both match, yet the order is still
  // rejected.
  if (orderList == answer) {
    StartFinalSequence(finalTransitionObject, finalTranstionStartTime, finalTranstionEndTime);
  } else {
    Reset();
  }
}

// Picks, places and count are cleared before the failure is reported and `onWrong` is raised, so
// listeners find the script ready for a new order.
void OrderedInputCellManager::Reset() {
  orderList.clear();
  for (const Handle<SceneObject>& box : numberBoxList) {
    // Each delayed call holds its own copy of the handle, since the list is emptied right after
    // the loop, and checks it because the badge may be gone by then.
    After(kBadgeRemovalDelay, [box] {
      if (box) box->Destroy();
    });
  }
  numberBoxList.clear();
  order = 0;
  stepSize = 0;
  ReportFailure();
  if (hideText) hideText->SetActive(true);
  onWrong.Raise();
}

// --- Reading lips ---

void LipReadingCellManager::Describe(Type<LipReadingCellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("answer", &LipReadingCellManager::answer)
      .Field("videoPlayer", &LipReadingCellManager::videoPlayer)
      .Field("finalTranstionWaitTime", &LipReadingCellManager::finalTranstionWaitTime)
      .Field("selectedImages", &LipReadingCellManager::selectedImages)
      .Field("wrongImages", &LipReadingCellManager::wrongImages)
      .Field("trueImages", &LipReadingCellManager::trueImages)
      .Field("wordTexts", &LipReadingCellManager::wordTexts)
      .Field("answerText", &LipReadingCellManager::answerText)
      .Field("finalSfx", &LipReadingCellManager::finalSfx)
      .Handler("TryAnswer", &LipReadingCellManager::TryAnswer);
}

void LipReadingCellManager::OnStart() {
  BaseCellManager::OnStart();
  // The mouth says its words over and over, silently: the player reads them. Hiding the level stops a player, so it
  // starts again whenever the level is shown again.
  if (videoPlayer) {
    videoPlayer->loop = true;
    videoPlayer->playOnEnable = true;
    videoPlayer->Play();
  }
}

void LipReadingCellManager::TryAnswer(int index) {
  // Negative indexes are refused here, so the unsigned casts of the recorded picks further down
  // cannot wrap.
  if (protectFromClicking || index < 0) return;
  if (static_cast<std::size_t>(index) < selectedImages.size() && selectedImages[index]) {
    selectedImages[index]->SetActive(true);
  }
  orderList.push_back(index);
  NextStep();
}

// Judges the newest pick against the same place in `answer`, so a sentence fails at its first
// wrong word. The full comparison at the end also rejects a sentence shorter than `answer` when
// the count is the smaller of the two.
void LipReadingCellManager::NextStep() {
  if (stepSize < questionStepSize) {
    const auto at = static_cast<std::size_t>(stepSize);
    if (at < orderList.size() && at < answer.size() && orderList[at] == answer[at]) {
      ++stepSize;
    } else {
      StartTask(C_WrongSentence());
      return;
    }
  }
  if (stepSize == questionStepSize) StartTask(answer == orderList ? C_RightSentence() : C_WrongSentence());
}

void LipReadingCellManager::ShowSentence() {
  if (!answerText) return;
  std::vector<std::string> words;
  // Words appear in the order they were picked; a pick without a text is left out.
  for (const int index : orderList) {
    if (static_cast<std::size_t>(index) < wordTexts.size() && wordTexts[index]) words.push_back(wordTexts[index]->text);
  }
  answerText->text = Join(words, " ");
}

void LipReadingCellManager::ShowAll(const std::vector<Handle<SceneObject>>& marks, bool shown) const {
  for (const int index : orderList) {
    if (static_cast<std::size_t>(index) < marks.size() && marks[index]) marks[index]->SetActive(shown);
  }
}

// Counted from the start of the task, the wrong marks appear at 0.2 seconds, the failure is
// reported at 0.4, marks and picks are cleared at 1.2, and picking opens again at 1.5.
Task LipReadingCellManager::C_WrongSentence() {
  ShowSentence();
  protectFromClicking = true;
  co_await Seconds(0.2);
  ShowAll(wrongImages, true);
  co_await Seconds(0.2);
  // ReportFailure leaves the count alone; it is cleared below together with the picks, after the
  // marks have been seen.
  ReportFailure();
  co_await Seconds(0.8);
  for (const Handle<SceneObject>& mark : selectedImages) {
    if (mark) mark->SetActive(false);
  }
  for (std::size_t index = 0; index < selectedImages.size() && index < wrongImages.size(); ++index) {
    if (wrongImages[index]) wrongImages[index]->SetActive(false);
  }
  stepSize = 0;
  orderList.clear();
  co_await Seconds(0.3);
  if (answerText) answerText->text = std::string(kEmptySentence);
  protectFromClicking = false;
}

Task LipReadingCellManager::C_RightSentence() {
  if (finalSfx) finalSfx->Play();
  ShowSentence();
  // Never lifted in this task, so no further word can be picked once the sentence is right.
  protectFromClicking = true;
  co_await Seconds(0.2);
  ShowAll(trueImages, true);
  co_await Seconds(finalTranstionWaitTime);
  ReportSuccess();
}

// --- A couple into two boxes ---

void MatchCoupleCellManager::Describe(Type<MatchCoupleCellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("leftBox", &MatchCoupleCellManager::leftBox)
      .Field("rightBox", &MatchCoupleCellManager::rightBox)
      .Field("answers", &MatchCoupleCellManager::answers)
      .Field("rectTransforms", &MatchCoupleCellManager::rectTransforms)
      .Field("effectedObject", &MatchCoupleCellManager::effectedObject)
      .Field("finalTranstionEndTime", &MatchCoupleCellManager::finalTranstionEndTime)
      .Handler("MoveToTarget", &MatchCoupleCellManager::MoveToTarget)
      .Handler("ResetValues", &MatchCoupleCellManager::ResetValues)
      .Handler("Failure", &MatchCoupleCellManager::Failure);
}

// Items are counted from 1, so 1 is the first entry of `rectTransforms`; an index outside the list
// throws from `at`.
SceneObject& MatchCoupleCellManager::Item(int index) const { return *rectTransforms.at(index - 1); }

void MatchCoupleCellManager::MoveToTarget(int index) {
  // After two picks the counter stays at 2, which refuses taps while the couple is judged and
  // after a right one, until C_Return or ResetValues sets it to 0.
  if (counter > 1) return;
  SceneObject& item = Item(index);
  const int pick = counter++;
  // Recorded before the move starts, because C_Return sends the item back to this point.
  tempPositions[pick] = item.ToWorld().Point(Vec2(0));
  tempIndex[pick] = index;
  if (pick == 0) {
    if (leftBox) MoveToWorld(item, leftBox->ToWorld().Point(Vec2(0)), kMoveTime);
  } else if (tempIndex[1] != tempIndex[0]) {
    // Judging waits for the second item to arrive in its box.
    if (rightBox) MoveToWorld(item, rightBox->ToWorld().Point(Vec2(0)), kMoveTime).OnComplete([this] { CheckOrder(); });
  } else {
    // The same item again: it goes back, and nothing is judged.
    MoveToWorld(item, tempPositions[0], kMoveTime);
    counter = 0;
  }
}

void MatchCoupleCellManager::CheckOrder() {
  // ResetValues may have set the counter to 0 while the item was still moving; then there is no
  // couple to judge.
  if (counter != kPicks) return;
  // The order matters, as each place is a box: with `answers` 2 and 5, picking 2 then 5 is right,
  // and 5 then 2 is wrong.
  const bool right = answers.size() >= kPicks && answers[0] == tempIndex[0] && answers[1] == tempIndex[1];
  if (right && effectedObject) {
    StartFinalSequence(effectedObject, kJudgeDelay, finalTranstionEndTime);
  } else if (right) {
    After(kJudgeDelay, [this] { NextStep(); });
  } else {
    Failure();
  }
}

// The base version resets the count and reports first; the items then go back in a task of their
// own.
void MatchCoupleCellManager::Failure() {
  BaseCellManager::Failure();
  StartTask(C_Return());
}

Task MatchCoupleCellManager::C_Return() {
  co_await Seconds(kReturnDelay);
  for (int pick = 0; pick < kPicks; ++pick) MoveToWorld(Item(tempIndex[pick]), tempPositions[pick], kReturnTime);
  counter = 0;
}

// --- A pair among many ---

void MatchPairsCellManager::Describe(Type<MatchPairsCellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("answers1", &MatchPairsCellManager::answers1)
      .Field("answers2", &MatchPairsCellManager::answers2)
      .Field("rectTransforms", &MatchPairsCellManager::rectTransforms)
      .Field("buttons", &MatchPairsCellManager::buttons)
      .Handler("SelectPairObject", &MatchPairsCellManager::SelectPairObject)
      .Handler("Failure", &MatchPairsCellManager::Failure);
}

// Child 0 of an item holds the transitions for being picked and child 1 those for being let go. An
// item without that child simply shows no change. Items are counted from 0 here.
void MatchPairsCellManager::PlayLook(int item, int child) const {
  const SceneObject& object = *rectTransforms.at(item);
  if (child < object.ChildCount()) PlaySetOfFirstTransition(object.Children()[child]);
}

void MatchPairsCellManager::SetButtons(bool interactable) const {
  for (const Handle<Button>& button : buttons) {
    if (button) button->interactable = interactable;
  }
}

void MatchPairsCellManager::SelectPairObject(int index) {
  // Disabled buttons alone would not stop a call that comes from elsewhere, so the handler checks
  // for itself.
  if (cantClickNow || clickCounter > 1) return;
  tempIndex[clickCounter++] = index;
  PlayLook(index, 0);
  if (clickCounter < kPicks) return;
  SetButtons(false);
  cantClickNow = true;
  // With `answers1` 2 and `answers2` 5, both 2 then 5 and 5 then 2 are a pair. The test for
  // different items keeps one item tapped twice from passing when both answers are equal, as their
  // defaults are.
  const bool pair = tempIndex[0] != tempIndex[1] && ((tempIndex[0] == answers1 && tempIndex[1] == answers2) ||
                                                     (tempIndex[0] == answers2 && tempIndex[1] == answers1));
  if (pair) {
    // The lock set above stays on after a right pair; only C_Unpick lifts it.
    After(kJudgeDelay, [this] { NextStep(); });
  } else {
    Failure();
  }
}

void MatchPairsCellManager::Failure() {
  BaseCellManager::Failure();
  StartTask(C_Unpick());
}

// The wrong pair stays on show for 0.7 seconds, then plays its way back for another 0.7. Input
// opens only after that, about 1.4 seconds in, with the counter at 0 before the buttons work
// again.
Task MatchPairsCellManager::C_Unpick() {
  co_await Seconds(kLookTime);
  for (const int pick : tempIndex) PlayLook(pick, 1);
  co_await Seconds(kLookTime);
  clickCounter = 0;
  cantClickNow = false;
  SetButtons(true);
}

// --- Proofs first ---

void WhoIsLyingCellManager::Describe(Type<WhoIsLyingCellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("showYourProof", &WhoIsLyingCellManager::showYourProof)
      .Field("proofCount", &WhoIsLyingCellManager::proofCount)
      .Handler("CompleteProof", &WhoIsLyingCellManager::CompleteProof)
      .Handler("CorrectAnswer", &WhoIsLyingCellManager::CorrectAnswer)
      .Handler("WrongAnswer", &WhoIsLyingCellManager::WrongAnswer);
}

void WhoIsLyingCellManager::OnStart() {
  BaseCellManager::OnStart();
  // A negative `proofCount` is raised to 0, since the cast would turn it into a huge size.
  proofCompletedList.assign(static_cast<std::size_t>(std::max(proofCount, 0)), false);
}

// Proofs are flags by index, so one reported twice still counts once, and an index outside the
// list is ignored. A wrong accusation does not clear them.
void WhoIsLyingCellManager::CompleteProof(int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < proofCompletedList.size()) proofCompletedList[index] = true;
}

bool WhoIsLyingCellManager::AreProofsComplete() const {
  // True for an empty list, so with `proofCount` 0 accusations are judged from the start.
  return std::ranges::all_of(proofCompletedList, [](bool done) { return done; });
}

void WhoIsLyingCellManager::CorrectAnswer() {
  // Until the proofs are complete, the tap neither moves the count nor reports anything.
  AreProofsComplete() ? NextStep() : PlaySetOfFirstTransition(showYourProof);
}

// Once the proofs are complete, a wrong accusation also sets the step count back to 0 through
// Failure.
void WhoIsLyingCellManager::WrongAnswer() { AreProofsComplete() ? Failure() : PlaySetOfFirstTransition(showYourProof); }

}  // namespace quorbit
