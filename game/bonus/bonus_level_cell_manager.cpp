/*
 * Turns a bonus level's steps into a fraction stored in the player's record, and derives the
 * percentage, the resume step and the stars from it. OnCreate joins the level to its gameplay
 * frame, and OnDestroy takes the hint hook off again. SetProgressLevel has to run before SetStar,
 * which reads the fraction it stored. The trivia functions work on plain numbers instead: they
 * split a number into digits, compare or merge those, and join them again.
 */
#include "game/bonus/bonus_level_cell_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "game/bonus/bonus_game_play_manager.h"
#include "sdk/services/inventory/duskel.h"

namespace quorbit {
namespace {

// Ten digits can reach 2222222222, which overflows a 32-bit int but is exact in a double.
constexpr std::size_t kMaxTriviaDigits = 10;

// Two digit lists, position by position; where only one has a digit, that one.
double MergeDigits(double oldValue, double progressValue, const auto& pick) {
  // A run without digits becomes an empty list, so the other run's digits pass through unchanged.
  // For 212 and 1221, the larger digits give 2221 and the smaller ones 1121; the last 1 has no
  // partner and is kept.
  const std::vector<int> a = BaseBonusLevelCellManager::TriviaProgressList(oldValue).value_or(std::vector<int>{});
  const std::vector<int> b = BaseBonusLevelCellManager::TriviaProgressList(progressValue).value_or(std::vector<int>{});
  std::vector<int> merged(std::max(a.size(), b.size()));
  for (std::size_t i = 0; i < merged.size(); ++i) {
    if (i < a.size() && i < b.size()) {
      merged[i] = pick(a[i], b[i]);
    } else {
      merged[i] = i < a.size() ? a[i] : b[i];
    }
  }
  return BaseBonusLevelCellManager::TriviaProgressDouble(merged);
}

}  // namespace

void BaseBonusLevelCellManager::Describe(Type<BaseBonusLevelCellManager>& type) {
  type.Base<BaseCellManager>()
      .Field("progressBarType", &BaseBonusLevelCellManager::progressBarType)
      .Handler("HintButtonListener", &BaseBonusLevelCellManager::HintButtonListener);
}

BonusLevel& BaseBonusLevelCellManager::Record() { return userLevelData ? *userLevelData : scratch; }

void BaseBonusLevelCellManager::OnCreate() {
  BaseCellManager::OnCreate();
  BonusGamePlayManager* frame = Owner().FindInParents<BonusGamePlayManager>();
  if (!frame) {
    LogInfo("Can not Find gamePlay object");
    return;
  }
  // A frame assigned before creation wins over the one found among the parents.
  if (!gamePlay) gamePlay = frame;
  gamePlay->SetActiveHintButton(false);
  // The callback holds a raw `this`, so OnDestroy must remove it before the level is gone.
  gamePlay->AddHintListener([this] { HintButtonListener(); });
  gamePlay->SetCorrectProgressBar(progressBarType);
}

void BaseBonusLevelCellManager::OnDestroy() {
  LogInfo("print base started");
  if (gamePlay) gamePlay->RemoveHintListener();
}

void BaseBonusLevelCellManager::SetProgressLevel(bool /*isTriviaCorrect*/) {
  float p = questionStepSize == 0 ? 0.0f : static_cast<float>(stepSize) / static_cast<float>(questionStepSize);
  p = std::clamp(p, 0.0f, 1.0f);
  // Stored before the frame is checked, so progress counts even when there is no bar to show it.
  Record().progress = p;
  // The percentage in whole numbers, rounded up: 1 of 3 shows 34, and 3 of 5 shows 60, not the 61 of a float.
  const int steps = std::clamp(stepSize, 0, std::max(questionStepSize, 0));
  const int percent = questionStepSize <= 0 ? 0 : (100 * steps + questionStepSize - 1) / questionStepSize;
  progressText = Format("%{0}", percent);
  if (!gamePlay) return;
  if (auto* bar = dynamic_cast<BonusLevelProgressBar*>(gamePlay->GetCurrentProgressBar(progressBarType))) {
    bar->SetProgress(progressText);
  }
}

int BaseBonusLevelCellManager::GetStepSizeFromUserProgress() {
  const float t = std::clamp(static_cast<float>(Record().progress), 0.0f, 1.0f);
  // Interpolates from the current stepSize, not from zero: with 6 steps and progress 0.5 it gives
  // 3 from step 0, but 4 from step 2.
  return static_cast<int>(static_cast<float>(stepSize) + static_cast<float>(questionStepSize - stepSize) * t);
}

void BaseBonusLevelCellManager::SetStar() {
  BonusLevel& record = Record();
  if (record.IsFinished) return;
  // Truncation makes each star cost a full third: 0.5 gives 1.5, hence one star, and only 1.0
  // gives three.
  const int stars = static_cast<int>(3.0f * std::clamp(static_cast<float>(record.progress), 0.0f, 1.0f));
  record.Star = std::max(record.Star, stars);
}

void BaseBonusLevelCellManager::GainFinalReward() {
  BonusLevel& record = Record();
  // From here on SetStar changes nothing, so the last stars must be set before this call.
  record.IsFinished = true;
  for (const BonusLevelReward& reward : record.levelInfo.rewards) {
    OrteliaGames::DuskelModule::Duskel::AddItem(reward.itemId, reward.itemQuantity);
  }
}

// --- Trivia numbers ---

std::optional<std::vector<int>> BaseBonusLevelCellManager::TriviaProgressList(double value) {
  // Written as a negated comparison so that NaN is turned away too.
  if (!(value > 0)) return std::nullopt;
  int count = 1;
  for (double rest = value; rest > 9; rest /= 10) ++count;
  const std::string text = Format("{0}", std::llround(value));
  std::vector<int> digits(count, 0);
  for (int i = count - 1; i >= 0; --i) {
    const char c = i < static_cast<int>(text.size()) ? text[i] : '\0';
    digits[i] = c >= '0' && c <= '9' ? c - '0' : 2;
  }
  return digits;
}

double BaseBonusLevelCellManager::TriviaProgressDouble(const std::vector<int>& digits) {
  if (digits.empty()) return -1;
  double value = digits[0];
  for (std::size_t i = 1; i < std::min(digits.size(), kMaxTriviaDigits); ++i) value = value * 10 + digits[i];
  return value;
}

double BaseBonusLevelCellManager::SetTriviaProgress(double oldValue, double progressValue) {
  return MergeDigits(oldValue, progressValue, [](int a, int b) { return std::max(a, b); });
}

double BaseBonusLevelCellManager::SetTriviaAllCorrectProcess(double oldValue, double progressValue) {
  return MergeDigits(oldValue, progressValue, [](int a, int b) { return std::min(a, b); });
}

double BaseBonusLevelCellManager::RemoveLastTriviaDigit(double progress) {
  // 212 becomes 21, and a single digit becomes 0, which TriviaProgressList reads as no answers.
  return std::floor(std::llround(progress) / 10.0);
}

bool BaseBonusLevelCellManager::TriviaAllCorrectControl(double oldProgress) const {
  const std::optional<std::vector<int>> digits = TriviaProgressList(oldProgress);
  if (!digits) return false;
  int rightInARow = 0;
  for (const int digit : *digits) {
    if (digit != 2) break;
    // With 3 questions, 2221 passes at its third digit, while 2122 stops at its second.
    if (++rightInARow >= questionStepSize) return true;
  }
  return false;
}

}  // namespace quorbit
