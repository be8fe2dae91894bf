/*
 * Runs a trivia bonus level from the stored answers to the final transition, and supplies the
 * texts and pictures of the quizzes derived from it. stepSize is the index of the current
 * question, counted from 0, and the record's progress holds the answers so far as decimal digits.
 * A right answer moves stepSize on at once; a wrong one leaves it until AnswerOpen keeps the
 * answer or ReplayLevel takes its digit off. Both then call NextQuestion, which opens the answers
 * to taps again. During a replay the finished run waits in oldProgress or allCorrectProgress, and
 * OnDestroy settles which digits stay.
 */
#include "game/bonus/trivia/trivia_cell_manager.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/motion/transition.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "game/analytics/game_events.h"
#include "game/bonus/bonus_game_play_manager.h"
#include "game/bonus/bonus_level_manager.h"
#include "game/bonus/trivia/replay_ads_button_behaviour.h"
#include "game/flow/game_manager.h"
#include "game/startup/app_constants.h"
#include "game/startup/profile/profile_manager.h"
#include "sdk/services/inventory/duskel.h"
#include "sdk/services/inventory/duskel_item_ids.h"

namespace quorbit {
namespace {

using OrteliaGames::DuskelModule::Duskel;
using OrteliaGames::DuskelModule::DuskelItemIds;

constexpr Color kRightColor{0, 1, 0.75f, 1};
// A light red, so that the violet label of a wrong pick still reads on it.
constexpr Color kWrongColor{1, 0.62f, 0.64f, 1};
constexpr Color kPlainColor{1, 1, 1, 1};
constexpr float kInterstitialDelay = 0.5f;
// A run is complete with this many answers; the stars are counted against it too.
constexpr int kRunLength = 10;

// TriviaProgressList may give no list; that counts as no answers here, so such a record starts at
// the first question.
int DigitCount(double progress) {
  const auto digits = BaseBonusLevelCellManager::TriviaProgressList(progress);
  return digits ? static_cast<int>(digits->size()) : 0;
}

// The graphic that a button's colour shows on: its face, or the button itself.
Graphic* FaceOf(const Button& button) {
  if (button.face) {
    if (auto* graphic = button.face->Find<Graphic>()) return graphic;
  }
  return button.Owner().Find<Graphic>();
}

// An empty handle is skipped, so callers can pass optional scene objects without a test of their
// own.
void Show(const Handle<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// isStart and parentOfParts are public too but are not listed, because OnStart sets them at run
// time.
void BonusLevel3014CellManager::Describe(Type<BonusLevel3014CellManager>& type) {
  type.Base<BaseBonusLevelCellManager>()
      .Field("answerButtons", &BonusLevel3014CellManager::answerButtons)
      .Field("answerTexts", &BonusLevel3014CellManager::answerTexts)
      .Field("levelQuestion", &BonusLevel3014CellManager::levelQuestion)
      .Field("questionBackground", &BonusLevel3014CellManager::questionBackground)
      .Field("answerTrueNumb", &BonusLevel3014CellManager::answerTrueNumb)
      .Field("questionObject", &BonusLevel3014CellManager::questionObject)
      .Field("answersObject", &BonusLevel3014CellManager::answersObject)
      .Field("replayAdsButton", &BonusLevel3014CellManager::replayAdsButton)
      .Field("keyValue", &BonusLevel3014CellManager::keyValue)
      .Field("keyText", &BonusLevel3014CellManager::keyText)
      .Field("transition", &BonusLevel3014CellManager::transition)
      .Field("failTransition", &BonusLevel3014CellManager::failTransition)
      .Field("successTransition", &BonusLevel3014CellManager::successTransition)
      .Field("finalTransition", &BonusLevel3014CellManager::finalTransition)
      .Field("correctSFX", &BonusLevel3014CellManager::correctSFX)
      .Field("wrongSFX", &BonusLevel3014CellManager::wrongSFX)
      .Field("playIcon", &BonusLevel3014CellManager::playIcon)
      .Field("ticketSprite", &BonusLevel3014CellManager::ticketSprite)
      .Handler("AnswerButtonClick", &BonusLevel3014CellManager::AnswerButtonClick)
      .Handler("NextQuestion", &BonusLevel3014CellManager::NextQuestion)
      .Handler("AnswerOpen", &BonusLevel3014CellManager::AnswerOpen)
      .Handler("ReplayLevel", &BonusLevel3014CellManager::ReplayLevel)
      .Handler("LevelFinish", &BonusLevel3014CellManager::LevelFinish)
      .Handler("SendBonusLevelEvents", &BonusLevel3014CellManager::SendBonusLevelEvents);
}

// --- Start and end ---

void BonusLevel3014CellManager::OnStart() {
  if (FindsBackground()) {
    SceneObject* background = nullptr;
    for (SceneObject* object : Owner().Subtree()) {
      // The loop does not stop at a match, so the last "Background" in the subtree wins. The whole
      // world is searched only when the subtree has none.
      if (object->name == "Background") background = object;
    }
    parentOfParts = background ? background : The<World>().FindByName("Background");
  }
  BaseBonusLevelCellManager::OnStart();

  if (member.ticketIcon) {
    // The video art must be read before ShowTicketIcon can put the ticket over it; ShowTicketIcon
    // needs it to switch back.
    if (playIcon) playSprite = playIcon->art;
    ShowTicketIcon();
    Duskel::ItemAdded().Subscribe(this, &BonusLevel3014CellManager::TicketControl);
    Duskel::ItemRemoved().Subscribe(this, &BonusLevel3014CellManager::TicketControl);
    listensToTickets = true;
  }

  // A complete run makes this a new one, with the old held for the merge when it is left.
  if (GetStepSizeFromUserProgress() == kRunLength) {
    oldProgress = Progress().progress;
    stepSize = 0;
  } else {
    // With stepSize at 0 and ten questions, four stored digits resume at index 4, the fifth
    // question.
    stepSize = GetStepSizeFromUserProgress();
  }
  // While isStart is set, SetProgressLevel only refreshes the text and the bar; without it this
  // call would add a wrong answer to the record.
  isStart = true;
  SetProgressLevel(false);
  isStart = false;
  // Stars are counted while a finished run's digits are still in the record; further down it is
  // emptied.
  SetStar();
  // An all-right run moves to allCorrectProgress, which turns crediting off in NextQuestion. Its
  // replay therefore asks the questions again instead of finishing at once.
  if (TriviaAllCorrectControl(oldProgress)) {
    allCorrectProgress = oldProgress;
    oldProgress = 0;
    if (ProgressBarTrivia* bar = TriviaBar()) bar->SetCursor(0);
  }
  // The finished run is held in one of the two members by now, so the record can take new digits.
  // It has to be empty before NextQuestion, which may append credited answers right away.
  if (GetStepSizeFromUserProgress() == kRunLength) Progress().progress = 0;

  if (keyText) keyText->SetText(std::to_string(keyValue));
  NextQuestion();

  ShowQuestionParts();
  Show(answersObject, true);
  if (replayAdsButton) {
    replayAdsButton->SetIsEnabled(false);
    // The callbacks hold a handle and test it, so a choice made after this object is gone does
    // nothing.
    const Handle<BonusLevel3014CellManager> self = this;
    replayAdsButton->Initialize(
        std::string(member.placement),
        [self] {
          if (self) self->ReplayLevel();
        },
        [self] {
          if (self) self->AnswerOpen();
        });
  }
  if (gamePlay) gamePlay->SetActiveHintButton(false);
}

// Settles the record after a replay, during which it held only the new run's digits. When no
// earlier run was kept, the record is already right and the method returns without touching the
// profile.
void BonusLevel3014CellManager::OnDestroy() {
  if (listensToTickets) {
    Duskel::ItemAdded().UnsubscribeAll(this);
    Duskel::ItemRemoved().UnsubscribeAll(this);
  }
  BaseBonusLevelCellManager::OnDestroy();

  BonusLevel& record = Progress();
  if (allCorrectProgress > 0) {
    // An all-right run is never replaced.
    record.progress = allCorrectProgress;
  } else if (oldProgress != 0) {
    // Left before the first new answer, the replay has nothing to add: the old run stays as it was.
    record.progress = record.progress != 0 ? SetTriviaProgress(oldProgress, record.progress) : oldProgress;
  } else {
    return;
  }
  // The manager saved the profile before the level went; what the merge changed is kept too.
  if (!userLevelData) return;
  if (const Handle<ProfileManager> profiles = ProfileManager::Instance()) profiles->SetUser(profiles->User());
}

// --- Progress and stars ---

void BonusLevel3014CellManager::SetProgressLevel(bool isTriviaCorrect) {
  // The answer becomes the last decimal digit: right, wrong, right gives 2, then 21, then 212. Ten
  // digits such as 2222222222 exceed a 32-bit int, but a double holds them exactly.
  if (!isStart) {
    const int digit = isTriviaCorrect ? 2 : 1;
    double& progress = Progress().progress;
    progress = progress == 0 ? digit : progress * 10 + digit;
  }
  SetProgressText();
}

// The text counts by stepSize and the bar by digits. After a wrong answer the bar has the new
// digit at once, while the count waits for AnswerOpen to move stepSize.
void BonusLevel3014CellManager::SetProgressText() {
  progressText = Format("{0} / {1}", stepSize, questionStepSize);
  if (ProgressBarTrivia* bar = TriviaBar()) bar->SetProgress(progressText, Progress().progress, false);
}

// Counts the 2 digits against ten and cuts the fraction off: 3 right give 0.9 and no star, 4 give
// one, 7 give 2.1 and so two, and only 10 give three. The stored value never drops, so a poorer
// replay costs no stars.
void BonusLevel3014CellManager::SetStar() {
  const auto digits = TriviaProgressList(Progress().progress);
  if (!digits) return;
  const auto right = static_cast<float>(std::ranges::count(*digits, 2));
  const int stars = static_cast<int>(3.0f * std::clamp(right / static_cast<float>(kRunLength), 0.0f, 1.0f));
  Progress().Star = std::max(Progress().Star, stars);
}

// Places the share of answered questions between stepSize and questionStepSize, so the result
// depends on the current stepSize. From 0 of 10, six digits give 6; from 6 the same digits would
// give 6 + 4 * 0.6, cut to 8. To read a resume position, call it while stepSize is 0.
int BonusLevel3014CellManager::GetStepSizeFromUserProgress() {
  const int count = DigitCount(Progress().progress);
  if (count == 0) return 0;
  const float share = std::clamp(static_cast<float>(count) / static_cast<float>(kRunLength), 0.0f, 1.0f);
  return static_cast<int>(static_cast<float>(stepSize) + static_cast<float>(questionStepSize - stepSize) * share);
}

// --- Questions ---

void BonusLevel3014CellManager::NextQuestion() {
  if (stepSize >= questionStepSize) return Play(finalTransition);

  // The questions that the last run got right in a row from here are credited without being asked.
  if (const auto old = TriviaProgressList(oldProgress); old && allCorrectProgress <= 0) {
    // With 2212222222 from the last run, a replay starting at 0 credits two questions, leaves 22
    // in the record and asks the third. Once that is answered, the next call credits the other
    // seven. stepSize and the digits must grow together, as the index into the old run is
    // stepSize.
    for (std::size_t i = stepSize; i < old->size() && (*old)[i] == 2; i = stepSize) {
      ++stepSize;
      double& progress = Progress().progress;
      progress = progress * 10 + 2;
      SetProgressText();
      // Credits can end the run without another tap, so the stars are counted here; otherwise the
      // credited answers would miss the count.
      if (stepSize >= questionStepSize) {
        SetProgressText();
        SetStar();
        return Play(finalTransition);
      }
    }
  }
  if (stepSize >= questionStepSize) return;

  if (levelQuestion) levelQuestion->SetText(QuestionText());
  for (int k = 1; k <= 3 && k <= static_cast<int>(answerTexts.size()); ++k) {
    if (answerTexts[k - 1]) answerTexts[k - 1]->SetText(AnswerText(k));
  }
  ShowQuestionPicture();
  SendPartEvent("ev_spec_level_part_show");
  // Taps count again only now that the new texts and picture are in place.
  waitingForQuestion = false;
}

void BonusLevel3014CellManager::AnswerButtonClick(int numb) {
  // A tap while the answer before plays out would answer a question the player has not seen.
  if (waitingForQuestion || stepSize >= questionStepSize) return;
  // Without an entry in answerTrueNumb there is nothing to compare with, so the tap is dropped
  // before waitingForQuestion is set and could lock the buttons.
  if (stepSize >= static_cast<int>(answerTrueNumb.size())) return;
  waitingForQuestion = true;
  // This has to be worked out first, because CorrectAnswer moves stepSize to the next question.
  const bool right = numb == answerTrueNumb[stepSize];
  if (numb >= 0 && numb < static_cast<int>(answerButtons.size()) && answerButtons[numb]) {
    if (Graphic* face = FaceOf(*answerButtons[numb])) face->tint = right ? kRightColor : kWrongColor;
  }
  if (right) {
    CorrectAnswer();
    Play(transition);
  } else {
    WrongAnswer();
  }
}

// The sound is picked by the question just answered, so it plays before stepSize moves. The move
// comes before SetProgressLevel, which prints stepSize, and before the choice of transition: at
// index 9 of ten it becomes 10 and the final one plays.
void BonusLevel3014CellManager::CorrectAnswer() {
  if (stepSize < static_cast<int>(correctSFX.size())) Play(correctSFX[stepSize]);
  ++stepSize;
  SetProgressLevel(true);
  SetStar();
  Play(stepSize < questionStepSize ? successTransition : finalTransition);
  SendPartEvent("ev_spec_level_part_complete");
  BonusLevelManager::Instance().ShowInterstitial(kInterstitialDelay);
}

// The digit 1 is written before the player chooses, so progress is one digit ahead of stepSize
// while the choice is shown. AnswerOpen closes that gap by raising stepSize, ReplayLevel by
// removing the digit.
void BonusLevel3014CellManager::WrongAnswer() {
  if (stepSize == questionStepSize) return;
  Play(failTransition);
  Play(wrongSFX);
  SetProgressLevel(false);
  SetStar();
  AdsOpen();
}

void BonusLevel3014CellManager::AdsOpen() {
  Show(answersObject, false);
  if (replayAdsButton) replayAdsButton->SetIsEnabled(true);
}

// Goes on with the wrong digit kept. If the question was the last one, NextQuestion finds no more
// and plays the final transition.
void BonusLevel3014CellManager::AnswerOpen() {
  ++stepSize;
  ShowQuestionParts();
  SetAnswerColors(kPlainColor);
  NextQuestion();
  // NextQuestion refreshes the text only for credited questions, so the step past the wrong answer
  // is shown here.
  SetProgressText();
  Show(answersObject, true);
  if (replayAdsButton) replayAdsButton->SetIsEnabled(false);
}

// Takes the wrong digit off, so 221 becomes 22, and asks again at the same stepSize. It relies on
// WrongAnswer having just added that digit; called at another time it would remove an answer that
// should stay.
void BonusLevel3014CellManager::ReplayLevel() {
  Progress().progress = RemoveLastTriviaDigit(Progress().progress);
  if (ProgressBarTrivia* bar = TriviaBar()) bar->SetCursor(stepSize);
  if (keyText) keyText->SetText(std::to_string(keyValue));
  NextQuestion();
  ShowQuestionParts();
  ShowQuestionPicture();
  Show(answersObject, true);
  if (replayAdsButton) replayAdsButton->SetIsEnabled(false);
}

void BonusLevel3014CellManager::LevelFinish(int /*index*/) { BonusLevelManager::Instance().DestroyActiveLevel(false); }

void BonusLevel3014CellManager::SendBonusLevelEvents(const std::string& eventname) {
  if (GameManager::IsCreated() && GameManager::Instance()) {
    SendToFirebase(eventname, GameManager::Instance()->GetProfileSnapShot());
  }
}

// --- Tickets ---

void BonusLevel3014CellManager::TicketControl(const std::string& itemid, int /*quantity*/) {
  if (itemid == DuskelItemIds::Ticket) ShowTicketIcon();
}

void BonusLevel3014CellManager::ShowTicketIcon() {
  if (!playIcon) return;
  // The video comes back once the last ticket is spent.
  playIcon->art = Duskel::HasItem(DuskelItemIds::Ticket) ? ticketSprite : playSprite;
}

// --- What the members change ---

std::string BonusLevel3014CellManager::Translated(const std::string& key, std::string_view fallback) {
  return The<Localization>().Translate(key, fallback);
}

// The key ends in Q1 at each step, so the question's wording stays the same while the pictures and
// answers change.
std::string BonusLevel3014CellManager::QuestionText() { return Translated(Format("S{0}Q1", member.number), "Wrong"); }

// Steps count from 0 but keys from 1: for quiz 14 at stepSize 2, button 2 reads S14Q3P2.
std::string BonusLevel3014CellManager::AnswerText(int k) {
  return Translated(Format("S{0}Q{1}P{2}", member.number, stepSize + 1, k), "Wrong");
}

// Expects stepSize to be on the new question already; at 0 there is no earlier picture to hide.
// Each index is checked because the list may be shorter than the run.
void BonusLevel3014CellManager::ShowQuestionPicture() {
  if (stepSize > 0 && stepSize - 1 < static_cast<int>(questionObject.size())) Show(questionObject[stepSize - 1], false);
  if (stepSize < static_cast<int>(questionObject.size())) Show(questionObject[stepSize], true);
}

void BonusLevel3026CellManager::Describe(Type<BonusLevel3026CellManager>& type) {
  type.Base<BonusLevel3014CellManager>()
      .Field("levelNo", &BonusLevel3026CellManager::levelNo)
      .Field("questionText", &BonusLevel3026CellManager::questionText)
      .Field("answers", &BonusLevel3026CellManager::answers);
}

std::string BonusLevel3026CellManager::QuestionText() { return Translated(Format("S{0}Q1", levelNo), questionText); }

// The list holds three texts a question in a row: stepSize 2 and button 3 give entry 3 * 2 + 3 - 1
// = 8. Past its end the fallback is empty.
std::string BonusLevel3026CellManager::AnswerText(int k) {
  const std::size_t entry = static_cast<std::size_t>(3 * stepSize + k - 1);
  return Translated(Format("S{0}Q{1}P{2}", levelNo, stepSize + 1, k), entry < answers.size() ? answers[entry] : "");
}

void BonusLevel3002CellManager::Describe(Type<BonusLevel3002CellManager>& type) {
  type.Base<BonusLevel3014CellManager>()
      .Field("questionText", &BonusLevel3002CellManager::questionText)
      .Field("button1Text", &BonusLevel3002CellManager::button1Text)
      .Field("button2Text", &BonusLevel3002CellManager::button2Text)
      .Field("button3Text", &BonusLevel3002CellManager::button3Text)
      .Field("questionSprite", &BonusLevel3002CellManager::questionSprite);
}

namespace {
// Gives an empty text for an index outside the list, so short scene data does not break a
// question.
std::string At(const std::vector<std::string>& texts, int index) {
  return index >= 0 && index < static_cast<int>(texts.size()) ? texts[index] : std::string();
}
}  // namespace

std::string BonusLevel3002CellManager::QuestionText() {
  return Translated(Format("S1Q{0}", stepSize), At(questionText, stepSize));
}

// Each button has its own list, indexed by question, unlike the single list of
// BonusLevel3026CellManager.
std::string BonusLevel3002CellManager::AnswerText(int k) {
  const std::vector<std::string>& fallback = k == 1 ? button1Text : k == 2 ? button2Text : button3Text;
  return Translated(Format("S1Q{0}P{1}", stepSize, k), At(fallback, stepSize));
}

// Swaps the art of one image instead of switching scene objects; a step without a sprite keeps the
// art before it.
void BonusLevel3002CellManager::ShowQuestionPicture() {
  if (questionBackground && stepSize >= 0 && stepSize < static_cast<int>(questionSprite.size())) {
    questionBackground->art = questionSprite[stepSize];
  }
}

// --- Helpers ---

ProgressBarTrivia* BonusLevel3014CellManager::TriviaBar() const {
  // The result is null without gamePlay or when the current bar is of another type, so callers
  // must test it.
  if (!gamePlay) return nullptr;
  return dynamic_cast<ProgressBarTrivia*>(gamePlay->GetCurrentProgressBar(progressBarType));
}

// Transitions and sounds share this path, and an empty handle is simply not played.
void BonusLevel3014CellManager::Play(const Handle<SceneObject>& transitions) const {
  if (transitions) Transition::PlayAll(*transitions);
}

void BonusLevel3014CellManager::ShowQuestionParts() {
  if (levelQuestion) levelQuestion->SetEnabled(true);
  // member.questionBackground is the quiz's yes or no, while questionBackground is the image
  // itself; both are needed.
  if (member.questionBackground && questionBackground) questionBackground->SetEnabled(true);
}

void BonusLevel3014CellManager::SetAnswerColors(Color color) {
  for (const Handle<Button>& button : answerButtons) {
    if (!button) continue;
    if (Graphic* face = FaceOf(*button)) face->tint = color;
  }
}

// Parts are counted from 1, so stepSize 0 is sent as part 1.
void BonusLevel3014CellManager::SendPartEvent(std::string_view event) const {
  const BonusLevelData& level = BonusLevelManager::Instance().activeLevelData;
  SendToFirebase(event, EventParameters{{std::string(AppConstants::FIRParamSpNo), std::to_string(level.levelNo)},
                                        {std::string(AppConstants::FIRParamSpQcode), level.prefabName},
                                        {"SpPartNo", stepSize + 1}});
}

}  // namespace quorbit
