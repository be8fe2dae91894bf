#pragma once

#include <string>
#include <vector>

#include "engine/motion/transition.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "game/bonus/world/three_dim_world.h"

namespace quorbit {

class WaterSortGameController;

// The timed water-sort bonus level: a series of parts, each a customer's order to pour against a stopwatch. When the
// time runs out the extra-time popup offers another go for a video. Its progress keeps one digit per part, as the
// trivia levels do (2 for a part served, 1 for a miss), and its stars follow the parts served.
class WaterSortBonusLevelManager : public ThreeDimWorldBonusCellManager {
 public:
  static constexpr int kDefaultDuration = 30;
  static constexpr int kParts = 10;

  static void Describe(Type<WaterSortBonusLevelManager>& type);

  void StartLevel();
  void DecreaseRemainingTime();
  void ShowRewardedPopUp(int type = 0);
  // Another go at the part on screen with the full time; `fromSuccess` when the part is a new one, whose extra tube
  // starts locked.
  void ContinueGame(bool fromSuccess);
  void StopTimer();
  void ResetGame(int stepNumber, bool fromSuccess);
  // The puzzle on screen again, with the same customer; the stopwatch runs on.
  void ResetGame();
  void LevelPartFinished();
  void WrongAnswer();
  void AdsOpen();
  void WatchAds();
  void ReplayLevel();
  void LevelFinish();
  void HintPressed(int /*unused*/) { GiveHint(); }
  void GiveHint();
  void ReleaseResources();
  void CreateRenderTextures();
  void ReleaseRenderTextures();

  void HintButtonPressed() override {}
  void SetProgressLevel(bool isTriviaCorrect) override;
  int GetStepSizeFromUserProgress() override;
  void SetStar() override;
  void OnSuccess() override { LevelPartFinished(); }

  void SetProgressText();
  // The seconds the stopwatch starts from.
  static int Duration();
  int RemainingTime() const { return _remainingTime; }
  int StepSize() const { return stepSize; }
  Handle<WaterSortGameController> Controller() const { return waterSortController; }

  std::string levelNo;
  Handle<SceneObject> levelQuestion;
  Handle<SceneObject> failAdsObject;
  Handle<SceneObject> adsObject;
  Handle<SceneObject> stopWatchContainer;
  Handle<Image> stopWatchBar;
  bool isStart = false;
  int keyValue = 0;
  Handle<Text> keyText;
  Handle<Transition> finalTransition;
  std::vector<Handle<Transition>> correctSFX;
  Handle<Transition> wrongSFX;
  double oldProgress = 0;
  double allCorrectProgress = 0;
  int selectedLevel = 0;
  int selectedLevelExtended = -1;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  static constexpr std::string_view kTick = "DecreaseRemainingTime";

  void StartStopwatch();
  void Finish();
  void SendPartEvent(std::string_view event, int partNo);
  static void Play(const Handle<Transition>& transition);

  Handle<WaterSortGameController> waterSortController;
  int _remainingTime = 0;
  int _countdownFrom = kDefaultDuration;
};

// A regular level whose riddle is one water-sort puzzle: serving the customer, or sorting the tubes, wins it.
class ColorWaterSortCellManager : public ThreeDimWorldBaseCellManager {
 public:
  static void Describe(Type<ColorWaterSortCellManager>& type);

  void ResetGame();
  void HintPressed(int /*unused*/) { GiveHint(); }
  void GiveHint();
  void ReleaseResources();

  Color transparentColor{1, 1, 1, 0};
  // What the level's own scene does when a pour is refused: its first chain plays, and the lifted tube sloshes its
  // juice back rather than another tube being lifted.
  Handle<SceneObject> refusedPourObject;
  // And what it does after each pour that the rules allow.
  Handle<SceneObject> pouredObject;
  // Whether taps made while a pour is under way are played once it has settled, rather than lost.
  bool queueTapsWhilePouring = false;
  int selectedLevel = 0;
  int selectedLevelExtended = -1;
  Handle<WaterSortGameController> Controller() const { return waterSortController; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  Handle<WaterSortGameController> waterSortController;
  TaskHandle hintHandle;
  TaskHandle tutorialHandle;
};

// The texture both water-sort cells show their world through.
struct WaterSortRenderTarget {
  static constexpr int kWidth = 1024;
  static constexpr int kHeight = 1536;

  static void Create(MirrorSelectAndDragController* mirror, ThreeDimWorldControllerBase* world);
  static void Release(MirrorSelectAndDragController* mirror, ThreeDimWorldControllerBase* world);
};

}  // namespace quorbit
