/*
 * Runs a bonus level as a row of parts, one shown at a time, and the gift-catching game that
 * closes it. stepSize is the part in play and hintCount the sub-step within it; the questions,
 * hints, star bar and saved progress are all worked out from these two. NextLevel shows a part and
 * starts it with SetProgressPart(0), and later calls move it through its sub-steps. The gift game
 * reports its catches through SetProgressPart and its end through GiftsCaught. LevelFinish then
 * marks the record finished and hands over to BonusLevelManager.
 */
#include "game/bonus/christmas/christmas_cell_manager.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "game/bonus/bonus_game_play_manager.h"
#include "game/bonus/bonus_level_manager.h"

namespace quorbit {

void BonusLevel3CellManager::Describe(Type<BonusLevel3CellManager>& type) {
  type.Base<BonusPartsCellManager>()
      .Field("completeLevelPanel", &BonusLevel3CellManager::completeLevelPanel)
      .Field("gameParts", &BonusLevel3CellManager::gameParts)
      .Handler("NextLevel", &BonusLevel3CellManager::NextLevel)
      .Handler("SetProgressPart", &BonusLevel3CellManager::SetProgressPart)
      .Handler("SendCompleteEvent", &BonusLevel3CellManager::SendCompleteEvent)
      .Handler("LevelFinish", &BonusLevel3CellManager::LevelFinish);
}

// Both tables are indexed by part, then by sub-step, from 0. The hints have no fourth row because
// the gift game gives none, and of the gift game's questions only the first is read.
BonusLevel3CellManager::BonusLevel3CellManager()
    : hintString{{{"Strars shininng at the sky", "It is hiding in the bowl",
                   "The battery is dead, you sould plug the new one"},
                  {"December is the month of the Santa", "With the pillow you can make a big belly",
                   "Snow is white as Santa's beard"},
                  {"Put out the fire with water", "Make flue enterence bigger",
                   "You can use the red bulb from the light decoration"}}},
      QuestionString{
          {{"The christmas tree should have star at tap off it. ",
            "The christmas tree bulb is missing, find and put it to the tree. ",
            "The lights of the tree should be on for Christmas"},
           {"The christmas is coming, wake up Santa!", "Santa should have a big belly.",
            "Santa needs a fluffy white beard."},
           {"Fireplace is too hot, help Santa to pass through it",
            "Oh no! Santa stuck the flue. Help him to get in the house",
            "Rudolph is Santas's best friend. He needs magical nose to help the Santa"},
           {"Grab the chritsmas gift boxes", "Grab the chritsmas gift boxes", "Grab the chritsmas gift boxes"}}} {}

void BonusLevel3CellManager::OnCreate() {
  BonusPartsCellManager::OnCreate();
  ShowKey();
  int s = GetStepSizeFromUserProgress();
  // A visit never resumes in the gift game.
  if (s >= kGiftPart) s = 0;
  // Must be set before NextLevel, whose first call shows the part at stepSize without moving on.
  stepSize = s;
  NextLevel();
}

// The first call only shows the part that OnCreate chose; each later one moves on by one. Every
// other part is switched off, and a stepSize past the end of gameParts leaves them all off.
void BonusLevel3CellManager::NextLevel() {
  if (isFirst) {
    if (gamePlay) gamePlay->SetActiveHintButton(true);
    isFirst = false;
  } else {
    ++stepSize;
  }
  for (int i = 0; i < static_cast<int>(gameParts.size()); ++i) {
    if (!gameParts[i]) continue;
    gameParts[i]->SetActive(i == stepSize);
    if (i != stepSize) continue;
    SetProgressPart(0);
    SendPartEvent("ev_spec_level_part_show", stepSize + 1);
  }
  BonusLevelManager::Instance().ShowInterstitial(0.5f);
}

// Starts sub-step numb of the part, counted from 0. Called in the order 0, 1, 2, 3, it keeps
// hintCount at numb + 1: in part 1, numb 2 gives hintCount 3, the key S3Q2P3 and the text
// QuestionString[1][2]. A numb of 3 means that the part is done: the bar moves, but outside the
// gift game no new question is shown.
void BonusLevel3CellManager::SetProgressPart(int numb) {
  LogInfo("BONUSLEVEL3 SetProgressPart stepsize: {0} number: {1}", stepSize, numb);
  // A bought hint covers one sub-step only.
  isHintBuy = false;
  ++hintCount;
  PartChanged();
  if (numb == 0) {
    SetProgressLevel(false);
    hintCount = 1;
  }
  if (stepSize == kGiftPart) {
    ShowQuestion("S3Q4", QuestionString[3][0]);
  } else if (numb != 3 && stepSize >= 0 && stepSize < kGiftPart && numb >= 0 && numb < 3) {
    ShowQuestion(Format("S3Q{0}P{1}", stepSize + 1, hintCount), QuestionString[stepSize][numb]);
  }
  if (!gamePlay) return;
  if (auto* bar = dynamic_cast<ProgressBarWithStar*>(gamePlay->GetCurrentProgressBar(progressBarType))) {
    bar->SetProgress(numb);
  }
}

// Saves the share of parts done: part 1 of a questionStepSize of 4 gives 0.25. Sub-steps do not
// count here.
void BonusLevel3CellManager::SetProgressLevel(bool /*isTriviaCorrect*/) {
  // The progress first, so that the stars are those of this update and not of the one before.
  const float p = questionStepSize == 0 ? 0.0f : static_cast<float>(stepSize) / static_cast<float>(questionStepSize);
  Record().progress = std::clamp(p, 0.0f, 1.0f);
  SetStar();
}

void BonusLevel3CellManager::SendCompleteEvent() { SendPartEvent("ev_spec_level_part_complete", stepSize + 1); }

void BonusLevel3CellManager::GiftsCaught() {
  // Sent before stepSize changes, since the event carries stepSize + 1.
  SendCompleteEvent();
  stepSize = questionStepSize;
  SetProgressLevel(false);
  if (completeLevelPanel) completeLevelPanel->SetActive(true);
}

void BonusLevel3CellManager::LevelFinish(int /*index*/) {
  // A second call, such as a double tap, must not end the level twice.
  if (std::exchange(finishing, true)) return;
  CloseHint();
  stepSize = questionStepSize;
  SetProgressLevel(false);
  Record().IsFinished = true;
  BonusLevelManager::Instance().DestroyActiveLevel(false);
}

int BonusLevel3CellManager::HintPart() const {
  // No hint in the gift game, nor once the part's three sub-steps are done.
  if (stepSize < 0 || stepSize >= kGiftPart || hintCount < 1 || hintCount > 3) return -1;
  return stepSize;
}

void BonusLevel3CellManager::MarkHintOwned() {
  isHintBuy = true;
  isShowHint = true;
}

// Needs a HintPart() other than -1, which keeps both indexes in range. In part 0 with hintCount 2
// it uses the key S3Q1H2 and hintString[0][1].
std::string BonusLevel3CellManager::HintText() const {
  return Translated(Format("S3Q{0}H{1}", stepSize + 1, hintCount), hintString[stepSize][hintCount - 1]);
}

// --- The gift game ---

void BonusLevel3MiniGame::Describe(Type<BonusLevel3MiniGame>& type) {
  type.Field("bonusLevel3CellManager", &BonusLevel3MiniGame::bonusLevel3CellManager)
      .Field("posObject", &BonusLevel3MiniGame::posObject)
      .Field("giftObjects", &BonusLevel3MiniGame::giftObjects)
      .Field("repeatTime", &BonusLevel3MiniGame::repeatTime)
      .Field("collectText", &BonusLevel3MiniGame::collectText)
      .Handler("CollectGift", &BonusLevel3MiniGame::CollectGift);
}

void BonusLevel3MiniGame::OnEnable() {
  isResume = true;
  // One spawner at a time, however often the game is shown and hidden.
  spawning.Stop();
  spawning = StartTask(C_Spawn());
}

void BonusLevel3MiniGame::OnDisable() {
  isResume = false;
  spawning.Stop();
}

// Waits before each gift, so the first comes repeatTime after the game is shown. An empty list or
// a missing object skips that turn and leaves the rhythm running.
Task BonusLevel3MiniGame::C_Spawn() {
  while (true) {
    co_await Seconds(repeatTime);
    if (!isResume) co_return;
    if (posObject.empty() || giftObjects.empty()) continue;
    SceneObject* spawn = posObject[The<Random>().Range(0, static_cast<int>(posObject.size()))].Get();
    SceneObject* gift = giftObjects[The<Random>().Range(0, static_cast<int>(giftObjects.size()))].Get();
    if (!spawn || !gift) continue;
    SceneObject& copy = The<World>().Clone(*gift, spawn);
    // The copy hangs under its spawn point, so a local position of zero puts it exactly there.
    copy.SetLocalPosition(Vec2(0));
    copy.rotation = 0;
    copy.SetActive(true);
  }
}

// Gifts 3 and 6 move the bar to 1 and 2. The ninth is passed over, so that the last mark comes
// with the tenth, which also ends the game. Hiding the game does not reset the count.
void BonusLevel3MiniGame::CollectGift() {
  if (!isResume) return;
  ++collectGiftNumb;
  if (collectText) collectText->SetText(Format("{0}/10", collectGiftNumb));
  if (!bonusLevel3CellManager) return;
  if (collectGiftNumb % 3 == 0 && collectGiftNumb != 9 && collectGiftNumb < 10) {
    bonusLevel3CellManager->SetProgressPart(collectGiftNumb / 3);
  }
  if (collectGiftNumb > 9) {
    bonusLevel3CellManager->SetProgressPart(3);
    // Cleared before GiftsCaught, so that gifts still on the screen no longer count.
    isResume = false;
    spawning.Stop();
    bonusLevel3CellManager->GiftsCaught();
  }
}

// Clears away objects tagged Target that reach this trigger; the count is left alone.
void BonusLevel3MiniGame::OnTriggerEnter(Collider& other) {
  if (other.Owner().tag == "Target") other.Owner().Destroy();
}

}  // namespace quorbit
