#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/render/image.h"
#include "engine/render/pictures.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/bonus/bonus_level_data.h"
#include "game/startup/profile/user_profile.h"

namespace quorbit {

// A bar of the bonus gameplay frame. Each level shows the one of its type.
class BaseBonusLevelProgress : public Component {
 public:
  static void Describe(Type<BaseBonusLevelProgress>& type);

  ProgressBarType barType = ProgressBarType::BaseProgress;
};

// The level's title and the share of its steps done.
class BonusLevelProgressBar : public BaseBonusLevelProgress {
 public:
  static constexpr std::string_view SPECIAL_LEVEL = "Special Level";

  static void Describe(Type<BonusLevelProgressBar>& type);

  // Fills to the record's progress, and shows the text unless it is empty.
  void SetProgress(const std::string& progressText);

  Handle<Text> levelNumber;
  Handle<Text> progressText;
  Handle<Image> progressImage;
  BonusLevel* userLevelInfo = nullptr;
  std::string specialLevelText;

 protected:
  void OnEnable() override;
};

// Three stars over a bar that fills by thirds.
class ProgressBarWithStar : public BaseBonusLevelProgress {
 public:
  static void Describe(Type<ProgressBarWithStar>& type);

  // Fills to value / 3 in a second, then lights that many stars.
  void SetProgress(int value);
  void SetStarProgress(int value);

  std::vector<Handle<Image>> stars;
  Handle<Image> progress;
  std::vector<PictureRef> starSprites;  // An empty star, then an earned one.

 private:
  Tween fill;
};

// One slot per trivia question, marked right or wrong, and a cursor over the question being asked.
class ProgressBarTrivia : public BaseBonusLevelProgress {
 public:
  static void Describe(Type<ProgressBarTrivia>& type);

  void SetProgress(const std::string& progressText, double value, bool isWaterSortLevel);
  // Marks a slot per digit: right, or wrong (hidden instead in the water-sort level, whose misses are not shown).
  void SetAnswerProgress(double value, bool isWaterSortLevel);
  void SetCursor(int stepSize);

  std::vector<PictureRef> answerIcons;  // The wrong-answer icon, then the right-answer one.
  std::vector<Handle<Image>> answers;
  Handle<Text> progressText;
  Handle<SceneObject> cursor;

 protected:
  void OnEnable() override;

 private:
  float SlotX(int slot) const;
  void MoveCursor(int slot, float duration);

  Tween cursorMove;
};

// The frame around a bonus level: its hint and home buttons and its bars. The level in play wires the hint button;
// the home button leaves the level.
class BonusGamePlayManager : public Component {
 public:
  static void Describe(Type<BonusGamePlayManager>& type);

  void SetActiveHintButton(bool isActive);
  void AddHintListener(std::function<void()> hintCallback);
  void RemoveHintListener();
  // Shows the bar of that type alone.
  void SetCorrectProgressBar(ProgressBarType barType);
  BaseBonusLevelProgress* GetCurrentProgressBar(ProgressBarType barType) const;
  void HomeButtonPressed();

  Handle<SceneObject> bonusGamePlay;
  Handle<Button> hintButton, nextButton, homeButton, vuzedPointButton;
  std::vector<Handle<BaseBonusLevelProgress>> progressBars;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace quorbit
