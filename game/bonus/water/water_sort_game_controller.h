#pragma once

#include <string>
#include <vector>

#include "engine/motion/particles.h"
#include "engine/scene/resources.h"
#include "game/bonus/water/holder.h"
#include "game/bonus/water/water_sort_rules.h"
#include "game/bonus/world/three_dim_world.h"

namespace quorbit {

class WaterSortBonusLevelManager;

// The water-sort puzzle: a row or two of tubes of coloured layers. A tap lifts a tube and a tap on another pours the
// lifted tube's top colour into it. Sorting levels are solved when every colour has a tube of its own; in a
// customer's level a customer orders a drink, a list of colours from the bottom up, and any tube that holds exactly
// that drink serves it (colours may then be poured onto others). A level can add an extra empty tube that stays
// locked until the player watches a video.
//
// It lives in a world of its own that a level cell shows. The tubes stand in the controller's plane, where the
// mirror's touches arrive already carried over.
class WaterSortGameController : public ThreeDimWorldControllerBase {
 public:
  static void Describe(Type<WaterSortGameController>& type);

  // Chooses a level, and the order when `isExtended`, and builds it.
  void SetLevelData(int index, bool isExtended);
  // Builds the tubes of the chosen level; `isGamePlayResetButtonPressed` keeps the customer who is waiting.
  void LoadLevel(bool isGamePlayResetButtonPressed);
  void ResetGame(int levelNumber, bool fromResetButton, bool fromSuccess);
  // The same level again, with the same customer.
  void ResetGame();

  void OnFingerDown(Vec2 fingerPosition) override;
  void TranslateInput(Vec2 fingerPosition) override;
  void Dispose() override;

  void OnClickHolder(Holder& holder);
  // The win test, which every pour runs once its amounts have settled.
  void CheckAndGameOver();
  void OverTheGame(Handle<Holder> winningHolder = nullptr);
  // Offers the extra tube for a video.
  void OnHint();
  void ShowRewardedFromColorWaterSortGamePlay(Handle<Holder> holder);
  // The world is hidden: every tube is put down where it belongs, with no pour left in the air.
  void PauseGame();
  std::vector<Vec2> PositionsForHolders(int count, float expectWidth = 0);
  void OnSuccess() { OnSuccessDelegate.Raise(); }

  bool IsTransfer() const { return _isTransfer; }
  void SetIsTransfer(bool value) { _isTransfer = value; }
  bool IsRewardGiven() const { return _isRewardGiven; }
  void SetIsRewardGiven(bool value) { _isRewardGiven = value; }
  bool IsCustomerMode() const { return !_winningHolderData.empty(); }
  bool IsSolved() const { return solved; }
  const std::vector<Handle<Holder>>& Holders() const { return _holders; }
  const std::vector<LiquidData>& WinningLiquids() const { return _winningLiquids; }
  const std::string& SelectedLevelData() const { return _selectedLevelData; }
  int SelectedCustomer() const { return _selectedCustomer; }

  float cameraWidth = 9;
  Vec2 scale{1.33f, 2};
  float _minXDistanceBetweenHolders = 2.5f;
  TemplateRef _holderTemplate;
  std::string _winClip;
  std::vector<std::string> _winningHolders;
  std::string _levelHolderData;
  std::vector<std::string> _levelList;
  bool hasRewardedHolder = false;
  Handle<Particles> _particleSystem;
  std::vector<Handle<Image>> _winningHolderLiquids;
  Handle<Liquid> _sampleLiquid;
  std::vector<Handle<SceneObject>> _smilingFaces;
  std::vector<Handle<SceneObject>> _customerFaces;
  Handle<SceneObject> _extendedVersionObjects;
  Handle<SceneObject> bubbleObject;
  std::vector<std::string> _extendedLevelList;
  Handle<SceneObject> _successHolderLocation;
  bool isActive = true;
  Handle<WaterSortBonusLevelManager> cellManager;
  // A pour onto another colour, or into a full tube, is answered: the lifted tube sloshes its juice back and
  // `OnRefusedPourDelegate` tells the level, instead of the tapped tube being lifted in its place.
  bool answerRefusedPours = false;
  Event<> OnRefusedPourDelegate;
  // Taps made while a pour is under way are kept, two at most, and played in turn once it has settled, rather than
  // lost.
  bool queueTapsWhilePouring = false;
  // Every pour, once its amounts have settled and before the win test.
  Event<> OnPouredDelegate;
  // Played with the success sequence.
  std::string successSound = "water_win";

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  static constexpr std::string_view kSuccessTask = "success";

  void CalculateWinningData();
  void RecordUnlockedExtraTube();
  void DestroyHolders();
  void ShowCustomer();
  void StartPour(Holder& source, Holder& target);
  void StartSpillBack(Holder& source, Holder& target);
  // The pour has settled: the taps kept meanwhile are played.
  void EndTransfer();
  std::vector<TubeContents> AllContents() const;
  Task SuccessRoutine();
  Task SuccessRoutineExtended(Handle<Holder> winningHolder);
  void PlayParticles();

  WaterColorSortLevel _level;
  std::vector<Handle<Holder>> _holders;
  std::vector<Handle<Holder>> _lastHolderStatus;
  bool _isTransfer = false;
  std::vector<Handle<Holder>> _queuedTaps;
  bool _isRewardGiven = false;
  std::string _selectedLevelData;
  std::string _winningHolderData;
  std::vector<LiquidData> _winningLiquids;
  int _selectedCustomer = 0;
  // Once a level is won it stays won: a pour that settles during the success sequence must not win it again.
  bool solved = false;
};

}  // namespace quorbit
