#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/motion/skeleton.h"
#include "engine/scene/resources.h"
#include "game/bonus/cups/cup_shuffler.h"
#include "game/bonus/cups/shuffle_cup.h"
#include "game/bonus/gamble/gamble.h"

namespace quorbit {

// The cup game: a prize lies under one of the cups; they lift to show it, come down, and slide about while the
// figure behind them shuffles; then the player picks one, and each pick costs a video. The right cup wins the prize.
// A first miss gives one last chance with a new shuffle, the prize staying under the same cup; a second ends the
// game. The cups take picks only between the end of a shuffle and a paid pick.
class CupShuffleController : public Component, public IGamble {
 public:
  static constexpr std::string_view OpenID = ShuffleCup::kOpenTrigger;
  static constexpr std::string_view CloseID = ShuffleCup::kCloseTrigger;
  static constexpr std::string_view IsFullID = ShuffleCup::kFullBool;
  static constexpr std::string_view kRewardedFrom = "Gacha_Shuffle";
  static constexpr std::string_view kShuffleTask = "Shuffle Gamble";
  static constexpr int kPrizeAmount = 3;
  static constexpr int kPicks = 2;
  static constexpr double kFinalMissDelay = 1;
  static constexpr float kRewardDrop = -100;

  static void Describe(Type<CupShuffleController>& type);

  // With true while the player has another pick.
  Event<bool> Failed;

  // Shows, hides and shuffles the cups, then lets the player pick.
  void PlayGamble() override;
  // Not part of a play: the figure at rest, the cups down and locked, and the prize drawn again.
  void ResetGamble() override;

  CupShuffleController& SetShuffleCount(int count);
  CupShuffleController& SetShuffleDuration(float duration);

  // The place button's: picks whichever cup stands there now, counting from the left.
  void OnCupButtonClicked(int buttonIndex);
  // Asks for the video that pays for a pick of that cup.
  void TryCupClick(int cupID);
  // The pick, once paid.
  void CupClickSuccessful(int cupID);
  // Puts the prize under a cup drawn at random.
  void SpawnReward();

  int FullCupId() const { return _fullCupId; }
  int TryCount() const { return _tryCount; }
  bool AreCupsClickable() const;
  const CupShuffler& Shuffler() const { return *_cupShuffler; }
  Handle<SceneObject> Reward() const { return _reward; }
  const std::vector<Handle<ShuffleCup>>& Cups() const { return _cups; }

  Handle<Skeleton> _shufflerGraphic;
  std::string _shuffleStart;
  std::string _shuffleInProgress;
  std::string _shuffleEnd;
  std::string _choiceInProgress;
  std::string _choiceEnd;
  std::string _idle;
  std::vector<Handle<ShuffleCup>> _cups;  // The shuffle reorders it.
  std::vector<Handle<SceneObject>> _rewardedIcons;
  std::vector<Handle<Button>> _cupButtons;  // One for each place, from the left.
  int _shuffleCount = 5;
  float _openDuration = 0.9f;
  float _waitWhileOpenDuration = 0.5f;
  float _closeDuration = 0.9f;
  float _shuffleDuration = 2;
  bool _useRewardTemplate = true;
  TemplateRef _rewardTemplate;  // May be left out.

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  Task Play();
  void SetCupsClickable(bool clickable);
  void OnFullCupFound();
  void PlayFigure(const std::string& clip, int track, bool loop);
  ShuffleCup* CupWithId(int cupID) const;

  std::vector<Handle<ShuffleCup>> _positionSortedCups;
  std::map<int, Handle<ShuffleCup>> _cupsDictionary;  // By ID.
  std::unique_ptr<CupAnimationController> _cupAnimationController;
  std::unique_ptr<CupShuffler> _cupShuffler;
  TaskHandle _shuffleHandle;
  int _fullCupId = -1;
  int _tryCount = 0;
  // Set from the end of a shuffle to a paid pick: a video's late success after that picks nothing.
  bool choosing = false;
  Handle<SceneObject> _reward;
};

}  // namespace quorbit
