/*
 * Puts a water-sort world on screen for two kinds of cell and, for the timed one, runs the
 * stopwatch, the series of parts and the stored progress. Creation gives the world its texture and
 * level data; a second later StartLevel reads the record, sets the step and starts the countdown.
 * A new part or a replay then goes through ContinueGame, followed by the controller's reset.
 * stepSize and the digits in the record move together, so a change to one has to keep the other in
 * line.
 */
#include "game/bonus/water/water_sort_bonus_level_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "game/ads/ad_manager.h"
#include "game/analytics/game_events.h"
#include "game/bonus/bonus_game_play_manager.h"
#include "game/bonus/bonus_level_manager.h"
#include "game/bonus/plinko/plinko_canvas.h"
#include "game/bonus/water/water_sort_game_controller.h"
#include "game/flow/game_manager.h"
#include "game/screens/popups/extra_time_popup.h"
#include "game/startup/app_constants.h"
#include "game/startup/init.h"
#include "sdk/framework/popups/basalto.h"
#include "sdk/services/inventory/duskel.h"

namespace quorbit {
namespace {

constexpr std::string_view kPlacement = "BonusLevel1000";
constexpr std::string_view kAdTag = "SpecialLevelTriviaRW";
constexpr double kStartDelay = 1;
constexpr double kTickSeconds = 1;
// A full record makes GetStepSizeFromUserProgress return questionStepSize, and StartLevel compares
// that with this number, so a finished run is recognised properly only while questionStepSize is
// 10 as well.
constexpr int kDigitsOfAFullRun = 10;
constexpr int kRight = 2;
constexpr int kWrong = 1;

void SetActive(const Handle<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SendWithSnapShot(std::string_view event) { SendToFirebase(event, GameManager::Instance()->GetProfileSnapShot()); }

}  // namespace

// --- The render target ---

void WaterSortRenderTarget::Create(MirrorSelectAndDragController* mirror, ThreeDimWorldControllerBase* world) {
  if (!mirror || !world) return;
  // The cell is made before its mirror: the mirror's parts may not have found each other yet.
  if (!mirror->rawImage) mirror->rawImage = mirror->Owner().Find<Image>();
  const Handle<WorldToCanvasRenderer> renderer = mirror->Renderer();
  if (renderer && !renderer->RawImage) renderer->RawImage = mirror->rawImage;
  std::shared_ptr<const Texture> texture =
      renderer ? renderer->CreateRenderTexture(kWidth, kHeight) : std::make_shared<Texture>(kWidth, kHeight);
  if (mirror->rawImage) mirror->rawImage->texture = texture;
  // The image takes its copy of the shared pointer first, because the move leaves this one empty.
  world->Initialize(std::move(texture));
}

void WaterSortRenderTarget::Release(MirrorSelectAndDragController* mirror, ThreeDimWorldControllerBase* world) {
  if (!mirror || !world || !mirror->rawImage || !world->cam) return;
  if (const Handle<WorldToCanvasRenderer> renderer = mirror->Renderer()) renderer->ReleaseResources();
  mirror->rawImage->texture = nullptr;
  world->ReleaseResources();
}

// --- WaterSortBonusLevelManager ---

void WaterSortBonusLevelManager::Describe(Type<WaterSortBonusLevelManager>& type) {
  // ResetGame has two overloads, so the cast picks the one without arguments. StartLevel and
  // DecreaseRemainingTime are also scheduled by these names as strings, in OnCreate and through
  // kTick, so a rename has to change both places.
  type.Base<ThreeDimWorldBonusCellManager>()
      .Field("levelNo", &WaterSortBonusLevelManager::levelNo)
      .Field("levelQuestion", &WaterSortBonusLevelManager::levelQuestion)
      .Field("failAdsObject", &WaterSortBonusLevelManager::failAdsObject)
      .Field("adsObject", &WaterSortBonusLevelManager::adsObject)
      .Field("stopWatchContainer", &WaterSortBonusLevelManager::stopWatchContainer)
      .Field("stopWatchBar", &WaterSortBonusLevelManager::stopWatchBar)
      .Field("keyValue", &WaterSortBonusLevelManager::keyValue)
      .Field("keyText", &WaterSortBonusLevelManager::keyText)
      .Field("finalTransition", &WaterSortBonusLevelManager::finalTransition)
      .Field("correctSFX", &WaterSortBonusLevelManager::correctSFX)
      .Field("wrongSFX", &WaterSortBonusLevelManager::wrongSFX)
      .Field("selectedLevel", &WaterSortBonusLevelManager::selectedLevel)
      .Field("selectedLevelExtended", &WaterSortBonusLevelManager::selectedLevelExtended)
      .Handler("StartLevel", &WaterSortBonusLevelManager::StartLevel)
      .Handler("DecreaseRemainingTime", &WaterSortBonusLevelManager::DecreaseRemainingTime)
      .Handler("LevelFinish", &WaterSortBonusLevelManager::LevelFinish)
      .Handler("WrongAnswer", &WaterSortBonusLevelManager::WrongAnswer)
      .Handler("WatchAds", &WaterSortBonusLevelManager::WatchAds)
      .Handler("ResetGame", static_cast<void (WaterSortBonusLevelManager::*)()>(&WaterSortBonusLevelManager::ResetGame))
      .Handler("HintPressed", &WaterSortBonusLevelManager::HintPressed)
      .Handler("GiveHint", &WaterSortBonusLevelManager::GiveHint)
      .Handler("ReleaseResources", &WaterSortBonusLevelManager::ReleaseResources);
}

// Falls back to kDefaultDuration when there is no Init, no configuration, or a configured time of
// zero or less. The result is therefore at least 1, which the bar's division by _countdownFrom
// relies on.
int WaterSortBonusLevelManager::Duration() {
  const int configured =
      Init::IsCreated() && Init::Instance()->Config ? Init::Instance()->Config->WaterColorSortDuration : 0;
  return configured > 0 ? configured : kDefaultDuration;
}

void WaterSortBonusLevelManager::OnCreate() {
  setWorldParentToCell = false;
  ThreeDimWorldBonusCellManager::OnCreate();
  waterSortController = dynamic_cast<WaterSortGameController*>(worldController.Get());
  CreateRenderTextures();
  if (waterSortController) {
    // -1 stands for no extended level. Only the extended branch hands this cell to the controller,
    // which uses it to stop the stopwatch once the customer is served.
    if (selectedLevelExtended != -1) {
      waterSortController->cellManager = this;
      waterSortController->SetLevelData(selectedLevelExtended, true);
    } else {
      waterSortController->SetLevelData(selectedLevel, false);
    }
  }
  Invoke("StartLevel", kStartDelay);
}

void WaterSortBonusLevelManager::CreateRenderTextures() {
  WaterSortRenderTarget::Create(mirrorController.Get(), worldController.Get());
}

void WaterSortBonusLevelManager::ReleaseRenderTextures() {
  WaterSortRenderTarget::Release(mirrorController.Get(), worldController.Get());
}

void WaterSortBonusLevelManager::ReleaseResources() { ReleaseRenderTextures(); }

void WaterSortBonusLevelManager::StartLevel() {
  if (gamePlay) gamePlay->SetCorrectProgressBar(progressBarType);
  BaseBonusLevelCellManager::OnStart();
  PlayFirstSound();
  BonusLevel& record = Record();
  const int resume = GetStepSizeFromUserProgress();
  // A finished run is played again from the first part: its digits are kept in oldProgress and the
  // step goes back to 0. An unfinished one goes on where it stopped, so with ten parts three
  // digits give step 3.
  if (resume == kDigitsOfAFullRun) {
    oldProgress = record.progress;
    stepSize = 0;
  } else {
    stepSize = resume;
  }
  // While isStart is set, SetProgressLevel only redraws the text and the bar; without it this call
  // would append a miss to the record.
  isStart = true;
  SetProgressLevel(false);
  isStart = false;
  SetStar();
  // A run that passes this test moves into allCorrectProgress, which OnDestroy writes back whole,
  // so a weaker replay cannot spoil it. A positive allCorrectProgress also keeps LevelPartFinished
  // from skipping parts.
  if (TriviaAllCorrectControl(oldProgress)) {
    allCorrectProgress = oldProgress;
    oldProgress = 0;
    if (gamePlay) {
      if (auto* bar = dynamic_cast<ProgressBarTrivia*>(gamePlay->GetCurrentProgressBar(progressBarType))) {
        bar->SetCursor(0);
      }
    }
  }
  // Cleared only now, because the calls above still read the old digits for the bar and the stars.
  // An unfinished run keeps its digits: nine of them at step 9 of 10 give floor(9 + 1 * 0.9) = 9,
  // not 10.
  if (GetStepSizeFromUserProgress() == kDigitsOfAFullRun) record.progress = 0;
  SetActive(levelQuestion, true);
  SetActive(failAdsObject, false);
  if (gamePlay) gamePlay->SetActiveHintButton(false);
  SetActive(stopWatchContainer, true);
  StartStopwatch();
}

// --- The stopwatch ---

void WaterSortBonusLevelManager::StartStopwatch() {
  _countdownFrom = Duration();
  _remainingTime = _countdownFrom;
  // A repeat left over from an earlier start would make the seconds run down twice as fast.
  CancelInvoke(kTick);
  InvokeRepeating(kTick, kTickSeconds, kTickSeconds);
}

void WaterSortBonusLevelManager::DecreaseRemainingTime() {
  --_remainingTime;
  if (_remainingTime > 0) {
    if (stopWatchBar) {
      // The casts keep the division from being done in integers, where 29 of 30 would already be
      // 0.
      stopWatchBar->SetFillAmount(static_cast<float>(_remainingTime) / static_cast<float>(_countdownFrom));
    }
    return;
  }
  if (stopWatchBar) stopWatchBar->SetFillAmount(0);
  // The pour in the air finishes first: it may be the one that serves the customer.
  if (waterSortController && waterSortController->IsTransfer()) {
    _remainingTime = 1;
    return;
  }
  CancelInvoke(kTick);
  if (waterSortController) waterSortController->isActive = false;
  ShowRewardedPopUp();
}

void WaterSortBonusLevelManager::ShowRewardedPopUp(int /*type*/) {
  auto& basalto = *OrteliaGames::BasaltoCore::Basalto::Instance();
  const auto popup = basalto.Mount<ExtraTimePopUpControllerController>(basalto.UiRoot());
  if (!popup) return;
  popup->waterSortBonusController = this;
  popup->Open();
}

void WaterSortBonusLevelManager::ContinueGame(bool fromSuccess) {
  CancelInvoke(kTick);
  SetActive(stopWatchContainer, true);
  if (stopWatchBar) stopWatchBar->SetFillAmount(1);
  StartStopwatch();
  if (!waterSortController) return;
  waterSortController->isActive = true;
  if (fromSuccess) waterSortController->SetIsRewardGiven(false);
}

void WaterSortBonusLevelManager::StopTimer() { CancelInvoke(kTick); }

// --- Parts ---

void WaterSortBonusLevelManager::ResetGame(int stepNumber, bool fromSuccess) {
  // ContinueGame comes first because for a new part it clears the controller's reward flag, and
  // the reset then builds the extra tube locked or unlocked according to that flag.
  ContinueGame(fromSuccess);
  if (waterSortController) waterSortController->ResetGame(stepNumber, false, fromSuccess);
}

void WaterSortBonusLevelManager::ResetGame() {
  // With the second argument true the controller reloads the data it already has, so stepSize does
  // not choose the puzzle here.
  if (waterSortController) waterSortController->ResetGame(stepSize, true, false);
}

void WaterSortBonusLevelManager::Play(const Handle<Transition>& transition) {
  if (transition) transition->Play();
}

void WaterSortBonusLevelManager::SendPartEvent(std::string_view event, int partNo) {
  const BonusLevelData& level = Record().levelInfo;
  SendToFirebase(event, EventParameters{{std::string(AppConstants::FIRParamSpNo), std::to_string(level.levelNo)},
                                        {std::string(AppConstants::FIRParamSpQcode), level.prefabName},
                                        {std::string(AppConstants::FIRParamSpPartNo), std::to_string(partNo)}});
}

void WaterSortBonusLevelManager::Finish() {
  StopTimer();
  Play(finalTransition);
}

void WaterSortBonusLevelManager::LevelPartFinished() {
  // The sound belongs to the part just served, so it is taken before the step moves on. The list
  // may be shorter than the number of parts, in which case no sound is played.
  if (stepSize >= 0 && stepSize < static_cast<int>(correctSFX.size())) Play(correctSFX[stepSize]);
  ++stepSize;
  SetProgressLevel(true);
  SetStar();
  if (stepSize >= questionStepSize) return Finish();
  ResetGame(stepSize, true);
  // Part numbers in the events count from 1. After the first part stepSize is 1, so this reports
  // part 1 as complete and, when no part is skipped, the event at the end reports part 2 as shown.
  SendPartEvent("ev_spec_level_part_complete", stepSize);
  // Parts served in an earlier run count again, up to the first that was missed.
  if (TriviaProgressList(oldProgress) && allCorrectProgress <= 0) {
    const std::vector<int> earlier = *TriviaProgressList(oldProgress);
    BonusLevel& record = Record();
    while (stepSize < static_cast<int>(earlier.size()) && earlier[stepSize] == kRight) {
      ++stepSize;
      record.progress = record.progress * 10 + kRight;
      SetProgressText();
      if (stepSize >= questionStepSize) {
        SetStar();
        return Finish();
      }
    }
  }
  SendPartEvent("ev_spec_level_part_show", stepSize + 1);
}

// Adds a miss to the record but leaves stepSize alone, so that ReplayLevel can take the digit off
// again and offer the same part. Once all parts are done, a late call does nothing.
void WaterSortBonusLevelManager::WrongAnswer() {
  if (stepSize >= questionStepSize) return;
  Play(wrongSFX);
  SetProgressLevel(false);
  SetStar();
  AdsOpen();
}

void WaterSortBonusLevelManager::AdsOpen() {
  SetActive(failAdsObject, true);
  SetActive(adsObject, true);
}

void WaterSortBonusLevelManager::WatchAds() {
  using OrteliaGames::DuskelModule::Duskel;
  if (Duskel::GetOwnedQuantity("it-ticket") <= 0 &&
      (!GameManager::IsInternetConnection() || !GameManager::IsRewardedLoaded(std::string(kPlacement)))) {
    return;
  }
  // The callbacks can run after the level has been closed, so success holds a handle and tests it.
  // The rewarded events are sent either way; the replay happens only while the level exists.
  const Handle<WaterSortBonusLevelManager> self = this;
  const auto succeeded = [self] {
    SendWithSnapShot("ev_rewarded_show");
    SendWithSnapShot("ev_rewarded_complete");
    SendToAdjust("rw_trivia");
    if (!self) return;
    self->ReplayLevel();
    const BonusLevelData& level = self->Record().levelInfo;
    SendToFirebase("ev_spec_level_rw_continue",
                   EventParameters{{std::string(AppConstants::FIRParamSpNo), std::to_string(level.levelNo)},
                                   {std::string(AppConstants::FIRParamSpQcode), level.prefabName}});
  };
  const auto failed = [] {
    SendWithSnapShot("ev_rewarded_show");
    SendWithSnapShot("ev_rewarded_failed");
    LogInfo("Ads not finished, no reward");
  };
  AdManager::Instance()->ShowRewardedVideo(std::string(kPlacement), succeeded, failed, std::string(kAdTag));
}

void WaterSortBonusLevelManager::ReplayLevel() {
  BonusLevel& record = Record();
  record.progress = RemoveLastTriviaDigit(record.progress);
  if (gamePlay) {
    if (auto* bar = dynamic_cast<ProgressBarTrivia*>(gamePlay->GetCurrentProgressBar(progressBarType))) {
      bar->SetCursor(stepSize);
    }
  }
  if (keyText) keyText->text = std::to_string(keyValue);
  // Passing false keeps an extra tube that was already unlocked: the controller notes the unlock
  // before it destroys the tubes.
  ResetGame(stepSize, false);
  SetActive(levelQuestion, true);
  SetActive(failAdsObject, false);
}

void WaterSortBonusLevelManager::LevelFinish() { BonusLevelManager::Instance().DestroyActiveLevel(false); }

void WaterSortBonusLevelManager::GiveHint() {
  if (waterSortController) waterSortController->OnHint();
}

// --- Progress and stars ---

void WaterSortBonusLevelManager::SetProgressLevel(bool isTriviaCorrect) {
  if (!isStart) {
    BonusLevel& record = Record();
    const int digit = isTriviaCorrect ? kRight : kWrong;
    // Digits are added at the right end: 22 followed by a miss becomes 221.
    record.progress = record.progress == 0 ? digit : record.progress * 10 + digit;
  }
  SetProgressText();
}

void WaterSortBonusLevelManager::SetProgressText() {
  // After the last part stepSize equals questionStepSize, and with ten parts the cap keeps the
  // text at 10 / 10 instead of 11 / 10.
  progressText = Format("{0} / {1}", std::min(stepSize + 1, questionStepSize), questionStepSize);
  if (!gamePlay) return;
  if (auto* bar = dynamic_cast<ProgressBarTrivia*>(gamePlay->GetCurrentProgressBar(progressBarType))) {
    bar->SetProgress(progressText, Record().progress, true);
  }
}

void WaterSortBonusLevelManager::SetStar() {
  const std::optional<std::vector<int>> digits = TriviaProgressList(Record().progress);
  if (!digits) return;
  const auto right = static_cast<double>(std::ranges::count(*digits, kRight));
  // Rounds down, so four parts served give 1 star (1.2), seven give 2 (2.1) and only all ten give
  // 3.
  const int stars = static_cast<int>(std::floor(3 * std::min(1.0, right / kDigitsOfAFullRun)));
  Record().Star = std::max(Record().Star, stars);
}

int WaterSortBonusLevelManager::GetStepSizeFromUserProgress() {
  const std::optional<std::vector<int>> digits = TriviaProgressList(Record().progress);
  if (!digits) return 0;
  const double share = std::min(1.0, static_cast<double>(digits->size()) / kDigitsOfAFullRun);
  // Moves from the current step towards questionStepSize by the share of digits present, so the
  // result depends on stepSize too. With ten parts, three digits give 3 from step 0, but floor(3 +
  // 7 * 0.3) = 5 from step 3.
  return static_cast<int>(std::floor(stepSize + (questionStepSize - stepSize) * share));
}

void WaterSortBonusLevelManager::OnDestroy() {
  CancelInvoke(kTick);
  if (gamePlay) {
    if (auto* bar = dynamic_cast<ProgressBarTrivia*>(gamePlay->GetCurrentProgressBar(progressBarType))) {
      bar->SetProgress("0/10", 0, true);
    }
  }
  ThreeDimWorldBonusCellManager::OnDestroy();
  if (mirrorController) mirrorController->Dispose();
  BonusLevel& record = Record();
  // The kept run is put back as it was and the digits of this one are dropped. Otherwise the two
  // runs are combined, provided both have digits.
  if (allCorrectProgress > 0) {
    record.progress = allCorrectProgress;
  } else if (oldProgress != 0 && record.progress != 0) {
    record.progress = SetTriviaProgress(oldProgress, record.progress);
  }
}

// --- ColorWaterSortCellManager ---

namespace {

// Plays only the first chain. The test for an empty list matters because front() on one is
// undefined.
void PlayFirstChain(const Handle<SceneObject>& object) {
  if (!object) return;
  if (const std::vector<Transition*> chains = Transition::ChainsOf(*object); !chains.empty()) chains.front()->PlaySet();
}

}  // namespace

void ColorWaterSortCellManager::Describe(Type<ColorWaterSortCellManager>& type) {
  type.Base<ThreeDimWorldBaseCellManager>()
      .Field("transparentColor", &ColorWaterSortCellManager::transparentColor)
      .Field("refusedPourObject", &ColorWaterSortCellManager::refusedPourObject)
      .Field("pouredObject", &ColorWaterSortCellManager::pouredObject)
      .Field("queueTapsWhilePouring", &ColorWaterSortCellManager::queueTapsWhilePouring)
      .Field("selectedLevel", &ColorWaterSortCellManager::selectedLevel)
      .Field("selectedLevelExtended", &ColorWaterSortCellManager::selectedLevelExtended)
      .Handler("ResetGame", &ColorWaterSortCellManager::ResetGame)
      .Handler("HintPressed", &ColorWaterSortCellManager::HintPressed)
      .Handler("GiveHint", &ColorWaterSortCellManager::GiveHint)
      .Handler("ReleaseResources", &ColorWaterSortCellManager::ReleaseResources);
}

void ColorWaterSortCellManager::OnCreate() {
  setWorldParentToCell = false;
  ThreeDimWorldBaseCellManager::OnCreate();
  WaterSortRenderTarget::Create(mirrorController.Get(), worldController.Get());
  waterSortController = dynamic_cast<WaterSortGameController*>(worldController.Get());
  if (!waterSortController) return;
  waterSortController->answerRefusedPours = static_cast<bool>(refusedPourObject);
  waterSortController->queueTapsWhilePouring = queueTapsWhilePouring;
  // The settings and subscriptions are in place before SetLevelData builds the tubes, so the first
  // pour already reaches them. Both handlers read their field when they run, and do nothing if it
  // is empty.
  waterSortController->OnRefusedPourDelegate.Subscribe(this, [this] { PlayFirstChain(refusedPourObject); });
  waterSortController->OnPouredDelegate.Subscribe(this, [this] { PlayFirstChain(pouredObject); });
  if (selectedLevelExtended == -1) {
    waterSortController->SetLevelData(selectedLevel, false);
  } else {
    waterSortController->SetLevelData(selectedLevelExtended, true);
  }
}

void ColorWaterSortCellManager::ResetGame() {
  if (waterSortController) waterSortController->ResetGame();
}

// The controller answers by offering the video for the extra tube, if that is still locked.
void ColorWaterSortCellManager::GiveHint() {
  if (waterSortController) waterSortController->OnHint();
}

void ColorWaterSortCellManager::ReleaseResources() {
  WaterSortRenderTarget::Release(mirrorController.Get(), worldController.Get());
}

void ColorWaterSortCellManager::OnDestroy() {
  if (hintHandle.IsRunning()) hintHandle.Stop();
  if (tutorialHandle.IsRunning()) tutorialHandle.Stop();
  BaseCellManager::OnDestroy();
  if (mirrorController) mirrorController->Dispose();
}

}  // namespace quorbit
