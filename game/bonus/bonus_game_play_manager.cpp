/*
 * Drives the frame around a bonus level: the home and hint buttons and one of several progress
 * bars. BonusGamePlayManager hides its bars and shows the first one whose barType matches, and
 * each kind of bar turns progress into a fill, icons, text or a cursor position in its own way.
 * The star and trivia bars animate, and stop the running tween before they start another.
 */
#include "game/bonus/bonus_game_play_manager.h"

#include "engine/core/format.h"
#include "engine/motion/tweens.h"
#include "engine/text/localization.h"
#include "game/bonus/bonus_level_cell_manager.h"
#include "game/bonus/bonus_level_manager.h"
#include "game/flow/game_manager.h"

namespace quorbit {
namespace {

constexpr float kStarFillTime = 1;
constexpr float kCursorResetTime = 0.25f;
constexpr float kCursorMoveTime = 0.5f;
constexpr float kCursorSettleTime = 0.1f;
// Index of the tenth slot, where the cursor stays once ten answers are in.
constexpr int kLastSlot = 9;

}  // namespace

void BaseBonusLevelProgress::Describe(Type<BaseBonusLevelProgress>& type) {
  // The three bars below take this field in through Base, so they do not describe it themselves.
  type.Field("barType", &BaseBonusLevelProgress::barType);
}

// --- The percentage bar ---

void BonusLevelProgressBar::Describe(Type<BonusLevelProgressBar>& type) {
  type.Base<BaseBonusLevelProgress>()
      .Field("levelNumber", &BonusLevelProgressBar::levelNumber)
      .Field("progressText", &BonusLevelProgressBar::progressText)
      .Field("progressImage", &BonusLevelProgressBar::progressImage);
}

void BonusLevelProgressBar::OnEnable() {
  // Translated once, when the bar is first shown: content is built before the languages are loaded.
  if (specialLevelText.empty()) {
    specialLevelText = The<Localization>().Translate(std::string(SPECIAL_LEVEL), std::string(SPECIAL_LEVEL));
  }
  BonusLevelManager& manager = BonusLevelManager::Instance();
  // Keeps the address of the record, not a copy, so SetProgress sees later changes to it. The
  // record has to outlive that use; each enable looks it up again for the level then active.
  userLevelInfo = &manager.GetUserLevelFromLevelData(manager.activeLevelData);
  if (levelNumber) levelNumber->SetText(Format("{0} {1}", specialLevelText, manager.activeLevelData.levelNo));
}

void BonusLevelProgressBar::SetProgress(const std::string& text) {
  // The fill comes from the level's record and not from the text, so the record must be up to date
  // before this call. An empty text keeps the label as it was.
  if (progressImage && userLevelInfo) progressImage->SetFillAmount(static_cast<float>(userLevelInfo->progress));
  if (progressText && !text.empty()) progressText->SetText(text);
}

// --- The star bar ---

void ProgressBarWithStar::Describe(Type<ProgressBarWithStar>& type) {
  type.Base<BaseBonusLevelProgress>()
      .Field("stars", &ProgressBarWithStar::stars)
      .Field("progress", &ProgressBarWithStar::progress)
      .Field("starSprites", &ProgressBarWithStar::starSprites);
}

void ProgressBarWithStar::SetProgress(int value) {
  // Two tweens would otherwise write the same fill amount at once.
  fill.Kill();
  // With no image there is no tween to wait for, so the stars change at once.
  if (!progress) return SetStarProgress(value);
  // Three stars make a full bar: a value of 2 fills it to about 0.667. The stars themselves change
  // only when the fill completes.
  fill = TweenTo(*progress, progress->fillAmount, static_cast<float>(value) / 3.0f, kStarFillTime);
  fill.SetEase(Ease::OutCubic).OnComplete([this, value] { SetStarProgress(value); });
}

void ProgressBarWithStar::SetStarProgress(int value) {
  // Needs both pictures: index 0 for a star not reached, index 1 for one that is.
  if (starSprites.size() < 2) return;
  for (std::size_t i = 0; i < stars.size(); ++i) {
    // A value of 2 with three stars gives pictures 1, 1, 0. The cast keeps the comparison signed,
    // so a negative value lights no star.
    if (stars[i]) stars[i]->art = starSprites[static_cast<int>(i) < value ? 1 : 0];
  }
}

// --- The trivia bar ---

void ProgressBarTrivia::Describe(Type<ProgressBarTrivia>& type) {
  type.Base<BaseBonusLevelProgress>()
      .Field("answerIcons", &ProgressBarTrivia::answerIcons)
      .Field("answers", &ProgressBarTrivia::answers)
      .Field("progressText", &ProgressBarTrivia::progressText)
      .Field("cursor", &ProgressBarTrivia::cursor);
}

void ProgressBarTrivia::OnEnable() {
  // Hides the icons left from an earlier showing, before the cursor goes back to the first slot.
  for (const Handle<Image>& slot : answers) {
    if (slot) slot->Owner().SetActive(false);
  }
  MoveCursor(0, kCursorResetTime);
}

float ProgressBarTrivia::SlotX(int slot) const {
  // For a slot that does not exist the answer is the cursor's own x, so the move leaves it in
  // place. The cursor is read without a test, so callers check it first.
  if (slot < 0 || slot >= static_cast<int>(answers.size()) || !answers[slot]) return cursor->LocalPosition().x;
  return answers[slot]->Owner().LocalPosition().x;
}

void ProgressBarTrivia::MoveCursor(int slot, float duration) {
  if (!cursor) return;
  cursorMove.Kill();
  const Vec2 from = cursor->LocalPosition();
  cursorMove = MoveTo(*cursor, {SlotX(slot), from.y}, duration);
}

void ProgressBarTrivia::SetProgress(const std::string& text, double value, bool isWaterSortLevel) {
  SetAnswerProgress(value, isWaterSortLevel);
  if (progressText && !text.empty()) progressText->SetText(text);
}

void ProgressBarTrivia::SetAnswerProgress(double value, bool isWaterSortLevel) {
  const std::optional<std::vector<int>> digits = BaseBonusLevelCellManager::TriviaProgressList(value);
  // No list of digits leaves icons and cursor as they are.
  if (!digits) return;
  for (std::size_t i = 0; i < digits->size() && i < answers.size(); ++i) {
    Image* slot = answers[i].Get();
    if (!slot) continue;
    // Each digit stands for one answer: 1 is a wrong one, other digits count as right.
    const bool right = (*digits)[i] != 1;
    if (!right && isWaterSortLevel) {
      // Water sort levels show no icon for a wrong answer. The slot is hidden explicitly, since an
      // earlier call may have shown it.
      slot->Owner().SetActive(false);
      continue;
    }
    slot->Owner().SetActive(true);
    if (answerIcons.size() >= 2) slot->art = answerIcons[right ? 1 : 0];
  }
  const int count = static_cast<int>(digits->size());
  // The count is also the index of the next free slot: with four answers in slots 0 to 3 the
  // cursor goes to slot 4. From ten on it is held at slot 9.
  MoveCursor(count >= 10 ? kLastSlot : count, kCursorMoveTime);
}

void ProgressBarTrivia::SetCursor(int stepSize) {
  if (!cursor) return;
  cursorMove.Kill();
  const float x = SlotX(stepSize);
  const float y = cursor->LocalPosition().y;
  Sequence sequence(*cursor);
  // The settling move is inserted at 0.5, just where the first move ends, so the sequence lasts
  // 0.6 in all.
  sequence.Append(MoveTo(*cursor, {x, y}, kCursorMoveTime))
      .Insert(kCursorMoveTime, MoveTo(*cursor, {x, y}, kCursorSettleTime));
  // Stored in the same member as a plain move, so the next Kill stops the whole sequence.
  cursorMove = sequence;
}

// --- The frame ---

void BonusGamePlayManager::Describe(Type<BonusGamePlayManager>& type) {
  type.Field("bonusGamePlay", &BonusGamePlayManager::bonusGamePlay)
      .Field("hintButton", &BonusGamePlayManager::hintButton)
      .Field("nextButton", &BonusGamePlayManager::nextButton)
      .Field("homeButton", &BonusGamePlayManager::homeButton)
      .Field("vuzedPointButton", &BonusGamePlayManager::vuzedPointButton)
      .Field("progressBars", &BonusGamePlayManager::progressBars)
      .Handler("HomeButtonPressed", &BonusGamePlayManager::HomeButtonPressed);
}

void BonusGamePlayManager::OnEnable() {
  if (homeButton) homeButton->onTap.Subscribe(this, &BonusGamePlayManager::HomeButtonPressed);
}

void BonusGamePlayManager::OnDisable() {
  // Removes what this manager put on the home button. Hint listeners sit on another button and
  // stay until RemoveHintListener is called.
  if (homeButton) homeButton->onTap.UnsubscribeAll(this);
}

void BonusGamePlayManager::SetActiveHintButton(bool isActive) {
  if (hintButton) hintButton->Owner().SetActive(isActive);
}

void BonusGamePlayManager::AddHintListener(std::function<void()> hintCallback) {
  if (!hintButton) return;
  // Subscribed with this manager as owner, which lets RemoveHintListener remove it without knowing
  // the callback. An empty callback is accepted and does nothing on a tap.
  hintButton->onTap.Subscribe(this, [callback = std::move(hintCallback)] {
    if (callback) callback();
  });
}

void BonusGamePlayManager::RemoveHintListener() {
  if (hintButton) hintButton->onTap.UnsubscribeAll(this);
}

void BonusGamePlayManager::SetCorrectProgressBar(ProgressBarType barType) {
  // Hiding the bars first leaves at most one of them switched on here; when no bar has the type,
  // they all stay hidden.
  for (const Handle<BaseBonusLevelProgress>& bar : progressBars) {
    if (bar) bar->Owner().SetActive(false);
  }
  if (BaseBonusLevelProgress* bar = GetCurrentProgressBar(barType)) bar->Owner().SetActive(true);
}

BaseBonusLevelProgress* BonusGamePlayManager::GetCurrentProgressBar(ProgressBarType barType) const {
  for (const Handle<BaseBonusLevelProgress>& bar : progressBars) {
    // The first match wins if two bars share a type, and empty handles are passed over.
    if (bar && bar->barType == barType) return bar.Get();
  }
  return nullptr;
}

void BonusGamePlayManager::HomeButtonPressed() {
  BonusLevelManager::Instance().DestroyActiveLevel(true);
  GameManager::Instance()->ResetLevelTimer();
}

}  // namespace quorbit
